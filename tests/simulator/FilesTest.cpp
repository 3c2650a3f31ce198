// The files printer-sim makes and removes, the reset line, and the fixture's own failures.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "simulator/SimPaths.h"
#include "tests/simulator/ReplyParsing.h"
#include "tests/simulator/TtyClient.h"
#include "tests/simulator/Waiting.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

namespace sim::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using testsupport::Simulator;
using testsupport::SimulatorOptions;
using testsupport::TempRoot;

// The stream flushes and closes as the function returns, so the bytes are in the file before the
// caller's next statement. No line end is added.
void writeValue(const std::string& path, const std::string& value) {
    std::ofstream out(path, std::ios::trunc);
    out << value;
}

TEST(SimFiles, LinkAndGpioFilesExistWhenReady) {
    TempRoot root;
    Simulator sim(root);
    // is_symlink looks at the link itself and is_character_file follows it, so the pair shows both
    // that the link exists and that it leads to a device.
    EXPECT_TRUE(fs::is_symlink(sim.ttyPath()));
    EXPECT_TRUE(fs::is_character_file(sim.ttyPath()));  // the pty's slave side
    EXPECT_TRUE(fs::is_regular_file(paths::gpioDir() + "/export"));
    EXPECT_TRUE(fs::is_regular_file(paths::gpioDir() + "/unexport"));
    for (const char* pin : {"/gpio131", "/gpio137"})
        for (const char* file : {"/direction", "/edge", "/value"})
            EXPECT_TRUE(fs::is_regular_file(paths::gpioDir() + pin + file)) << pin << file;
    // At rest the two lines differ: gpio131 reads 0 while the queue has room, and gpio137 reads 1
    // until a reset pulls it low.
    EXPECT_EQ(testsupport::readFile(paths::gpioDir() + "/gpio131/value"), "0\n");
    EXPECT_EQ(testsupport::readFile(paths::gpioDir() + "/gpio137/value"), "1\n");
    EXPECT_TRUE(fs::exists(controlSocketPath(root.path())));
    EXPECT_TRUE(fs::exists(frameLogPath(root.path())));
}

TEST(SimFiles, ExportingAnExistingPinIsHarmless) {
    TempRoot root;
    Simulator sim(root);
    writeValue(paths::gpioDir() + "/export", "131");
    writeValue(paths::gpioDir() + "/gpio131/direction", "in");
    writeValue(paths::gpioDir() + "/gpio131/edge", "falling");
    // An answered M117 shows that the simulator still runs after the writes, with its 8 slots
    // free.
    TtyClient tty(sim.ttyPath());
    EXPECT_EQ(tty.exchange("M117"), "ok 8\n");
    EXPECT_TRUE(fs::is_regular_file(paths::gpioDir() + "/gpio131/value"));
}

TEST(SimFiles, StaleLinkIsReplaced) {
    TempRoot root;
    std::string tty = paths::motionBoardTty();
    fs::create_directories(fs::path(tty).parent_path());
    // The dangling link is planted before the Simulator is built, so start-up finds the name
    // taken. Its directory has to exist first, because create_symlink makes no parents.
    fs::create_symlink("/nonexistent/pts", tty);
    Simulator sim(root);
    EXPECT_TRUE(fs::is_character_file(tty));
    TtyClient client(tty);
    EXPECT_EQ(client.exchange("M117"), "ok 8\n");
}

TEST(SimFiles, StoppingRemovesTheLinkAndTheSocket) {
    TempRoot root;
    std::string tty;
    {
        Simulator sim(root);
        tty = sim.ttyPath();
        // Without this check the test could pass on a link that was never made.
        ASSERT_TRUE(fs::is_symlink(tty));
    }
    // is_symlink is the right question here: exists follows the link and would also be false for a
    // dangling link left behind.
    EXPECT_FALSE(fs::is_symlink(tty));
    EXPECT_FALSE(fs::exists(controlSocketPath(root.path())));
}

TEST(SimFiles, ResetPulseEmptiesTheQueueAndSwitchesTheHeatersOff) {
    TempRoot root;
    Simulator sim(root);
    TtyClient tty(sim.ttyPath());
    tty.exchange("M104 S200 T0");
    tty.exchange("M140 S60");
    // From X200 this is 200 mm at 60 mm a minute, so it runs for 200 s. The queue can't empty by
    // itself during the test.
    tty.exchange("G1 X0 F60");
    std::string value = paths::gpioDir() + "/gpio137/value";
    writeValue(value, "0");
    // The low level is held long enough to be noticed, so the M121 below tests the level itself
    // and the later rise is a real edge.
    std::this_thread::sleep_for(milliseconds(200));
    EXPECT_EQ(tty.exchange("M121"), "ok T\n");  // held low is not yet a reset
    writeValue(value, "1");
    // The change reaches the simulator through a file and not through the tty, so the reply is
    // polled until the reset has taken effect.
    EXPECT_TRUE(waitUntil([&] { return tty.exchange("M121") == "ok F\n"; }, milliseconds(2000)));
    // "T0:25 /0 B:25 /0" splits into T0, 25, 0, B, 25, 0, so parts 2 and 5 are the nozzle and bed
    // targets.
    auto parts = splitSkippingEmpty(trimmed(tty.exchange("M105")), " :/");
    EXPECT_EQ(parts[2], "0");
    EXPECT_EQ(parts[5], "0");
}

TEST(SimFiles, WritingOneAloneIsNoReset) {
    TempRoot root;
    Simulator sim(root);
    TtyClient tty(sim.ttyPath());
    tty.exchange("G1 X0 F60");
    // The file already holds 1, so this write makes no low phase before it, and the long move must
    // still be running 200 ms later.
    writeValue(paths::gpioDir() + "/gpio137/value", "1");
    std::this_thread::sleep_for(milliseconds(200));
    EXPECT_EQ(tty.exchange("M121"), "ok T\n");
}

TEST(SimulatorFixture, RefusedOptionsMakeTheStartFail) {
    TempRoot root;
    SimulatorOptions options;
    options.extraArgs = {"--slots", "0"};
    // The object is a temporary inside the macro, so the exception has to come out of its
    // constructor.
    EXPECT_THROW(Simulator(root, options), std::runtime_error);
}

TEST(SimulatorFixture, WaitForFramesTimesOutWhenTheyDoNotCome) {
    TempRoot root;
    Simulator sim(root);
    // The count is a minimum over the whole log: zero is met at once, one is not met until M105
    // has been sent below.
    EXPECT_TRUE(sim.waitForFrames(0, milliseconds(10)));
    EXPECT_FALSE(sim.waitForFrames(1, milliseconds(50)));
    TtyClient tty(sim.ttyPath());
    tty.send("M105");
    EXPECT_TRUE(sim.waitForFrames(1, milliseconds(2000)));
}

}  // namespace
}  // namespace sim::testing
