#pragma once
// The one way this program runs a system tool: an argument vector, never a shell line.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace tools {

struct ProcessOptions {
    // 0 means no limit. When the limit passes, the tool and its children are killed.
    std::chrono::milliseconds timeout{0};
    // Collect standard output (and standard error with it) into ProcessResult::output.
    bool captureOutput = false;
    // Written to the tool's standard input, which is closed afterwards.
    std::string input;
    // A descriptor another thread makes readable (writes an eventfd, closes a pipe) to end the
    // run early: the tool and its children are then stopped. -1: none. The runner never reads it.
    int cancelFd = -1;
};

struct ProcessResult {
    bool started = false;    // false: the tool was not found or could not be run
    bool timedOut = false;   // killed at the time limit
    bool cancelled = false;  // stopped because cancelFd became readable
    int exitStatus = -1;     // the tool's exit status; -1 when it did not exit normally
    // The system's error number when the tool could not be started or its output not read
    // whole; 0 otherwise.
    int error = 0;
    std::string output;

    bool ok() const { return started && !timedOut && !cancelled && error == 0 && exitStatus == 0; }
};

// Runs argv[0] with the arguments argv[1..]. A bare name is looked up on PATH; an absolute
// name is a fixed path of the system and is resolved under PRINTER_ROOT, unless it already is.
ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});

// The file a program name stands for as runProcess runs it: an absolute name resolved under
// PRINTER_ROOT (unless it already is), a bare name unchanged (PATH decides).
std::string resolveProgram(const std::string& program);

// A tool that keeps running while its caller reads what it prints, such as an event stream.
// Its standard output and standard error come through fd(); its standard input is /dev/null.
class ProcessStream {
public:
    ProcessStream() = default;
    ~ProcessStream() { stop(); }
    ProcessStream(const ProcessStream&) = delete;
    ProcessStream& operator=(const ProcessStream&) = delete;

    // Starts the tool (stopping one this stream still runs); false when it could not be run.
    bool start(const std::vector<std::string>& argv);
    bool running() const { return pid_ > 0; }
    // The read end to poll; -1 while nothing runs.
    int fd() const { return fd_; }
    // Reads what is there: the byte count, 0 at end of file, -1 on an error (errno set).
    ssize_t read(char* buffer, size_t size);
    // Ends the tool and its children (SIGTERM, SIGKILL after a short grace) and reaps it.
    void stop();

private:
    pid_t pid_ = -1;
    int fd_ = -1;
};

}  // namespace tools
