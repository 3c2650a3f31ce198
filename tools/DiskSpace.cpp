/*
 * Multiplies the blocks open to unprivileged writers by the fragment size, both widened to 64 bits
 * before multiplying.
 */
#include "tools/DiskSpace.h"

#include <sys/statvfs.h>

namespace tools {

std::optional<std::uint64_t> availableBytes(const std::string& path) {
    struct statvfs fs {};
    if (::statvfs(path.c_str(), &fs) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(fs.f_bavail) * static_cast<std::uint64_t>(fs.f_frsize);
}

}  // namespace tools
