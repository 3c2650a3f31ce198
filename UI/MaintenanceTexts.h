#pragma once
// Messages that several maintenance pages show, translated once under the context "Maintenance".
#include <QString>

namespace maintenancetext {

// Homing gave up: an end stop was not reached in time.
QString homingFailed();
// Moves the page started did not end within their time limit.
QString movesTimedOut();

}  // namespace maintenancetext
