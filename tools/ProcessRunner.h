#pragma once
// The one way this program runs a system tool: an argument vector, never a shell line.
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
};

struct ProcessResult {
    bool started = false;   // false: the tool was not found or could not be run
    bool timedOut = false;  // killed at the time limit
    int exitStatus = -1;    // the tool's exit status; -1 when it did not exit normally
    std::string output;

    bool ok() const { return started && !timedOut && exitStatus == 0; }
};

// Runs argv[0] with the arguments argv[1..]. A bare name is looked up on PATH; an absolute
// name is a fixed path of the system and is resolved under PRINTER_ROOT, unless it already is.
ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});

}  // namespace tools
