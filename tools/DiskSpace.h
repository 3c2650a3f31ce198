#pragma once
// Room left on a file system.
#include <cstdint>
#include <optional>
#include <string>

namespace tools {

// The bytes an unprivileged writer may still put on the file system that holds path; nothing
// when it cannot be asked.
std::optional<std::uint64_t> availableBytes(const std::string& path);

}  // namespace tools
