#pragma once
// A pseudo-terminal whose master end the test holds, playing the motion board.
#include <chrono>
#include <string>

namespace testsupport {

class PtyBoard {
public:
    PtyBoard();
    ~PtyBoard();
    PtyBoard(const PtyBoard&) = delete;
    PtyBoard& operator=(const PtyBoard&) = delete;

    // The terminal the program opens.
    std::string path() const { return path_; }
    // The test's own descriptor of that terminal: keeps it alive and shows its settings.
    int terminalFd() const { return slave_; }

    // Bytes to the program.
    void write(const std::string& bytes) const;
    // Bytes from the program: waits up to timeout for count bytes; returns what came.
    std::string read(size_t count, std::chrono::milliseconds timeout) const;
    // One frame from the program, "~" to "\r\n" inclusive; empty when none came in time.
    std::string readFrame(std::chrono::milliseconds timeout) const;
    // What the program has written within the next moment, without waiting for a count.
    std::string pending(std::chrono::milliseconds quiet = std::chrono::milliseconds(50)) const;
    // Answers the program's probe byte 0x41 with 0x06, on the calling thread.
    bool answerProbe(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000)) const;
    // Bytes to the program have reached the terminal's input.
    bool waitInputQueued(std::chrono::milliseconds timeout) const;

private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

}  // namespace testsupport
