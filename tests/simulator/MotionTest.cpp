// End stops and heaters seen from the line.
#include <gtest/gtest.h>

#include "tests/simulator/ReplyParsing.h"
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

// True once M121 answers "ok F". A missing reply gives "<no reply>", whose field 1 is "reply>", so
// it counts as busy.
bool idle(TtyClient& tty) {
    return blankField(tty.exchange("M121"), 1) == "F";
}

TEST(SimMotion, EndStopsTripAtTheMaximumAndClearWhenBackedOff) {
    TempRoot root;
    Simulator sim(root);
    TtyClient tty(sim.ttyPath());
    struct Axis {
        const char* letter;
        // Place in the M119 reply split at blanks: "ok" is 0, "Endstop:" is 1 and the X stop is 2.
        size_t field;
    } axes[] = {{"X", 2}, {"Y", 3}, {"Z", 4}};
    for (const Axis& a : axes) {
        std::string name = std::string(a.letter) + "-max:";
        // The target lies far beyond the travel, so the axis runs its full 200 mm whatever the
        // exact limit.
        tty.exchange(std::string("G1 ") + a.letter + "-1000 F60000");  // 200 mm in 0.2 s
        ASSERT_TRUE(waitUntil([&] { return idle(tty); }));
        EXPECT_EQ(blankField(tty.exchange("M119"), a.field), name + "0");
        // Without an F word the last feed rate stays in force, so the way back takes about 0.2 s
        // as well. The next M119 has to be answered within that time to find the stop still clear.
        tty.exchange(std::string("G1 ") + a.letter + "1000");
        EXPECT_EQ(blankField(tty.exchange("M119"), a.field), name + "0");  // on its way
        ASSERT_TRUE(waitUntil([&] { return idle(tty); }));
        EXPECT_EQ(blankField(tty.exchange("M119"), a.field), name + "1");
        // One millimetre below the maximum of 200 is enough to clear the stop.
        tty.exchange(std::string("G1 ") + a.letter + "199 F60000");
        ASSERT_TRUE(waitUntil([&] { return idle(tty); }));
        EXPECT_EQ(blankField(tty.exchange("M119"), a.field), name + "0");
    }
}

TEST(SimMotion, EndStopLineIsLongEnoughForTheMainWindow) {
    TempRoot root;
    Simulator sim(root);
    TtyClient tty(sim.ttyPath());
    std::string reply = tty.exchange("M119");
    // The reply is 36 characters with its line end, two more than the limit.
    EXPECT_GT(reply.size(), 34u);
}

TEST(SimMotion, TemperaturesRampTowardTheirTargets) {
    TempRoot root;
    Simulator sim(root);
    TtyClient tty(sim.ttyPath());
    tty.exchange("M104 S200 T0");
    tty.exchange("M140 S60");
    // Each call sends a new M105, so two checks in a row read two different replies. The parts are
    // T0, nozzle, its target, B, bed, its target.
    auto parts = [&] { return splitSkippingEmpty(trimmed(tty.exchange("M105")), " :/"); };
    EXPECT_EQ(parts()[2], "200");
    EXPECT_EQ(parts()[5], "60");
    // Two degrees at about 2.5 a second take some 0.8 s, well within the 3 s allowed.
    EXPECT_TRUE(waitUntil([&] { return std::stoi(parts()[1]) >= 27; }, milliseconds(3000)));
    EXPECT_GE(std::stoi(parts()[4]), 25);
    // Far from a jump to the target: about 2.5 degrees a second.
    EXPECT_LT(std::stoi(parts()[1]), 40);
}

TEST(SimMotion, StartingTemperaturesComeFromTheOptions) {
    TempRoot root;
    SimulatorOptions options;
    options.nozzle = 180;
    options.bed = 50;
    Simulator sim(root, options);
    TtyClient tty(sim.ttyPath());
    // The options set the temperatures only; both targets stay 0.
    EXPECT_EQ(tty.exchange("M105"), "T0:180 /0 B:50 /0\n");
}

}  // namespace
}  // namespace sim::testing
