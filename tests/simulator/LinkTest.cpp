// The serial line end to end: printer-sim started through the fixture, the tty opened the way the
// program opens it.
#include <gtest/gtest.h>

#include "simulator/Replies.h"
#include "simulator/Wire.h"
#include "tests/simulator/TtyClient.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"

namespace sim::testing {
namespace {

using std::chrono::milliseconds;
using testsupport::Simulator;
using testsupport::SimulatorOptions;
using testsupport::TempRoot;
using Clock = std::chrono::steady_clock;

TEST(SimLink, ProbeByteIsAcknowledged) {
    TempRoot root;
    Simulator sim(root);
    TtyClient tty(sim.ttyPath());
    tty.sendRaw("A");
    // readByte gives an optional, so a time-out compares unequal and fails here too.
    EXPECT_EQ(tty.readByte(), char(0x06));
    EXPECT_EQ(sim.frames(), std::vector<std::string>{"<probe>"});
}

// The cases share one simulator, so their order matters. The move stands last because it takes a
// slot, turning "ok 8" into "ok 7", and would make M121 answer T.
TEST(SimLink, AnswersEachKindOfCommand) {
    TempRoot root;
    Simulator sim(root);
    TtyClient tty(sim.ttyPath());
    struct Case {
        std::string command;
        std::string reply;
    } cases[] = {
        {"M105", "T0:25 /0 B:25 /0\n"},
        {"M114", "ok X:200.00 Y:200.00 Z:200.00 A:0.00\n"},
        {"M119", "ok Endstop: X-max:1 Y-max:1 Z-max:1\n"},
        {"M121", "ok F\n"},
        {"M122", "ok F\n"},
        {"M113", "ok T\n"},
        {"M130", "ok T\n"},
        {"M901", std::string("ok V:") + kBoardVersion + "\n"},
        {"M117", "ok 8\n"},
        {"M112", "ok 8\n"},
        {"M18", "ok 8\n"},
        {"M104 S0 T0", "ok 8\n"},
        {"G1 X190 F60000", "ok 7\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(tty.exchange(c.command), c.reply) << c.command;
}

TEST(SimLink, FramesAreLoggedInOrderBeforeTheyAreAnswered) {
    TempRoot root;
    Simulator sim(root);
    TtyClient tty(sim.ttyPath());
    std::vector<std::string> sent = {"M105", "G1 X10 Y10 F3000", "M104 S200 T0", "M114"};
    tty.sendRaw("A");
    // This takes the acknowledgement out of the stream; left there, it would become the first
    // character of the M105 reply. Only its arrival is checked, not its value.
    ASSERT_TRUE(tty.readByte());
    std::vector<std::string> expected = {"<probe>"};
    for (const std::string& command : sent) {
        tty.exchange(command);
        expected.push_back(command);
        // The log is read without waiting. That works only because a frame is logged before its
        // reply goes out, so once exchange returns the entry must be there.
        EXPECT_EQ(sim.frames(), expected);
    }
}

TEST(SimLink, StartUpSequenceOfTheProgram) {
    // Probe, three unread "M103" frames, then flush and the firmware check.
    TempRoot root;
    Simulator sim(root);
    TtyClient tty(sim.ttyPath());
    tty.sendRaw("A");
    ASSERT_EQ(tty.readByte(), char(0x06));
    for (int i = 0; i < 3; ++i) tty.send("M103");
    // Four entries are the probe and the three M103 frames. The wait has to come before the flush,
    // which discards both directions and could otherwise drop frames the simulator has not read
    // yet.
    ASSERT_TRUE(sim.waitForFrames(4, milliseconds(2000)));
    tty.flush();
    std::string reply = tty.exchange("M112");
    EXPECT_NE(reply.find("ok"), std::string::npos);
    EXPECT_EQ(sim.frames(), (std::vector<std::string>{"<probe>", "M103", "M103", "M103", "M112"}));
}

// The heater target belongs to the simulator and not to an open tty, so it must outlast the
// closing of the first client.
TEST(SimLink, ReopeningTheLineFindsTheSameBoard) {
    TempRoot root;
    Simulator sim(root);
    {
        TtyClient tty(sim.ttyPath());
        EXPECT_EQ(tty.exchange("M104 S200 T0"), "ok 8\n");
    }
    TtyClient again(sim.ttyPath());
    // The first 11 characters are the nozzle's part, "T0:25 /200 ", which ends before the bed.
    EXPECT_EQ(again.exchange("M105").substr(0, 11), "T0:25 /200 ");
}

TEST(SimLink, LatencyDelaysEachReply) {
    TempRoot root;
    SimulatorOptions options;
    options.latencyUs = 40000;
    Simulator sim(root, options);
    TtyClient tty(sim.ttyPath());
    // The clock starts before the send, so the measured time covers the whole exchange and the
    // 40000 us delay is a firm lower bound.
    auto start = Clock::now();
    EXPECT_EQ(tty.exchange("M117"), "ok 8\n");
    EXPECT_GE(Clock::now() - start, milliseconds(40));
}

TEST(SimLink, PacedExchangeTakesTheWireTime) {
    TempRoot root;
    SimulatorOptions options;
    options.paced = true;
    Simulator sim(root, options);
    TtyClient tty(sim.ttyPath());
    const std::string command = "G92 X100.000 Y100.000 Z10.0";  // a 30-byte frame, a 5-byte reply
    auto start = Clock::now();
    EXPECT_EQ(tty.exchange(command), "ok 8\n");
    auto took = Clock::now() - start;
    // The bound adds both directions: 30 bytes out and 5 back.
    EXPECT_GE(took, wireTime(35));  // about 3.04 ms
    // The upper bound is about ten times the wire time, to leave room for scheduling delays.
    EXPECT_LT(took, milliseconds(30));
}

TEST(SimLink, PacedBytesNeverArriveBeforeTheWireCouldCarryThem) {
    // Lower bounds only: how the bytes are spread over the reply's time is checked in SimTxWire,
    // free of the scheduling noise of a busy machine.
    TempRoot root;
    SimulatorOptions options;
    options.paced = true;
    Simulator sim(root, options);
    TtyClient tty(sim.ttyPath());
    auto start = Clock::now();
    tty.send("M114");  // 7 bytes out, 37 back
    // Taking one byte first splits the reply, so the arrival of its first and last bytes can be
    // timed apart.
    ASSERT_TRUE(tty.readByte());
    auto first = Clock::now();
    auto rest = tty.readLine();
    ASSERT_TRUE(rest);
    auto last = Clock::now();
    EXPECT_EQ(rest->size(), 36u);
    // The first reply byte can't be complete before 7 + 1 bytes have crossed the wire, about 0.69
    // ms.
    EXPECT_GE(first - start, wireTime(8));
    // The last one needs 7 + 37 = 44 byte times, about 3.82 ms.
    EXPECT_GE(last - start, wireTime(44));
}

}  // namespace
}  // namespace sim::testing
