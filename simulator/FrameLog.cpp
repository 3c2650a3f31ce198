/*
 * Starts an empty log file, creating its folder if needed, and appends lines without buffering.
 */
#include "simulator/FrameLog.h"

#include <fcntl.h>

#include <cerrno>
#include <filesystem>

#include "simulator/SystemError.h"

namespace sim {

FrameLog::FrameLog(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    fd_ = UniqueFd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644));
    if (!fd_.valid()) throwSystemError("open " + path);
}

void FrameLog::append(const std::string& line) {
    // The line feed is joined on first so that a single write can carry the whole line; the loop
    // only finishes a short write.
    std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd_.get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // a full disk must not stop the board
        done += static_cast<size_t>(n);
    }
}

}  // namespace sim
