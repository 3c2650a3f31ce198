#include "serial/Serial.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <QDebug>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "serial/LinkTexts.h"
#include "tools/LogSite.h"

namespace {

constexpr unsigned char kProbe = 0x41;
constexpr unsigned char kAck = 0x06;
constexpr int kProbeAttempts = 3;
constexpr int kMaxEmptyReads = 10;
constexpr auto kEmptyReadPause = std::chrono::milliseconds(100);
// One byte on the wire at 115200 baud, 8N1.
constexpr auto kByteTime = std::chrono::nanoseconds(10 * 1000000000LL / 115200);
// The longest wait for the rest of a reply before reading again.
constexpr auto kMaxRestWait = std::chrono::milliseconds(2);

std::string systemError(int error) {
    return std::strerror(error);
}

}  // namespace

Serial::Serial(const std::string& path) : m_path(path) {}

Serial::~Serial() {
    close();
}

int Serial::closeOnSystemError() {
    m_error = systemError(errno);
    // A half-configured descriptor would make the next open() report success without settings.
    ::close(m_fd);
    m_fd = -1;
    return -1;
}

int Serial::open() {
    if (m_fd >= 0) return 0;
    // No controlling terminal (a hang-up must not signal the program) and not inherited by tools.
    m_fd = ::open(m_path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) {
        m_error = systemError(errno);
        return -1;
    }
    if (::tcgetattr(m_fd, &m_savedSettings) != 0) return closeOnSystemError();
    m_settings = m_savedSettings;
    m_settings.c_iflag &= ~ICRNL;
    m_settings.c_oflag &= ~ONLCR;
    m_settings.c_lflag &= ~(ICANON | ECHO);
    m_settings.c_cc[VTIME] = 10;  // a read waits at most 1.0 s for its first byte
    m_settings.c_cc[VMIN] = 0;
    ::cfsetispeed(&m_settings, B115200);
    ::cfsetospeed(&m_settings, B115200);
    if (::tcsetattr(m_fd, TCSANOW, &m_settings) != 0) return closeOnSystemError();
    return 0;
}

int Serial::close() {
    if (m_fd < 0) return 0;
    // A descriptor kept open after a hang-up would make the next open() a no-op on a dead line.
    const bool restored = ::tcsetattr(m_fd, TCSANOW, &m_savedSettings) == 0;
    if (!restored) m_error = systemError(errno);
    ::close(m_fd);
    m_fd = -1;
    return restored ? 0 : -1;
}

int Serial::send(const std::string& cmd) {
    if (!fitsFrame(cmd)) {
        m_error = linktext::kFrameTooLong;
        return -1;
    }
    const std::string frame = "~" + cmd + "\r\n";
    // A timer signal must not cut a frame in two.
    sigset_t alarm, previous;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarm, &previous);
    const ssize_t put = ::write(m_fd, frame.data(), frame.size());
    const int error = errno;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (put < 0) {
        m_error = systemError(error);
        return -1;
    }
    return 0;
}

int Serial::recv(std::string& reply) {
    char buffer[MAX_COM_BUF] = {};
    reply = linktext::kReadFailed;
    m_lastReplyBroken = false;
    std::size_t received = 0;
    int emptyReads = 0;
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer + received, MAX_COM_BUF - received);
        if (got < 0) {
            if (errno == EINTR) continue;
            m_error = systemError(errno);
            std::printf("Serial No Response %s\n", m_error.c_str());
            std::fflush(stdout);
            return -1;
        }
        if (got == 0) {
            if (emptyReads >= kMaxEmptyReads) {
                LOG_WARNING() << " read count timeout.";
                return -1;
            }
            ++emptyReads;
            std::this_thread::sleep_for(kEmptyReadPause);
            continue;
        }
        received += static_cast<std::size_t>(got);
        if (received > 2 && buffer[received - 1] == '\n') {
            // The buffer may be full, so it is never read as a NUL-terminated string.
            reply.assign(buffer, ::strnlen(buffer, received));
            m_lastReplyBroken = std::memchr(buffer, '\n', received - 1) != nullptr;
            m_expectedReplySize = received;
            return static_cast<int>(received);
        }
        if (received >= MAX_COM_BUF) {
            LOG_WARNING() << " n_have_read >= MAX_COM_BUF - 2. not run this";
            m_lastReplyBroken = true;
            return static_cast<int>(MAX_COM_BUF);
        }
        waitForTheRest(received);
    }
}

// A reply arrives a byte at a time. Rather than wake up for each, the rest of a reply as long as
// the last one (nearly every reply is "ok" and a count) is given its wire time less one byte, and
// then taken in one read; the thread's timer slack (some 50 us) usually brings the line end with
// it, and otherwise the next read returns the moment it comes.
void Serial::waitForTheRest(std::size_t received) const {
    if (m_expectedReplySize <= received + 1) return;
    const auto rest = kByteTime * static_cast<long>(m_expectedReplySize - received - 1);
    std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(rest, kMaxRestWait));
}

int Serial::tcflush() {
    if (::tcflush(m_fd, TCIOFLUSH) != 0) {
        m_error = systemError(errno);
        return -1;
    }
    return 0;
}

bool Serial::inputPending() const {
    int count = 0;
    return m_fd >= 0 && ::ioctl(m_fd, FIONREAD, &count) == 0 && count > 0;
}

void Serial::drainUntilQuiet(int quietMs, int limitMs, int lines, int briefQuietMs) {
    if (m_fd < 0) return;
    // What was written must have left the port before the silence after it means anything.
    ::tcdrain(m_fd);
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::milliseconds(limitMs);
    std::size_t dropped = 0;
    int linesLeft = lines;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0) break;
        const int quiet = lines > 0 && linesLeft <= 0 ? briefQuietMs : quietMs;
        pollfd readable{m_fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, std::min<int>(quiet, static_cast<int>(left.count())));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[MAX_COM_BUF];
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        dropped += static_cast<std::size_t>(got);
        linesLeft -= static_cast<int>(std::count(buffer, buffer + got, '\n'));
    }
    if (dropped > 0) LOG_DEBUG() << "dropped" << dropped << "bytes that answered no command";
}

int Serial::writeProbe() {
    for (;;) {
        const ssize_t put = ::write(m_fd, &kProbe, 1);
        if (put == 1) return 1;
        if (put < 0 && errno != EINTR) return -1;
    }
}

// 1 once a byte has come, -1 on a select or read error, -2 when a second passes without one.
int Serial::waitForByte(unsigned char& byte) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0) return -2;
        timeval timeout{static_cast<time_t>(left.count() / 1000000),
                        static_cast<suseconds_t>(left.count() % 1000000)};
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(m_fd, &readable);
        const int ready = ::select(m_fd + 1, &readable, nullptr, nullptr, &timeout);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return -1;
        if (ready == 0) return -2;
        const ssize_t got = ::read(m_fd, &byte, 1);
        if (got == 1) return 1;
        if (got < 0 && errno != EINTR) return -1;
    }
}

int Serial::dumpBoot() {
    if (m_fd < 0) {
        LOG_CRITICAL() << "m_fd < 0";
        return -1;
    }
    int last = -1;
    for (int attempt = 0; attempt < kProbeAttempts; ++attempt) {
        last = writeProbe();
        LOG_CRITICAL() << "dumpWrite rr=" << last;
        if (last != 1) continue;
        unsigned char byte = 0;
        last = waitForByte(byte);
        LOG_CRITICAL() << "dumpRead rr=" << last;
        if (last == 1 && byte == kAck) {
            LOG_CRITICAL() << "dumpBoot receive ACK";
            LOG_CRITICAL() << "ret == 0";
            return 0;
        }
    }
    LOG_CRITICAL() << (last == -1 ? "failed" : "timed-out");
    return -1;
}
