// Injected faults, set on the control channel or the command line.
#include <gtest/gtest.h>

#include "simulator/Replies.h"
#include "tests/simulator/TtyClient.h"
#include "tests/simulator/Waiting.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"

namespace sim::testing {
namespace {

using std::chrono::milliseconds;
using testsupport::Simulator;
using testsupport::SimulatorOptions;
using testsupport::TempRoot;
using Clock = std::chrono::steady_clock;

constexpr auto kQuiet = milliseconds(300);  // long enough to tell "no reply" from "late"

// Returns the key together with its value, such as "nozzle-target=200", up to the next blank or
// the end of the reply. If the key were absent, substr would throw std::out_of_range. Asking over
// the control channel adds no printer frame, so the fault counters stay where they are.
std::string targetIn(Simulator& sim) {
    std::string state = sim.control("state");
    size_t at = state.find("nozzle-target=");
    return state.substr(at, state.find(' ', at) - at);
}

TEST(SimFaults, SilentBoardAnswersNothingButStillListens) {
    TempRoot root;
    Simulator sim(root);
    ASSERT_EQ(sim.control("silent 1"), "ok");
    TtyClient tty(sim.ttyPath());
    tty.sendRaw("A");
    EXPECT_FALSE(tty.readByte(kQuiet));
    tty.send("M105");
    EXPECT_FALSE(tty.readLine(kQuiet));
    // The log proves that both inputs were received although neither was answered. The lone byte A
    // appears there as <probe>.
    EXPECT_EQ(sim.frames(), (std::vector<std::string>{"<probe>", "M105"}));
    ASSERT_EQ(sim.control("silent 0"), "ok");
    EXPECT_EQ(tty.exchange("M117"), "ok 8\n");
}

TEST(SimFaults, DroppedReplyCommandIsStillCarriedOut) {
    TempRoot root;
    Simulator sim(root);
    ASSERT_EQ(sim.control("drop-reply-every 2"), "ok");
    TtyClient tty(sim.ttyPath());
    EXPECT_EQ(tty.exchange("M117"), "ok 8\n");
    // This is the second frame since the fault was set. Its reply is withheld, yet the target
    // changes, and the third frame is answered again.
    tty.send("M104 S200 T0");
    EXPECT_FALSE(tty.readLine(kQuiet));
    EXPECT_EQ(targetIn(sim), "nozzle-target=200");
    EXPECT_EQ(sim.frames(), (std::vector<std::string>{"M117", "M104 S200 T0"}));
    EXPECT_EQ(tty.exchange("M117"), "ok 8\n");
}

TEST(SimFaults, LostFrameIsNeitherLoggedNorCarriedOutSoTheResendCounts) {
    TempRoot root;
    Simulator sim(root);
    ASSERT_EQ(sim.control("lose-frame-every 2"), "ok");
    TtyClient tty(sim.ttyPath());
    EXPECT_EQ(tty.exchange("M117"), "ok 8\n");
    tty.send("M104 S200 T0");
    EXPECT_FALSE(tty.readLine(kQuiet));
    EXPECT_EQ(targetIn(sim), "nozzle-target=0");
    // Frame 2 vanished before the board saw it. The resend is frame 3 and passes, so the log holds
    // the command once.
    EXPECT_EQ(tty.exchange("M104 S200 T0"), "ok 8\n");  // the link's resend
    EXPECT_EQ(targetIn(sim), "nozzle-target=200");
    EXPECT_EQ(sim.frames(), (std::vector<std::string>{"M117", "M104 S200 T0"}));
}

TEST(SimFaults, ReplyFaultsChangeTheAnswerOfEveryNthFrame) {
    struct Case {
        const char* setting;
        std::string faulty;
    } cases[] = {
        {"garbage-every", garbageReply()},
        {"no-number-every", "ok\n"},
    };
    for (const Case& c : cases) {
        // A new root and simulator for each setting keep the fault and its count from carrying
        // over into the next case.
        TempRoot root;
        Simulator sim(root);
        ASSERT_EQ(sim.control(std::string(c.setting) + " 2"), "ok");
        TtyClient tty(sim.ttyPath());
        EXPECT_EQ(tty.exchange("M117"), "ok 8\n") << c.setting;
        EXPECT_EQ(tty.exchange("M117"), c.faulty) << c.setting;
        EXPECT_EQ(tty.exchange("M105"), "T0:25 /0 B:25 /0\n") << c.setting;
        // Frames 2 and 4 are the faulty ones, whichever command they carry.
        EXPECT_EQ(tty.exchange("M105"), c.faulty) << c.setting;
    }
}

TEST(SimFaults, ALongReplyPutsNoiseBeforeTheAnswer) {
    TempRoot root;
    Simulator sim(root);
    ASSERT_EQ(sim.control("long-reply-every 2"), "ok");
    TtyClient tty(sim.ttyPath());
    EXPECT_EQ(tty.exchange("M117"), "ok 8\n");
    EXPECT_EQ(tty.exchange("M105"), longNoise() + "T0:25 /0 B:25 /0\n");
    EXPECT_GT(longNoise().size(), 512u) << "more than the program's reply buffer";
}

TEST(SimFaults, AnUnreadableBufferLineGivesNoByteUntilItIsReadableAgain) {
    TempRoot root;
    SimulatorOptions options;
    // With a single slot, one dwell is enough to fill the queue and raise the buffer line.
    options.slotCount = 1;
    Simulator sim(root, options);
    TtyClient tty(sim.ttyPath());
    const std::string value = "/sys/class/gpio/gpio131/value";
    // The line is made unreadable before the dwell fills the slot, so the change to 1 happens
    // while it cannot be read.
    ASSERT_EQ(sim.control("buffer-line-unreadable 1"), "ok");
    EXPECT_EQ(tty.exchange("G4 P1500"), "ok 0\n");
    EXPECT_EQ(root.read(value), "");
    ASSERT_EQ(sim.control("buffer-line-unreadable 0"), "ok");
    EXPECT_EQ(root.read(value).substr(0, 1), "1") << "the dwell still holds the slot";
    // The first character is compared so that whatever follows it in the file does not matter. On
    // an empty read substr(0, 1) gives an empty string, which counts as not ready. The limit of 5
    // s leaves ample room for the 1.5 s dwell.
    EXPECT_TRUE(waitUntil([&] { return root.read(value).substr(0, 1) == "0"; }, milliseconds(5000)));
}

TEST(SimFaults, SlowReplyComesLate) {
    TempRoot root;
    Simulator sim(root);
    ASSERT_EQ(sim.control("slow-reply-ms 150"), "ok");
    ASSERT_EQ(sim.control("slow-reply-every 2"), "ok");
    TtyClient tty(sim.ttyPath());
    EXPECT_EQ(tty.exchange("M117"), "ok 8\n");
    auto start = Clock::now();
    EXPECT_EQ(tty.exchange("M117"), "ok 8\n");
    // Only the lower bound is checked, since a loaded machine may add any delay of its own.
    EXPECT_GE(Clock::now() - start, milliseconds(150));
}

TEST(SimFaults, FaultsCanBeSetOnTheCommandLine) {
    TempRoot root;
    SimulatorOptions options;
    // The flag silent stands last and without a value. Lifting it over the control channel leaves
    // the other fault in force, so the next reply lacks its number.
    options.extraArgs = {"--no-number-every", "1", "--silent"};
    Simulator sim(root, options);
    TtyClient tty(sim.ttyPath());
    tty.send("M117");
    EXPECT_FALSE(tty.readLine(kQuiet));
    ASSERT_EQ(sim.control("silent 0"), "ok");
    EXPECT_EQ(tty.exchange("M117"), "ok\n");
}

TEST(SimFaults, ZeroSwitchesAFaultOff) {
    TempRoot root;
    Simulator sim(root);
    // A period of 1 hits each frame, so the first exchange is already garbled.
    ASSERT_EQ(sim.control("garbage-every 1"), "ok");
    TtyClient tty(sim.ttyPath());
    EXPECT_EQ(tty.exchange("M117"), garbageReply());
    ASSERT_EQ(sim.control("garbage-every 0"), "ok");
    EXPECT_EQ(tty.exchange("M117"), "ok 8\n");
}

}  // namespace
}  // namespace sim::testing
