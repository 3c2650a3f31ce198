/*
 * Plays the client end of a TCP connection and builds upload frames. Bytes received go into
 * pending_, and the reading methods take their result from there before they ask the socket for
 * more, so what one call reads too much serves the next. A descriptor of -1 stands for no
 * connection. One deadline covers a whole read, however many pieces arrive.
 */
#include "tests/support/SlicerClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// Highest byte first, as the shift runs 24, 16, 8, 0: 0x5A5AA5A5 is appended as 5A 5A A5 A5.
void putBig32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

SlicerClient::SlicerClient(const std::string& address, uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    ::inet_pton(AF_INET, address.c_str(), &peer.sin_addr);
    // A failed connect closes the socket, and fd_ falls back to -1, which is what connected()
    // tests.
    if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0) close();
    const int on = 1;
    // Without TCP_NODELAY a small command could be held back until earlier data is acknowledged,
    // which would distort timings.
    if (fd_ >= 0) ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

SlicerClient::~SlicerClient() {
    close();
}

void SlicerClient::close() {
    if (fd_ >= 0) ::close(fd_);
    // The -1 makes a second close, such as the destructor's after an explicit one, do nothing.
    // Bytes in pending_ stay.
    fd_ = -1;
}

bool SlicerClient::send(const std::string& bytes) {
    size_t done = 0;
    while (fd_ >= 0 && done < bytes.size()) {
        const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return fd_ >= 0;
}

std::string SlicerClient::readUntil(const std::string& ending, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    for (;;) {
        // Searches everything held, so an ending split over two reads is still found. With
        // "ok\r\nab" pending and the ending "ok\r\n", the first four bytes are returned and "ab"
        // stays for the next call.
        const size_t at = pending_.find(ending);
        if (at != std::string::npos) {
            std::string out = pending_.substr(0, at + ending.size());
            pending_.erase(0, at + ending.size());
            return out;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd p{fd_, POLLIN, 0};
        if (fd_ < 0 || left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) break;
        char buffer[65536];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        pending_.append(buffer, static_cast<size_t>(n));
    }
    // Time-out, error or end of connection: the caller gets all that came, without the ending, and
    // pending_ is left empty.
    std::string out;
    out.swap(pending_);
    return out;
}

std::string SlicerClient::readExactly(size_t count, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    while (pending_.size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd p{fd_, POLLIN, 0};
        if (fd_ < 0 || left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) break;
        char buffer[65536];
        // The cap keeps bytes beyond count in the socket: with 10 wanted and 4 pending, at most 6
        // are read.
        const ssize_t n = ::recv(fd_, buffer, std::min(sizeof buffer, count - pending_.size()), 0);
        if (n <= 0) break;
        pending_.append(buffer, static_cast<size_t>(n));
    }
    std::string out = pending_.substr(0, std::min(count, pending_.size()));
    pending_.erase(0, out.size());
    return out;
}

std::string SlicerClient::readUntilClosed(std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd p{fd_, POLLIN, 0};
        // The marks tell the outcomes apart: "<open>" when the time passed with the connection
        // still up, "<reset>" when recv failed, and no mark after an orderly close.
        if (fd_ < 0 || left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) return pending_ + "<open>";
        char buffer[65536];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n < 0) return pending_ + "<reset>";
        if (n == 0) {
            std::string out;
            out.swap(pending_);
            return out;
        }
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

bool SlicerClient::silentFor(std::chrono::milliseconds time) {
    // Bytes read earlier but not handed out count as something that arrived.
    if (!pending_.empty()) return false;
    pollfd p{fd_, POLLIN, 0};
    // poll also reports a closed connection as readable, so a close by the server is not silence.
    return ::poll(&p, 1, static_cast<int>(time.count())) == 0;
}

std::string SlicerClient::command(const std::string& text, std::chrono::milliseconds timeout) {
    if (!send(text)) return std::string();
    return readUntil("ok\r\n", timeout);
}

// Writes crc and len as given, without checking them against data, so a test can build a frame
// that contradicts itself.
std::string SlicerClient::frameWithCrc(uint32_t seq, const std::string& data, uint32_t crc, uint32_t len) {
    std::string out;
    out.reserve(4112);
    putBig32(out, 0x5A5AA5A5);
    putBig32(out, seq);
    putBig32(out, len);
    putBig32(out, crc);
    // Data beyond 4096 bytes is cut and shorter data is padded with zeros: 16 header bytes and
    // 4096 of data make 4112.
    out += data.substr(0, 4096);
    out.resize(4112, '\0');
    return out;
}

std::string SlicerClient::frame(uint32_t seq, const std::string& data, uint32_t magic) {
    // The checksum covers data alone, without header or padding, so a receiver has to use len to
    // know where to stop.
    const uint32_t crc = static_cast<uint32_t>(
        ::crc32(0L, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
    std::string out = frameWithCrc(seq, data, crc, static_cast<uint32_t>(data.size()));
    // Overwrites the first four bytes, which frameWithCrc has filled with its fixed magic; the
    // checksum does not cover them and stays right.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((magic >> (24 - 8 * i)) & 0xFF);
    return out;
}

}  // namespace testsupport
