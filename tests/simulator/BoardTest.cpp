/*
 * Drives a Board directly, with no tty and no process, by handing it commands together with the
 * moment they arrive. Time is a plain value chosen by the test, so minutes of motion are checked
 * without waiting and completion times are compared exactly. The fixture builds a new board at t0
 * for each test, and results are read through the replies, state(), nextCompletion() and full().
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "simulator/Board.h"
#include "tests/simulator/ReplyParsing.h"

namespace sim {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using namespace sim::testing;

class SimBoard : public ::testing::Test {
protected:
    TimePoint t0{};
    // Built from t0, so it must stay declared below it: members are initialised in the order of
    // their declaration.
    Board board{t0};

    std::string at(TimePoint t, const std::string& command) { return board.handle(command, t); }
    double coordinate(TimePoint t, int index) {
        // Splitting "ok X:200.00 Y:200.00 Z:200.00 A:0.00" at blanks and colons puts the values at
        // 2, 4, 6 and 8. They carry two decimals, so a test can compare closely only where the
        // expected position has no more.
        return std::stod(splitSkippingEmpty(trimmed(at(t, "M114")), " :")[index]);
    }
    double x(TimePoint t) { return coordinate(t, 2); }
    double z(TimePoint t) { return coordinate(t, 6); }
    double e(TimePoint t) { return coordinate(t, 8); }
};

TEST_F(SimBoard, AnswersEachCommandKindAtRest) {
    struct Case {
        const char* command;
        const char* reply;
    } cases[] = {
        {"M105", "T0:25 /0 B:25 /0\n"},
        {"M114", "ok X:200.00 Y:200.00 Z:200.00 A:0.00\n"},
        {"M119", "ok Endstop: X-max:1 Y-max:1 Z-max:1\n"},  // parked at the maximum end stops
        {"M121", "ok F\n"},
        {"M122", "ok F\n"},
        {"M113", "ok T\n"},
        {"M130", "ok T\n"},
        {"M901", "ok V:1.2.0\n"},
        {"M117", "ok 8\n"},
        {"M112", "ok 8\n"},
        {"M103", "ok 8\n"},
        {"M141 T219", "ok 8\n"},
        {"G90", "ok 8\n"},
        {"something odd", "ok 8\n"},
    };
    // All cases share one board at one moment, so none may leave anything queued, or the later "ok
    // 8" replies would show fewer free slots.
    for (const Case& c : cases) EXPECT_EQ(at(t0, c.command), c.reply) << c.command;
}

TEST_F(SimBoard, ProbeCanBeAbsent) {
    board.setProbe(false);
    EXPECT_EQ(at(t0, "M130"), "ok F\n");
}

TEST_F(SimBoard, FreeSlotsFallAsMovesQueueAndRiseAsTheyFinish) {
    // 60 mm at 3600 mm/min: one second each.
    EXPECT_EQ(at(t0, "G1 X140 F3600"), "ok 7\n");
    // Without an F the move keeps 3600 mm/min, and it starts where and when the one before it
    // ends.
    EXPECT_EQ(at(t0, "G1 X80"), "ok 6\n");
    EXPECT_EQ(at(t0, "G1 X20"), "ok 5\n");
    // A move holds its slot up to its last millisecond and gives it back at exactly its end time.
    EXPECT_EQ(at(t0 + milliseconds(999), "M117"), "ok 5\n");
    EXPECT_EQ(at(t0 + milliseconds(1000), "M117"), "ok 6\n");
    EXPECT_EQ(at(t0 + milliseconds(2500), "M117"), "ok 7\n");
    EXPECT_EQ(board.nextCompletion(), t0 + seconds(3));
    EXPECT_EQ(at(t0 + seconds(3), "M117"), "ok 8\n");
    EXPECT_FALSE(board.nextCompletion());
}

TEST_F(SimBoard, ADwellHoldsItsSlotForItsTime) {
    EXPECT_EQ(at(t0, "G4 P1500"), "ok 7\n");
    // P counts milliseconds and S seconds. The second dwell starts when the first ends, so it is
    // over at 1.5 + 2 = 3.5 seconds.
    EXPECT_EQ(at(t0, "G4 S2"), "ok 6\n");
    EXPECT_EQ(at(t0 + milliseconds(1499), "M117"), "ok 6\n");
    EXPECT_EQ(at(t0 + milliseconds(1500), "M117"), "ok 7\n");
    EXPECT_EQ(at(t0 + milliseconds(3499), "M121"), "ok F\n") << "a dwell is no move";
    EXPECT_EQ(at(t0 + milliseconds(3500), "M117"), "ok 8\n");
}

TEST_F(SimBoard, FullQueueAnswersZeroAndStillQueues) {
    board.setSlots(2);
    EXPECT_EQ(at(t0, "G1 X100 F6000"), "ok 1\n");  // one second
    EXPECT_FALSE(board.full());
    EXPECT_EQ(at(t0, "G1 X200"), "ok 0\n");
    EXPECT_TRUE(board.full());
    // The free count stops at 0 with a third command behind two slots, yet the command is kept:
    // the queue length below is 3.
    EXPECT_EQ(at(t0, "M104 S200 T0"), "ok 0\n");
    EXPECT_EQ(board.state(t0).queueLength, 3);
    board.advance(t0 + seconds(1));
    EXPECT_TRUE(board.full());  // still two waiting for two slots
    board.advance(t0 + seconds(2));
    EXPECT_FALSE(board.full());
    // The second move ended at two seconds, and the heater command behind it takes no time, so it
    // has run by the same moment.
    EXPECT_EQ(board.state(t0 + seconds(2)).nozzleTarget, 200);
}

TEST_F(SimBoard, MoveTakesDistanceOverFeedRateAndKeepsTheLastFeedRate) {
    at(t0, "G1 X100 F6000");  // 100 mm at 100 mm/s
    EXPECT_NEAR(x(t0 + milliseconds(500)), 150, 1e-6);
    EXPECT_EQ(at(t0 + milliseconds(500), "M121"), "ok T\n");
    EXPECT_EQ(at(t0 + milliseconds(1000), "M121"), "ok F\n");
    at(t0 + seconds(1), "G1 X50");  // same feed rate: half a second
    EXPECT_EQ(board.nextCompletion(), t0 + milliseconds(1500));
    // A diagonal counts its length; extruding alone counts the filament.
    at(t0 + seconds(2), "G1 X20 Y160 Z200 F3000");  // 50 mm at 50 mm/s
    // 30 mm along X and 40 mm along Y make a diagonal of 50 mm.
    EXPECT_EQ(board.nextCompletion(), t0 + seconds(3));
    at(t0 + seconds(3), "G1 E10 F600");
    EXPECT_EQ(board.nextCompletion(), t0 + seconds(4));
}

// Numbers beyond any run (an infinite coordinate, a feed rate next to zero) make a move or dwell
// that lasts a year and holds the queue until stopped; a number that is none makes one that takes
// no time. Neither may overflow the clock.
TEST_F(SimBoard, MovesAndDwellsOfUnboundedLengthStayWithinTheClock) {
    // The relative case aims at 1e308 + 1e308, which is beyond the largest double although each
    // number alone can be held.
    struct Case {
        std::vector<const char*> commands;
        bool endless;
    } cases[] = {
        {{"G92 E1e999", "G1 E5"}, true},
        {{"G1 E1e999"}, true},
        {{"G1 E-1e999"}, true},
        {{"G1 X10 F1e-300"}, true},
        {{"G92 E1e308", "G91", "G1 E1e308"}, true},
        {{"G4 P1e999"}, true},
        {{"G4 S1e300"}, true},
        {{"G1 Enan"}, false},
        {{"G4 Pnan"}, false},
    };
    for (const Case& c : cases) {
        // A board of its own for each case, as an endless move would block the commands of the
        // next one.
        Board board(t0);
        for (const char* command : c.commands) board.handle(command, t0);
        const std::string what = c.commands.back();
        const std::optional<TimePoint> end = board.nextCompletion();
        if (!c.endless) {
            EXPECT_FALSE(end) << what;
            continue;
        }
        // ASSERT, not EXPECT, because the value is dereferenced below. It leaves the whole test,
        // so later cases are not tried.
        ASSERT_TRUE(end) << what;
        EXPECT_GE(*end, t0 + std::chrono::hours(24 * 365)) << what;
        // M122 also answers T during a dwell, where M121 would answer F, so it suits the G1 and
        // the G4 cases alike.
        EXPECT_EQ(board.handle("M122", t0 + std::chrono::hours(24 * 364)), "ok T\n") << what;
        board.handle("M112", t0 + seconds(1));
        EXPECT_FALSE(board.nextCompletion()) << what;
    }
}

TEST_F(SimBoard, AMotionSpeedFactorShortensMovesAndHomingAlike) {
    board.setMotionSpeed(100);
    // 900 mm at 3 mm/s are 300 seconds, and the factor of 100 leaves three.
    at(t0, "G1 E900 F180");  // five minutes at F180
    EXPECT_EQ(board.nextCompletion(), t0 + seconds(3));
    board.advance(t0 + seconds(3));
    at(t0 + seconds(3), "G1 X0 F6000");  // 200 mm: two seconds, a hundredth of it
    EXPECT_EQ(board.nextCompletion(), t0 + seconds(3) + milliseconds(20));
    board.advance(t0 + seconds(4));
    at(t0 + seconds(4), "G28 X");
    // Homing covers the same 200 mm back to the maximum in the same 20 ms.
    EXPECT_EQ(board.nextCompletion(), t0 + seconds(4) + milliseconds(20));
}

TEST_F(SimBoard, PositioningModeStaysUntilChanged) {
    EXPECT_FALSE(board.state(t0).relative);
    at(t0, "G91");
    EXPECT_TRUE(board.state(t0).relative);
    at(t0, "G1 X-10 F6000");
    EXPECT_NEAR(x(t0 + seconds(1)), 190, 1e-6);
    at(t0 + seconds(1), "G90");
    EXPECT_FALSE(board.state(t0 + seconds(1)).relative);
}

TEST_F(SimBoard, QueuedCommandsRunInOrderBehindMoves) {
    at(t0, "G1 X100 F6000");
    at(t0, "M104 S210 T0");
    at(t0, "M140 S60");
    // The heater commands wait behind the move, so the targets still read 0 halfway through it.
    EXPECT_EQ(at(t0 + milliseconds(500), "M105"), "T0:25 /0 B:25 /0\n");
    EXPECT_EQ(at(t0 + milliseconds(500), "M122"), "ok T\n");
    EXPECT_EQ(at(t0 + milliseconds(500), "M121"), "ok T\n");
    board.advance(t0 + seconds(1));
    BoardState s = board.state(t0 + seconds(1));
    EXPECT_EQ(s.nozzleTarget, 210);
    EXPECT_EQ(s.bedTarget, 60);
    EXPECT_EQ(s.queueLength, 0);
}

TEST_F(SimBoard, StopHaltsTheHeadWhereItIsAndEmptiesTheQueue) {
    at(t0, "G1 X100 F6000");
    at(t0, "G1 X0");
    at(t0, "M104 S200 T0");
    EXPECT_EQ(at(t0 + milliseconds(250), "M112"), "ok 8\n");
    // 250 ms at 100 mm/s are 25 mm, so the head stays at 200 - 25 = 175, and the second move never
    // starts.
    EXPECT_NEAR(x(t0 + seconds(5)), 175, 1e-6);
    // The M104 was still waiting behind the moves and is dropped with them.
    EXPECT_EQ(board.state(t0 + seconds(5)).nozzleTarget, 0);
    EXPECT_EQ(at(t0 + seconds(5), "M121"), "ok F\n");
}

TEST_F(SimBoard, ResetAlsoSwitchesTheHeatersOff) {
    // Nothing is ahead of the heater commands, so both targets are set before the reset; the long
    // move comes last to leave something in the queue.
    at(t0, "M104 S200 T0");
    at(t0, "M140 S60");
    at(t0, "G1 X0 F60");
    board.reset(t0 + seconds(1));
    BoardState s = board.state(t0 + seconds(1));
    EXPECT_EQ(s.nozzleTarget, 0);
    EXPECT_EQ(s.bedTarget, 0);
    EXPECT_EQ(s.queueLength, 0);
}

TEST_F(SimBoard, PositioningModesAndDeclaredPosition) {
    at(t0, "G92 X105 Y105 Z212.00 A0 B0");
    EXPECT_EQ(at(t0, "M114"), "ok X:105.00 Y:105.00 Z:212.00 A:0.00\n");
    at(t0, "G91");
    at(t0, "G1 X-5 Z-2 E1.5 F60000");
    EXPECT_EQ(at(t0 + seconds(1), "M114"), "ok X:100.00 Y:105.00 Z:210.00 A:1.50\n");
    at(t0 + seconds(1), "G90");
    at(t0 + seconds(1), "G1 X-80 Y100");
    // X105 was declared where the head stood at 200, so X-80 is 185 mm below that point, at 15 on
    // the scale before the G92. A negative declared coordinate can thus be reached.
    EXPECT_NEAR(x(t0 + seconds(2)), -80, 1e-6);
    at(t0 + seconds(2), "G92 E0");
    EXPECT_DOUBLE_EQ(e(t0 + seconds(2)), 0);
    // Without any axis, G92 declares all of them to be zero.
    at(t0 + seconds(2), "G92");
    EXPECT_EQ(at(t0 + seconds(2), "M114"), "ok X:0.00 Y:0.00 Z:0.00 A:0.00\n");
}

TEST_F(SimBoard, AxesStopAtTheEndsOfTheirTravel) {
    at(t0, "G1 Z-1000 F6000");  // 200 mm down to the bottom, two seconds
    // The time follows the distance really travelled: the 1200 mm asked for would have taken
    // twelve seconds.
    EXPECT_EQ(board.nextCompletion(), t0 + seconds(2));
    EXPECT_DOUBLE_EQ(z(t0 + seconds(2)), 0);
    at(t0 + seconds(2), "G1 Z1000");
    EXPECT_DOUBLE_EQ(z(t0 + seconds(4)), 200);
}

TEST_F(SimBoard, EndStopTripsOnlyAtTheMaximumAndClearsWhenBackedOff) {
    // The program's Z homing: approach, back off for 1.3 s, stop, approach again.
    at(t0, "G1 Z150 F6000");
    TimePoint t = t0 + seconds(1);
    // Split at blanks, the reply has "ok" and "Endstop:" first, then X, Y and Z as fields 2, 3 and
    // 4.
    EXPECT_EQ(blankField(at(t, "M119"), 4), "Z-max:0");
    at(t, "G1 Z1000 F300");  // 50 mm at 5 mm/s
    EXPECT_EQ(blankField(at(t + seconds(9), "M119"), 4), "Z-max:0");
    EXPECT_EQ(blankField(at(t + seconds(10), "M119"), 4), "Z-max:1");
    t += seconds(10);
    at(t, "M112");
    at(t, "G1 Z-1000 F300");
    at(t + milliseconds(1300), "M112");
    EXPECT_EQ(blankField(at(t + milliseconds(1300), "M119"), 4), "Z-max:0");
    // 1.3 seconds at 5 mm/s back the axis off by 6.5 mm, and the second approach needs the same
    // 1.3 seconds to trip the end stop again.
    EXPECT_NEAR(z(t + milliseconds(1300)), 193.5, 1e-6);
    at(t + milliseconds(1300), "G1 Z1000 F300");
    EXPECT_EQ(blankField(at(t + milliseconds(2600), "M119"), 4), "Z-max:1");
    EXPECT_EQ(blankField(at(t + milliseconds(2600), "M119"), 2), "X-max:1");
}

TEST_F(SimBoard, HomeDrivesTheNamedAxesToTheirMaximum) {
    at(t0, "G1 X0 Y0 Z0 F600000");
    TimePoint t = t0 + seconds(1);
    at(t, "G28 X");
    // A minute is far more than the travel should need, so the test does not depend on the homing
    // speed.
    EXPECT_EQ(at(t + seconds(60), "M119"), "ok Endstop: X-max:1 Y-max:0 Z-max:0\n");
    at(t + seconds(60), "G28");
    EXPECT_EQ(at(t + seconds(120), "M119"), "ok Endstop: X-max:1 Y-max:1 Z-max:1\n");
}

TEST_F(SimBoard, HeaterTargetsAndRamps) {
    at(t0, "M104 S200 T0");
    at(t0, "M140 S60");
    // From 25 degrees the nozzle gains 2.5 a second and the bed 1 a second.
    EXPECT_EQ(at(t0 + seconds(10), "M105"), "T0:50 /200 B:35 /60\n");
    at(t0 + seconds(10), "M104 S0 T0");
    BoardState s = board.state(t0 + seconds(20));
    EXPECT_NEAR(s.nozzle, 50 - 10 * Heater::kNozzle.coolingPerSecond, 1e-9);
    // This sets the temperature alone: the nozzle's target stays 0 and the bed keeps heating, from
    // 35 to 45 in these ten seconds.
    board.setNozzleTemperature(180, t0 + seconds(20));
    EXPECT_EQ(at(t0 + seconds(20), "M105"), "T0:180 /0 B:45 /60\n");
}

TEST_F(SimBoard, LineNumbersAndChecksumsAreUnderstood) {
    at(t0, "N12 G1 X100 F6000*33");
    EXPECT_NEAR(x(t0 + seconds(1)), 100, 1e-6);
}

}  // namespace
}  // namespace sim
