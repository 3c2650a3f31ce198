#pragma once
// A print engine on the simulated board: the test's own root, simulator and link, one job at a
// time on its own thread, and the engine's signals in the order they came.
// The simulator's options name a member "slots", which Qt's keyword macro would swallow: its
// header comes before any Qt header.
#include "tests/support/Simulator.h"
// (keep the order)
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Config/Config.h"
#include "Files/ResumePrintConfigSaveFile.h"
#include "serial/SerialObject.h"
#include "tests/support/TempRoot.h"

namespace testsupport {

class EngineRig {
public:
    // A board that never makes the engine wait: 1000 slots (unless said), the nozzle at 215 and
    // the bed at 60.
    static SimulatorOptions fastBoard(int slotCount = 1000);

    explicit EngineRig(SimulatorOptions options = fastBoard(), bool powerOffResume = false);
    // Asks a job still running to quit and waits for it.
    ~EngineRig();

    struct StorageRoot : TempRoot {
        StorageRoot() { mkdirs("/data"); }
    } root;
    // The test's own configuration and resume records, under its own root.
    Config config;
    FILESNAMESPACE::CResumePrintConfigSaveFile records;
    std::unique_ptr<Simulator> sim;
    SerialObject link{EngineStores{&config, &records}};

    // Writes a print file into internal storage; its real path.
    std::string writeFile(const std::string& name, const std::string& text) const;
    // Sets the targets as the print page does before a job (bed first, then nozzle) and forgets
    // the frames so far.
    void prepare(int nozzle = 215, int bed = 0);
    // Runs serialPrint(path) on a thread of its own.
    void start(const std::string& path);
    // serialPrint's result once the job has ended; fails the test and quits the job on time-out.
    int finish(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    bool running() const;

    bool waitFor(const std::string& event,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    std::vector<std::string> events() const;
    int count(const std::string& event) const;
    std::vector<float> progress() const;

    // The board's frames since the last prepare() or mark(), without the engine's polls
    // ("M105", "M117", "M121", "M122").
    std::vector<std::string> commands() const;
    void mark();
    // Waits until the board has this many commands (as commands() counts them).
    bool waitForCommands(std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Waits until the board's move queue is empty: every move sent so far has ended.
    bool waitForIdleBoard(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

private:
    void record(const std::string& event);

    std::future<int> job_;
    std::size_t markedFrames_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::vector<float> progress_;
};

}  // namespace testsupport
