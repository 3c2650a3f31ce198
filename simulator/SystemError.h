#pragma once
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace sim {

// Throws what went wrong with the system's error text, for failures while setting up.
[[noreturn]] inline void throwSystemError(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace sim
