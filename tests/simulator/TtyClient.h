#pragma once
// The program's end of the serial line in tests: the tty opened read-write and set up as the link
// sets it up (no CR/NL mapping, no canonical mode, no echo), with reads bounded by time-outs.
#include <chrono>
#include <optional>
#include <string>

namespace sim::testing {

class TtyClient {
public:
    explicit TtyClient(const std::string& path);
    ~TtyClient();
    TtyClient(const TtyClient&) = delete;
    TtyClient& operator=(const TtyClient&) = delete;

    void send(const std::string& command);  // "~" command "\r\n"
    void sendRaw(const std::string& bytes);
    // Up to and including the next line end; nothing when none comes in time.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout = std::chrono::seconds(2));
    std::optional<char> readByte(std::chrono::milliseconds timeout = std::chrono::seconds(2));
    // send, then readLine; "<no reply>" when none comes.
    std::string exchange(const std::string& command);
    // Drops whatever has arrived and not been read, as the link does before each exchange.
    void flush();

private:
    bool fill(std::chrono::steady_clock::time_point deadline);

    int fd_ = -1;
    std::string pending_;
};

}  // namespace sim::testing
