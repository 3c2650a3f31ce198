// Power-off resume: recording the resume line, skipping to it and replaying the position.
#include "tests/serial/EngineRig.h"
// (first: see there)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Files/ResumePrintConfigSaveFile.h"

namespace {

using testsupport::EngineRig;
using Commands = std::vector<std::string>;

int resumeRecord(EngineRig& rig) {
    rig.records.flush();
    return rig.records.getResumePrintNumber();
}

// Checks the recorded line at two stops and after the end. The record combines the number in the
// board's last reply with the row reached, less 19.
TEST(EngineResume, TheResumeLineIsRecordedFromTheBoardsReplies) {
    EngineRig rig(EngineRig::fastBoard(8), true);
    rig.prepare();
    std::string text;
    for (int row = 1; row <= 29; ++row) text += "M107\n";
    text += "M25\nT0\nM25\n";
    rig.start(rig.writeFile("record.gcode", text));
    ASSERT_TRUE(rig.waitFor("readM25"));
    // 29 rows precede the first M25, so the record is 8 + 29 - 19 = 18.
    EXPECT_EQ(resumeRecord(rig), 8 + 29 - 19) << "the board answers ok 8";
    rig.link.slo_printingPause();
    ASSERT_TRUE(rig.waitFor("printPause"));
    rig.link.slo_printingContinue();
    ASSERT_TRUE(rig.waitFor("printResume"));
    // waitFor() would return at once, since the first readM25 is still in the event list. The
    // running() test keeps the loop from spinning forever if the job ends early.
    while (rig.count("readM25") < 2 && rig.running())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // T0 is row 31 and brings no slot number, so 0 takes the place of 8 and the record is 12.
    EXPECT_EQ(resumeRecord(rig), 0 + 31 - 19) << "an unsent line";
    rig.link.slo_printingQuit();
    EXPECT_EQ(rig.finish(), 0);
    EXPECT_EQ(resumeRecord(rig), 0) << "a job that ended leaves nothing to resume";
}

TEST(EngineResume, AResumedJobSkipsToItsLineAndReplaysThePosition) {
    EngineRig rig(EngineRig::fastBoard(), true);
    // Settings that the skipped part leaves behind. The replay must pick up the fan, the nozzle
    // target and Z 10.2 from here.
    std::vector<std::string> lines = {"G90",       "M82",      "G92 E0",       "G0 Z10.2 F600",
                                      "M106 S255", "M140 S60", "M104 S205 T0", "M117 HELLO E5"};
    lines.push_back("; a comment is not counted");
    while (lines.size() < 998) lines.push_back("G1 X10 Y10 E1 ; infill");
    lines.push_back("G1 X11 Y12 E120.5 F1800");  // row 998
    lines.push_back("G1 X13 Y14 E121");          // row 999: the resume point
    for (int i = 0; i < 200; ++i) lines.push_back("G1 X15 Y16 E122");
    std::string text;
    for (const std::string& line : lines) text += line + "\n";

    // Armed with 1000, the job starts at row 999, one before it. Rows count from 1 and leave out
    // the comment line, which is why the index in this vector is the same as the row number from
    // there on.
    rig.link.setPoweroffResumePrint(1000);
    rig.prepare();
    rig.start(rig.writeFile("resume.gcode", text));
    EXPECT_EQ(rig.finish(), 0);
    // Row 998 leaves E at 120.5. The job draws back 3 (117.5), lifts by 5 (10.2 + 5 = 15.2), moves
    // X, Y and then Z, and sets E to 120.5 - 8 = 112.5. The next E121 therefore feeds 8.5: the 3
    // drawn back, the 0.5 of the line itself and 5 more.
    Commands expected{"M104 S215 T0", "M140 S0",         "M106 S255",     "M104 S205 T0",
                      "G92 E120.5",   "G1 E117.5 F2000", "G1 Z15.2 F300", "G1 X11 F1800",
                      "G1 Y12 F1800", "G1 Z10.2 F1800",  "G92 E112.5",    "G1 X13 Y14 E121"};
    expected.insert(expected.end(), 200, "G1 X15 Y16 E122");
    expected.push_back("M107");
    EXPECT_EQ(rig.commands(), expected);
    // The target is the 205 of the skipped M104, not the 215 given to prepare().
    EXPECT_EQ(rig.link.printNeedTemp(), 205);

    // Disarmed: the next job streams from its first line.
    rig.prepare();
    rig.start(rig.writeFile("next.gcode", "G1 X1\n"));
    EXPECT_EQ(rig.finish(), 0);
    EXPECT_EQ(rig.commands(), (Commands{"M104 S215 T0", "M140 S0", "G1 X1", "M107"}));
}

// The N words count here, not the rows. Armed with 250, the job starts at N249; counted by rows,
// with two unnumbered lines in front, it would start at N346.
TEST(EngineResume, ANumberedFileResumesByItsLineNumbers) {
    EngineRig rig(EngineRig::fastBoard(), true);
    std::string text = "G92 E0\nG1 Z0.3 F900\n";
    for (int n = 100; n <= 400; ++n) text += "N" + std::to_string(n) + " G1 X1 E" + std::to_string(n) + "\n";
    rig.link.setPoweroffResumePrint(250);
    rig.prepare();
    rig.start(rig.writeFile("numbered.gcode", text));
    EXPECT_EQ(rig.finish(), 0);
    // N248 is the last skipped line, so E goes 248, 245 and 240, and Z rises from 0.3 to 5.3. The
    // file names no Y, so the replay has no Y move.
    Commands expected{"M104 S215 T0", "M140 S0",    "G92 E248",     "G1 E245 F2000",
                      "G1 Z5.3 F300", "G1 X1 F900", "G1 Z0.3 F900", "G92 E240"};
    for (int n = 249; n <= 400; ++n)
        expected.push_back("N" + std::to_string(n) + " G1 X1 E" + std::to_string(n));
    expected.push_back("M107");
    EXPECT_EQ(rig.commands(), expected);
}

TEST(EngineResume, WithTheSettingOffAnArmedResumeIsIgnoredAndDisarmed) {
    EngineRig rig(EngineRig::fastBoard(), false);
    rig.link.setPoweroffResumePrint(3);
    rig.prepare();
    rig.start(rig.writeFile("off.gcode", "G1 X1\nG1 X2\nG1 X3\n"));
    EXPECT_EQ(rig.finish(), 0);
    // An armed 3 would begin at row 2 if it were honoured; instead all three lines go out and
    // nothing is replayed.
    EXPECT_EQ(rig.commands(), (Commands{"M104 S215 T0", "M140 S0", "G1 X1", "G1 X2", "G1 X3", "M107"}));
}

}  // namespace
