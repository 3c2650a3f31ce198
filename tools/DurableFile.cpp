/*
 * Wraps the system calls behind a durable write and the path arithmetic that goes with them.
 * Callers write and sync the hidden file, rename it, then sync its folder.
 */
#include "tools/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDebug>
#include <cerrno>
#include <cstring>

#include "tools/LogSite.h"

namespace tools {

bool writeAll(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, so the caller would otherwise log a stale reason.
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool syncFile(int fd) {
    int rc;
    do rc = ::fsync(fd);
    while (rc < 0 && errno == EINTR);
    return rc == 0;
}

std::string hiddenSiblingPath(const std::string& path, const char* suffix) {
    const auto slash = path.rfind('/');
    const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
    // For /data/cube.gx and .tmp this gives /data/.cube.gx.tmp; a bare name gets no folder.
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + suffix;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // A file directly under the root gives "/", not an empty folder name.
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && syncFile(fd);
    // Kept before close, which may change errno.
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (synced) return true;
    LOG_CRITICAL() << (fd < 0 ? "cannot open folder" : "cannot sync folder") << QString::fromStdString(folder)
                   << ":" << std::strerror(error);
    return false;
}

}  // namespace tools
