#pragma once
// The motion-board simulator (printer-sim) as a test fixture: one simulator per TempRoot, with
// its serial line at root/dev/ttyS2, its GPIO files under root/sys/class/gpio, a control channel
// and the log of the frames it received. See simulator/README.md for reply forms and settings.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/TempRoot.h"

namespace testsupport {

struct SimulatorOptions {
    int slotCount = 8;
    bool paced = false;
    int latencyUs = 0;
    int nozzle = 25;
    int bed = 25;
    bool probe = true;
    std::vector<std::string> extraArgs;  // further printer-sim options, e.g. {"--garbage-every", "3"}
};

class Simulator {
public:
    // Starts printer-sim on root and waits for "ready"; throws std::runtime_error on failure or
    // time-out. The simulator also ends if the thread that started it ends.
    explicit Simulator(const TempRoot& root, SimulatorOptions options = {});
    // SIGTERM, then waits for it to exit.
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // One control-channel line ("slots 4", "silent 1", "state", "reset") and its answer line
    // ("ok", "error ...", or the state). Throws std::runtime_error when the channel fails.
    std::string control(const std::string& line);
    // The frames received so far, in order: command texts, "<probe>" for the probe byte.
    std::vector<std::string> frames() const;
    bool waitForFrames(size_t count, std::chrono::milliseconds timeout) const;
    std::string ttyPath() const;

private:
    std::string root_;
    pid_t pid_ = -1;
    int output_ = -1;  // the simulator's standard output
};

}  // namespace testsupport
