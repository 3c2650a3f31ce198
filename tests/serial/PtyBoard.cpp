/*
 * Opens a pseudo-terminal pair and plays the device on its master end, while the program under
 * test opens the slave end by its path. Bytes go out whole through write; read, readFrame and
 * pending collect what the program sent and differ in what ends the wait: a byte count, a CR LF
 * pair or a spell of silence. The probe answer is built from read and write, and the slave
 * descriptor lets a test see input the program has not yet read.
 */
#include "tests/serial/PtyBoard.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace testsupport {

using Clock = std::chrono::steady_clock;

PtyBoard::PtyBoard() {
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    path_ = name;
}

PtyBoard::~PtyBoard() {
    ::close(slave_);
    ::close(master_);
}

void PtyBoard::write(const std::string& bytes) const {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (put <= 0) throw std::runtime_error("pty write failed");
        // A write may take just part of the bytes, so the next one starts behind what has gone.
        done += static_cast<size_t>(put);
    }
}

std::string PtyBoard::read(size_t count, std::chrono::milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    std::string got;
    while (got.size() < count) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[1024];
        // The limit leaves bytes beyond count in the terminal for the next call.
        ssize_t n = ::read(master_, buffer, std::min(sizeof buffer, count - got.size()));
        if (n <= 0) break;
        got.append(buffer, static_cast<size_t>(n));
    }
    return got;
}

std::string PtyBoard::readFrame(std::chrono::milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    std::string frame;
    while (frame.size() < 2 || frame.compare(frame.size() - 2, 2, "\r\n") != 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Single bytes keep the start of a following frame unread; a spent deadline becomes 0,
        // which makes read return empty at once.
        std::string byte = read(1, std::max(left, std::chrono::milliseconds(0)));
        if (byte.empty()) return {};
        frame += byte;
    }
    return frame;
}

std::string PtyBoard::pending(std::chrono::milliseconds quiet) const {
    std::string got;
    for (;;) {
        pollfd p{master_, POLLIN, 0};
        // The quiet time starts anew after each chunk.
        if (::poll(&p, 1, static_cast<int>(quiet.count())) <= 0) return got;
        char buffer[1024];
        ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) return got;
        got.append(buffer, static_cast<size_t>(n));
    }
}

bool PtyBoard::answerProbe(std::chrono::milliseconds timeout) const {
    if (read(1, timeout) != "\x41") return false;
    write("\x06");
    return true;
}

bool PtyBoard::waitInputQueued(std::chrono::milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        int queued = 0;
        if (::ioctl(slave_, FIONREAD, &queued) == 0 && queued > 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace testsupport
