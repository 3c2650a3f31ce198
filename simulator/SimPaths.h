#pragma once
// The simulator's own files under its root folder (the board's device and GPIO files come from
// tools/Paths.h like every other fixed path of the system).
#include <string>

namespace sim {

std::string frameLogPath(const std::string& root);       // root/sim/frames.log
std::string controlSocketPath(const std::string& root);  // root/sim/control.sock

}  // namespace sim
