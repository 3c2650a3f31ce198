// Adjustments and temperature changes while a job streams, heats up or waits.
#include "tests/serial/EngineRig.h"
// (first: see there)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testsupport::EngineRig;
using testsupport::SimulatorOptions;
using Commands = std::vector<std::string>;

// Latency is in microseconds. The tests pick a value high enough that the file is still streaming
// when they change a target or an adjustment.
SimulatorOptions slowBoard(int latencyUs) {
    SimulatorOptions options = EngineRig::fastBoard();
    options.latencyUs = latencyUs;
    return options;
}

std::string repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += line + "\n";
    return text;
}

// Needs at least three commands, since two are cut from the front and one from the back.
Commands fileLines(const Commands& commands) {
    // Without the heat-up at the start and the fan-off at the end.
    return Commands(commands.begin() + 2, commands.end() - 1);
}

TEST(EngineAdjust, NewValuesApplyFromTheNextLineAndAResetUndoesThem) {
    EngineRig rig(slowBoard(2000));
    rig.prepare();
    // The 300 moves are identical, so the text of a sent line alone tells which adjustment was in
    // force.
    rig.start(rig.writeFile("adjust.gcode", "G1 Z0.3 F60000\n" + repeated("G1 X1 F1200", 300)));
    ASSERT_TRUE(rig.waitForCommands(50));
    // Half speed turns F1200 into F600. The 20 is hundredths, added to the last height of the
    // file: 0.3 + 0.20 gives Z0.5, appended to moves that have no Z. The 110 changes nothing here
    // because no line has an E.
    rig.link.setPrintingAdjust({50, 20, 110});
    ASSERT_TRUE(rig.waitForCommands(150));
    rig.link.resetPrintingAdjust();
    EXPECT_EQ(rig.finish(), 0);
    const Commands lines = fileLines(rig.commands());
    ASSERT_EQ(lines.size(), 301u);
    EXPECT_EQ(lines[0], "G1 Z0.3 F60000");
    // Three runs: as read, adjusted, as read again.
    auto plain = [](const std::string& l) { return l == "G1 X1 F1200"; };
    auto adjusted = [](const std::string& l) { return l == "G1 X1 F600 Z0.5"; };
    // If no adjusted line exists, both iterators are the end and the distance check below fails.
    auto firstAdjusted = std::find_if(lines.begin() + 1, lines.end(), adjusted);
    auto backToPlain = std::find_if(firstAdjusted, lines.end(), plain);
    EXPECT_TRUE(std::all_of(lines.begin() + 1, firstAdjusted, plain));
    EXPECT_TRUE(std::all_of(firstAdjusted, backToPlain, adjusted));
    EXPECT_TRUE(std::all_of(backToPlain, lines.end(), plain));
    EXPECT_GT(backToPlain - firstAdjusted, 10);
    // Without this check, a reset that had no effect would pass, as all_of holds on an empty
    // range.
    EXPECT_NE(backToPlain, lines.end());
}

TEST(EngineAdjust, ANozzleChangeWhileStreamingFollowsTheNextLineAndOverridesTheFile) {
    EngineRig rig(slowBoard(2000));
    rig.prepare();
    std::string text;
    // Each block of ten lines repeats the file's own target, so many M104 lines are still to come
    // after the change at command 40.
    for (int i = 0; i < 20; ++i) text += "M104 S210 T0\n" + repeated("G1 X1", 9);
    rig.start(rig.writeFile("nozzle.gcode", text));
    ASSERT_TRUE(rig.waitForCommands(40));
    rig.link.printingAdjustNozzleTemp(230);
    EXPECT_EQ(rig.finish(), 0);
    const Commands commands = rig.commands();
    const auto changed = std::find(commands.begin(), commands.end(), "M104 S230 T0");
    ASSERT_NE(changed, commands.end());
    // The file's later M104 lines go out neither as 210 nor rewritten to 230, which would raise
    // this count.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "M104 S230 T0"), 1);
    EXPECT_EQ(std::find(changed, commands.end(), "M104 S210 T0"), commands.end());
    EXPECT_EQ(rig.link.printNeedTemp(), 230);
    EXPECT_TRUE(rig.link.nozzleTempAdjusted);
}

TEST(EngineAdjust, TwoBedChangesBetweenTwoLinesSendOnlyTheNewest) {
    // At 100 ms the gap between two lines is wide enough for both bed changes to fall into it.
    EngineRig rig(slowBoard(100000));
    rig.prepare();
    rig.start(rig.writeFile("bed.gcode", repeated("G1 X1", 12)));
    ASSERT_TRUE(rig.waitForCommands(5));
    rig.link.printingAdjustPlatformTemp(60);
    rig.link.printingAdjustPlatformTemp(70);
    EXPECT_EQ(rig.finish(), 0);
    const Commands commands = rig.commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "M140 S70"), 1);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "M140 S60"), 0);
    EXPECT_EQ(rig.link.platformTemp(), "70");
}

TEST(EngineAdjust, ANozzleChangeDuringTheHeatUpIsSentAtOnceAndEndsTheWait) {
    SimulatorOptions cold = EngineRig::fastBoard();
    cold.nozzle = 25;
    EngineRig rig(cold);
    rig.prepare();
    rig.start(rig.writeFile("cold.gcode", "G1 X1\n"));
    // Two commands mean that both heat-up targets are out and the job is waiting for the nozzle.
    ASSERT_TRUE(rig.waitForCommands(2));
    // 28 is just above the starting 25, so the wait can end within the 5 s below.
    rig.link.printingAdjustNozzleTemp(28);
    EXPECT_TRUE(rig.waitFor("printStart", 5s));
    EXPECT_EQ(rig.finish(), 0);
    EXPECT_EQ(rig.commands(), (Commands{"M104 S215 T0", "M140 S0", "M104 S28 T0", "G1 X1", "M107"}));
}

TEST(EngineAdjust, TargetsTheUserSetTakeThePlaceOfTheJobsOwn) {
    EngineRig rig;
    rig.link.adjustedPlatformTemp = 70;
    rig.link.platformTempAdjusted = true;
    // The bed flag is set beforehand, so 70 replaces the 60 asked for here; the nozzle flag is
    // not, so 200 stands.
    rig.prepare(200, 60);
    EXPECT_EQ(rig.link.printNeedTemp(), 200);
    EXPECT_EQ(rig.link.platformTemp(), "70");
    rig.link.stopQuentaIIHeating();
    EXPECT_EQ(rig.commands(), (Commands{"M140 S0", "M104 S0 T0"}));
    // The last two frames are the heater-off commands, so the two before them are the targets that
    // were sent by prepare.
    EXPECT_EQ(rig.sim->frames().end()[-4], "M140 S70");
    EXPECT_EQ(rig.sim->frames().end()[-3], "M104 S200 T0");
}

}  // namespace
