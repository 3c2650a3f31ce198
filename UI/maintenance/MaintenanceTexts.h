#pragma once
// Messages that several maintenance pages show, translated once under the context "Maintenance".
#include <QString>

namespace maintenancetext {

// Homing gave up: an end stop was not reached in time.
QString homingFailed();
// Moves the page started did not end within their time limit.
QString movesTimedOut();
// A heater's target beside its temperature: "/230℃".
QString targetTemperature(int target);

}  // namespace maintenancetext
