/*
 * Carries the tests' traffic over the tty. Writes go straight to the descriptor, while reads pass
 * through pending_, which fill tops up and readLine and readByte cut from. Bytes beyond the
 * requested line or byte wait there for the next call, so a reply left unread is what a later
 * exchange returns unless flush comes between.
 */
#include "tests/simulator/TtyClient.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace sim::testing {

TtyClient::TtyClient(const std::string& path) {
    // O_NOCTTY keeps the tty from becoming the test process's controlling terminal, and O_CLOEXEC
    // keeps it out of programs the process executes.
    fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("open " + path + ": " + std::strerror(errno));
    termios tio{};
    ::tcgetattr(fd_, &tio);
    tio.c_iflag &= ~ICRNL;
    tio.c_oflag &= ~ONLCR;
    tio.c_lflag &= ~(ICANON | ECHO);
    // VTIME counts tenths of a second: with VMIN 0 a read gives up after 1 s without data.
    tio.c_cc[VTIME] = 10;
    tio.c_cc[VMIN] = 0;
    ::cfsetispeed(&tio, B115200);
    ::cfsetospeed(&tio, B115200);
    ::tcsetattr(fd_, TCSANOW, &tio);
}

TtyClient::~TtyClient() {
    ::close(fd_);
}

void TtyClient::sendRaw(const std::string& bytes) {
    if (::write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("write to the tty failed");
}

void TtyClient::send(const std::string& command) {
    sendRaw("~" + command + "\r\n");
}

bool TtyClient::fill(std::chrono::steady_clock::time_point deadline) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{fd_, POLLIN, 0};
    // Once the deadline has passed the wait is 0, which still picks up bytes that have already
    // arrived.
    if (::poll(&p, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0) <= 0) return false;
    char buffer[512];
    ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending_.append(buffer, static_cast<size_t>(n));
    return true;
}

std::optional<std::string> TtyClient::readLine(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    size_t end;
    // One read may bring only part of a line, so the search repeats after each fill. The deadline
    // is fixed once, so trickling bytes can't stretch the time-out.
    while ((end = pending_.find('\n')) == std::string::npos)
        if (!fill(deadline)) return std::nullopt;
    std::string line = pending_.substr(0, end + 1);
    pending_.erase(0, end + 1);
    return line;
}

std::optional<char> TtyClient::readByte(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (pending_.empty())
        if (!fill(deadline)) return std::nullopt;
    char c = pending_[0];
    pending_.erase(0, 1);
    return c;
}

std::string TtyClient::exchange(const std::string& command) {
    send(command);
    return readLine().value_or("<no reply>");
}

void TtyClient::flush() {
    ::tcflush(fd_, TCIOFLUSH);
    // tcflush reaches only the kernel's queues; bytes already read into pending_ have to be
    // dropped here.
    pending_.clear();
}

}  // namespace sim::testing
