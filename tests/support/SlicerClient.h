#pragma once
// A desktop slicer's side of the job protocol, for tests and benchmarks: one TCP connection, raw
// sends, answers read byte-exact, and upload frames built as the protocol has them.
#include <chrono>
#include <cstdint>
#include <string>

namespace testsupport {

class SlicerClient {
public:
    // Connects at once; connected() tells whether it worked.
    SlicerClient(const std::string& address, uint16_t port);
    ~SlicerClient();
    SlicerClient(const SlicerClient&) = delete;
    SlicerClient& operator=(const SlicerClient&) = delete;

    bool connected() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    // Sends all the bytes in one write.
    bool send(const std::string& bytes);
    // One command and its whole answer (up to and including "ok\r\n"); empty when none came.
    std::string command(const std::string& text,
                        std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Reads until the bytes end with ending (or the time passes, or the connection ends).
    std::string readUntil(const std::string& ending, std::chrono::milliseconds timeout);
    // Exactly count bytes, or fewer when the time passed or the connection ended.
    std::string readExactly(size_t count, std::chrono::milliseconds timeout);
    // Everything until the server closes the connection; nothing left over means it closed.
    std::string readUntilClosed(std::chrono::milliseconds timeout);
    // Nothing arrives within the time.
    bool silentFor(std::chrono::milliseconds time);
    void close();

    // One 4112-byte frame: magic, seq, len, crc (big-endian), then data padded to 4096 bytes.
    static std::string frame(uint32_t seq, const std::string& data, uint32_t magic = 0x5A5AA5A5);
    static std::string frameWithCrc(uint32_t seq, const std::string& data, uint32_t crc, uint32_t len);

private:
    int fd_ = -1;
    std::string pending_;  // read but not yet handed out
};

}  // namespace testsupport
