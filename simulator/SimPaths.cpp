/*
 * Derives the log and socket paths from the root by joining strings, without touching the file
 * system.
 */
#include "simulator/SimPaths.h"

namespace sim {

namespace {
std::string simDir(const std::string& root) {
    return root + "/sim";
}
}  // namespace

std::string frameLogPath(const std::string& root) {
    return simDir(root) + "/frames.log";
}
std::string controlSocketPath(const std::string& root) {
    return simDir(root) + "/control.sock";
}

}  // namespace sim
