// Pause, resume and quit against the simulated board's frame log.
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

// A job that stops at the file's "M25" with the head at X50 Y60, E 3.2, and no Z of its own.
struct PausedJob {
    // Returns once the engine has announced the pause, so a test starts with the parking commands
    // already in the frame log. It throws where a test would assert, because gtest's ASSERT macros
    // return from the function and cannot be used in a constructor.
    explicit PausedJob(SimulatorOptions options = EngineRig::fastBoard()) : rig(options) {
        // Gives the board a known position, from which the expected lift and replay follow. It
        // goes out before prepare(), whose mark() keeps it out of commands().
        rig.link.serialSendCode("G92 X100 Y100 Z2.4 A0");
        rig.prepare();
        rig.start(rig.writeFile("pause.gcode", "G1 F60000\nG1 X50 Y60 E3.2\nM25\nG1 X51 Y61 E3.3\n"));
        if (!rig.waitFor("readM25")) throw std::runtime_error("no M25");
        rig.link.slo_printingPause();
        if (!rig.waitFor("printPause")) throw std::runtime_error("no pause");
    }
    // Its destructor quits a job that is still paused, so a test that stops at a failed assertion
    // does not leave the engine waiting.
    EngineRig rig;
};

// The heater lines at the start are the job's own, with prepare()'s default targets. After M114
// come the retraction by 3 from E 3.2 to 0.2, the lift by 3 from Z 2.4 to 5.4, and both heaters
// off. "M25" itself is not sent to the board.
const Commands kUntilPaused = {"M104 S215 T0",  "M140 S0", "G1 F60000",  "G1 X50 Y60 E3.2", "M114",
                               "G1 E0.2 F2000", "G1 Z5.4", "M104 S0 T0", "M140 S0"};

Commands concat(Commands a, const Commands& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The heaters come back first, then X and Y while the head is still lifted, and Z last. "G92 E3.2"
// sets the extruder's count without a move, so that the file's next E3.3 counts on from 3.2. The
// final M107 is the engine's, as the file has none.
TEST(EnginePause, ParksSavesAndReplaysThePosition) {
    PausedJob job;
    EXPECT_EQ(job.rig.commands(), kUntilPaused);
    job.rig.link.slo_printingContinue();
    EXPECT_EQ(job.rig.finish(), 0);
    EXPECT_EQ(job.rig.commands(),
              concat(kUntilPaused, {"M104 S215 T0", "M140 S0", "G1 X50 F60000", "G1 Y60 F60000",
                                    "G1 Z2.4 F60000", "G92 E3.2", "G1 X51 Y61 E3.3", "M107"}));
    EXPECT_EQ(job.rig.events(),
              (Commands{"printStart", "readM25", "printPause", "printResume", "printOver"}));
}

// A quit counts as a normal end, result 0. No heater or move line may follow the parking, just the
// closing M107. The 1500 ms bound is needed because finish() alone would accept an end after up to
// 20 s.
TEST(EnginePause, AQuitWhilePausedEndsWithoutResuming) {
    PausedJob job;
    job.rig.link.slo_printingQuit();
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(job.rig.finish(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1500ms);
    EXPECT_EQ(job.rig.commands(), concat(kUntilPaused, {"M107"}));
    EXPECT_EQ(job.rig.count("printResume"), 0);
    EXPECT_EQ(job.rig.count("printQuit"), 1);
}

TEST(EnginePause, AQuitWhileReheatingEndsWithoutTheReplay) {
    PausedJob job;
    // Far below the target of 215, so that the reheat is still waiting when the quit comes.
    ASSERT_EQ(job.rig.sim->control("nozzle 100"), "ok");
    job.rig.link.slo_printingContinue();
    // The two commands are the heater targets of the resume; the pause after them gives the engine
    // time to enter its temperature wait, which is the state under test.
    ASSERT_TRUE(job.rig.waitForCommands(kUntilPaused.size() + 2));
    std::this_thread::sleep_for(300ms);
    job.rig.link.slo_printingQuit();
    EXPECT_EQ(job.rig.finish(), 0);
    EXPECT_EQ(job.rig.commands(), concat(kUntilPaused, {"M104 S215 T0", "M140 S0", "M107"}));
    EXPECT_EQ(job.rig.count("printResume"), 0);
}

// The job resumes towards 215 from 150, then gets 158. The new target must appear once, between
// the old heater lines and the replay.
TEST(EnginePause, ANewNozzleTargetDuringTheReheatIsSentAndEndsTheWait) {
    PausedJob job;
    ASSERT_EQ(job.rig.sim->control("nozzle 150"), "ok");
    job.rig.link.slo_printingContinue();
    ASSERT_TRUE(job.rig.waitForCommands(kUntilPaused.size() + 2));
    // 158 is close above the nozzle's 150, so the wait can end within the 5 s allowed below if it
    // follows the new target.
    job.rig.link.printingAdjustNozzleTemp(158);
    EXPECT_TRUE(job.rig.waitFor("printResume", 5s)) << "the wait ends at the new target";
    EXPECT_EQ(job.rig.finish(), 0);
    EXPECT_EQ(job.rig.commands(), concat(kUntilPaused, {"M104 S215 T0", "M140 S0", "M104 S158 T0",
                                                        "G1 X50 F60000", "G1 Y60 F60000", "G1 Z2.4 F60000",
                                                        "G92 E3.2", "G1 X51 Y61 E3.3", "M107"}));
}

// Waiting for the extra command before the resume shows that the target went out during the pause
// and not with the resume's own heater lines. The nozzle may be two degrees short of 220 when
// printing goes on.
TEST(EnginePause, ANozzleTargetSetWhilePausedIsSentAtOnceAndWaitedFor) {
    PausedJob job;
    job.rig.link.printingAdjustNozzleTemp(220);
    ASSERT_TRUE(job.rig.waitForCommands(kUntilPaused.size() + 1));
    EXPECT_EQ(job.rig.commands().back(), "M104 S220 T0");
    job.rig.link.slo_printingContinue();
    EXPECT_TRUE(job.rig.waitFor("printResume", 10s));
    EXPECT_GE(job.rig.link.nozzleCurrentTemp(), 218);
    EXPECT_EQ(job.rig.finish(), 0);
}

// First half: with a motion limit of 1.5 s the pause completes although the move has not ended.
// Second half: with the link's default limits, a quit must cut the same wait short.
TEST(EnginePause, TheMotionWaitEndsOnAQuitAndIsBounded) {
    EngineRig rig;
    rig.link.setEngineLimits({std::chrono::seconds(5), std::chrono::milliseconds(1500)});
    rig.link.serialSendCode("G92 X100 Y100 Z2.4 A0");
    rig.prepare();
    // A move of about 200 s keeps the board busy.
    rig.start(rig.writeFile("long.gcode", "G1 X0 F30\nM25\nG1 X1\n"));
    // The head starts at X100, so "G1 X0 F30" covers 100 mm at 30 mm a minute. The 4 s allowed for
    // the pause leave room for the 1.5 s limit but none for the move.
    ASSERT_TRUE(rig.waitFor("readM25"));
    rig.link.slo_printingPause();
    EXPECT_TRUE(rig.waitFor("printPause", 4s)) << "the pause goes on once the wait is over";
    rig.link.slo_printingQuit();
    EXPECT_EQ(rig.finish(), 0);

    EngineRig quitting;
    quitting.link.serialSendCode("G92 X100 Y100 Z2.4 A0");
    quitting.prepare();
    quitting.start(quitting.writeFile("long.gcode", "G1 X0 F30\nM25\nG1 X1\n"));
    ASSERT_TRUE(quitting.waitFor("readM25"));
    quitting.link.slo_printingPause();
    // Six commands: two heater lines, the long move, M114, the retraction and the lift. Once the
    // lift is sent, what remains is the wait for motion to end.
    ASSERT_TRUE(quitting.waitForCommands(6));  // M114, the retraction and the lift
    quitting.link.slo_printingQuit();
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(quitting.finish(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1500ms);
    // The quit ended the wait before the pause was reached, so it must not be announced.
    EXPECT_EQ(quitting.count("printPause"), 0);
}

// The relative move ends at X 100 - 1 = 99 and E 0.5, and the retraction goes to 0.5 - 3 = -2.5.
// G90 and M82 must precede it, as these are absolute positions. G91 and M83 must come after the
// whole replay, or "X99.00" would be taken as a distance.
TEST(EnginePause, ARelativeJobPausesInAbsoluteModeAndGetsItsModeBack) {
    EngineRig rig;
    rig.link.serialSendCode("G92 X100 Y100 Z2.4 A0");
    rig.prepare();
    rig.start(rig.writeFile("relative.gcode", "G91\nG1 X-1 E0.5 F60000\nM25\nG1 X-1\n"));
    ASSERT_TRUE(rig.waitFor("readM25"));
    // The position asked at the pause is where the move ended, however loaded the machine is.
    ASSERT_TRUE(rig.waitForIdleBoard());
    rig.link.slo_printingPause();
    ASSERT_TRUE(rig.waitFor("printPause"));
    rig.link.slo_printingContinue();
    EXPECT_EQ(rig.finish(), 0);
    EXPECT_EQ(rig.commands(), (Commands{"M104 S215 T0",
                                        "M140 S0",
                                        "G91",
                                        "G1 X-1 E0.5 F60000",
                                        "M114",
                                        "G90",
                                        "M82",
                                        "G1 E-2.5 F2000",
                                        "G1 Z5.4",
                                        "M104 S0 T0",
                                        "M140 S0",
                                        "M104 S215 T0",
                                        "M140 S0",
                                        "G1 X99.00 F60000",
                                        "G1 Y100.00 F60000",
                                        "G1 Z2.4 F60000",
                                        "G92 E0.5",
                                        "G91",
                                        "M83",
                                        "G1 X-1",
                                        "M107"}));
}

// The extruder keeps its own mode: "G90" alone would leave the pause's retraction relative.
TEST(EnginePause, AJobWithRelativeExtrusionRetractsAbsolutelyAndGetsItsModeBack) {
    EngineRig rig;
    rig.link.serialSendCode("G92 X100 Y100 Z2.4 A0");
    rig.prepare();
    rig.start(rig.writeFile("extrusion.gcode", "M83\nG1 X99 E0.5 F60000\nM25\nG1 E0.5\n"));
    ASSERT_TRUE(rig.waitFor("readM25"));
    ASSERT_TRUE(rig.waitForIdleBoard());
    rig.link.slo_printingPause();
    ASSERT_TRUE(rig.waitFor("printPause"));
    // An absolute retraction ends at 0.5 - 3 = -2.50. Had the extruder still been relative,
    // "E-2.5" would have ended at 0.5 - 2.5 = -2.00.
    EXPECT_NE(rig.sim->control("state").find("e=-2.50"), std::string::npos) << rig.sim->control("state");
    rig.link.slo_printingContinue();
    EXPECT_EQ(rig.finish(), 0);
    const Commands sent = rig.commands();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "M82"), 1);
    EXPECT_EQ(sent.back(), "M107");
    // The last three lines are M83, the file's "G1 E0.5" and M107: the mode is back right before
    // the first line that depends on it.
    EXPECT_EQ(sent[sent.size() - 3], "M83");
    EXPECT_NE(rig.sim->control("state").find("extrusion=M83"), std::string::npos);
}

}  // namespace
