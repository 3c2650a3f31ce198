#pragma once
// A helper program that a fixture runs beside the test (the simulator, the virtual display): it
// ends with the test process, keeps none of the test's descriptors and tells the fixture on a
// pipe when it is ready.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace testsupport {

struct ChildProcess {
    pid_t pid;
    int told;  // the read end of the pipe the child writes to
};

// Starts args (args[0] looked up on PATH when it has no "/"); in the child the pipe's write end is
// descriptor tellFd. quiet: its standard output (unless that is tellFd) and error go nowhere.
// Throws std::runtime_error when it cannot be started.
ChildProcess startChild(std::vector<std::string> args, int tellFd, bool quiet);

// SIGTERM, then SIGKILL once the timeout has passed; waits for it to end.
void stopChild(pid_t pid, std::chrono::milliseconds timeout);

// The command line that runs a program built with the tests: through the emulator when they were
// cross-built for the board and run here under emulation, else the command as it is.
std::vector<std::string> targetCommand(std::vector<std::string> command);

// Reads from fd until the text holds a line end or the deadline passes; false on EOF or time-out.
bool readLine(int fd, std::string& text, std::chrono::steady_clock::time_point deadline);

}  // namespace testsupport
