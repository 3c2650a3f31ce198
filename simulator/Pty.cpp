/*
 * Opens a raw pseudo-terminal pair and publishes the slave under a fixed link. The order matters:
 * the slave can be opened only after grantpt and unlockpt, and the link appears once the line is
 * set up and held open.
 */
#include "simulator/Pty.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "simulator/SystemError.h"

namespace sim {

Pty::Pty(const std::string& linkPath) : linkPath_(linkPath) {
    master_ = UniqueFd(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!master_.valid()) throwSystemError("posix_openpt");
    if (::grantpt(master()) != 0 || ::unlockpt(master()) != 0) throwSystemError("unlockpt");
    const char* name = ::ptsname(master());
    if (!name) throwSystemError("ptsname");
    // Copied at once, as ptsname returns a static buffer that a later call may overwrite.
    slaveName_ = name;

    // Settings made on the master apply to the line the program opens: raw, like a UART.
    termios tio{};
    if (::tcgetattr(master(), &tio) != 0) throwSystemError("tcgetattr");
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B115200);
    ::cfsetospeed(&tio, B115200);
    if (::tcsetattr(master(), TCSANOW, &tio) != 0) throwSystemError("tcsetattr");

    slave_ = UniqueFd(::open(slaveName_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!slave_.valid()) throwSystemError("open " + slaveName_);

    namespace fs = std::filesystem;
    fs::create_directories(fs::path(linkPath_).parent_path());
    std::string temporary = linkPath_ + ".new";
    ::unlink(temporary.c_str());
    if (::symlink(slaveName_.c_str(), temporary.c_str()) != 0) throwSystemError("symlink " + temporary);
    // rename replaces an old link in one step, so the path is not missing in between.
    if (::rename(temporary.c_str(), linkPath_.c_str()) != 0) throwSystemError("rename " + linkPath_);
}

Pty::~Pty() {
    std::error_code ec;
    // The error_code overload keeps a missing link from throwing out of the destructor.
    if (std::filesystem::read_symlink(linkPath_, ec) == slaveName_ && !ec) ::unlink(linkPath_.c_str());
}

}  // namespace sim
