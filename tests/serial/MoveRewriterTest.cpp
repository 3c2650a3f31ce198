/*
 * Checks how speed, flow and Z offset change the lines of a print file on their way to the board.
 * The rewriter carries state from line to line: the feed, the axis positions, the extruder as the
 * file and as the board count it, and the relative modes. The order of the steps in a case
 * therefore matters. One test runs a table of lines, the others read the remembered state after
 * rewrite() and follow().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "serial/MoveRewriter.h"

namespace {

// The adjustment belongs to the step, so a case can change it in the middle of a job.
struct Step {
    PrintingAdjust adjust;
    std::string in;
    std::string out;
};

struct Case {
    const char* name;
    std::vector<Step> steps;  // through one rewriter, in order
};

// The values are, in order, speed in percent, Z offset in hundredths of a millimetre and flow in
// percent.
constexpr PrintingAdjust kNone{100, 0, 100};
// Halves F and nothing else: 1234.5678 gives 617.284 after rounding to six digits. A line without
// F stays as it is, and so does the F100 in the text of an M117.
constexpr PrintingAdjust kSpeed50{50, 0, 100};
// Flow scales the distance from the last E, not the E value. After E10 at 100 percent, E11 at 110
// gives 10 + 1.1 = 11.1, and E12 back at 100 gives 12.1. Scaling the value itself would make the
// extruder jump at every change.
constexpr PrintingAdjust kFlow110{100, 0, 110};
// 15 adds 0.15, so Z0.3 becomes Z0.45. A G1 without Z gets the raised Z appended once the file has
// placed Z; a G0 does not. Relative moves are left alone, as the offset would add up with each
// one: 0.45 and a step of 5 give 5.45.
constexpr PrintingAdjust kZ15{100, 15, 100};

TEST(MoveRewriter, RewritesTheTableOfLines) {
    // In the relative case the board's extruder ends at 0.55 + 0.5 - 2.2 = -1.15 while the file's
    // is at -1, so the absolute E2 adds 3 x 1.1 and becomes E2.15. In the overflow case a line
    // that goes out as written must leave the state alone: the E1 after E1e309 still gives E1.1,
    // and no Z is appended after Z1e39.
    const std::vector<Case> cases = {
        {"no adjustment leaves every byte",
         {{kNone, "G1 X10.000 Y20.000 E1.00000 F1800.000", "G1 X10.000 Y20.000 E1.00000 F1800.000"},
          {kNone, "G1  X1\tY2", "G1  X1\tY2"},
          {kNone, "G92 E0.0", "G92 E0.0"}}},
        {"speed scales the feed word only",
         {{kSpeed50, "G1 F1200 X10 Y10", "G1 F600 X10 Y10"},
          {kSpeed50, "G1 X20 Y20", "G1 X20 Y20"},
          {kSpeed50, "G1 F1200.000 X10", "G1 F600 X10"},
          {{90, 0, 100}, "G1 F1234.000", "G1 F1110.6"},
          {kSpeed50, "G1 F1234.5678 X1", "G1 F617.284 X1"},
          {kSpeed50, "N15 G1 X10 F1200", "N15 G1 X10 F600"},
          {kSpeed50, "G1X10F1200", "G1X10F600"},
          {kSpeed50, "M117 F100", "M117 F100"}}},
        {"flow scales absolute extrusion",
         {{kFlow110, "G1 X10 E1.23456", "G1 X10 E1.35802"},
          {kFlow110, "G92 E0", "G92 E0"},
          {kFlow110, "G92 E12.5", "G92 E13.75"},
          {kFlow110, "G1 X1 E13.5", "G1 X1 E14.85"}}},
        {"a change of flow continues from where the extruder is",
         {{kNone, "G1 X1 E10", "G1 X1 E10"},
          {kFlow110, "G1 X2 E11", "G1 X2 E11.1"},
          {kNone, "G1 X3 E12", "G1 X3 E12.1"},
          {kNone, "G92 E0", "G92 E0"},
          {kNone, "G1 X4 E1", "G1 X4 E1"}}},
        {"flow scales each relative step",
         {{kFlow110, "M83", "M83"},
          {kFlow110, "G1 X1 E0.5", "G1 X1 E0.55"},
          {kNone, "G1 X2 E0.5", "G1 X2 E0.5"},
          {kFlow110, "G91", "G91"},
          {kFlow110, "G1 X1 E-2", "G1 X1 E-2.2"},
          {kFlow110, "G90", "G90"},
          {kFlow110, "G1 X1 E2", "G1 X1 E2.15"}}},
        {"the Z offset raises absolute Z",
         {{kZ15, "G1 Z0.3 F3000", "G1 Z0.45 F3000"},
          {kZ15, "G1 X10 Y10", "G1 X10 Y10 Z0.45"},
          {kZ15, "G1 Z1.0", "G1 Z1.15"},
          {kZ15, "G0 X5 Y5", "G0 X5 Y5"},
          {kZ15, "G0 Z2 X1", "G0 Z2.15 X1"},
          {kZ15, "G28", "G28"},
          {kZ15, "G10", "G10"}}},
        {"relative moves keep their Z",
         {{kZ15, "G1 Z0.3", "G1 Z0.45"},
          {kZ15, "G91", "G91"},
          {kZ15, "G1 Z5", "G1 Z5"},
          {kZ15, "G1 X10", "G1 X10"},
          {kZ15, "G90", "G90"},
          {kZ15, "G1 X1", "G1 X1 Z5.45"}}},
        {"no Z is added before the file placed Z, nor after homing",
         {{kZ15, "G1 X10 Y10", "G1 X10 Y10"},
          {kZ15, "G1 Z0.3", "G1 Z0.45"},
          {kZ15, "G28 Z", "G28 Z"},
          {kZ15, "G1 X1", "G1 X1"}}},
        {"a value single precision cannot hold goes out as written; later lines are unharmed",
         {{kFlow110, "G1 X1 E1e309", "G1 X1 E1e309"},
          {kFlow110, "G1 X2 E1", "G1 X2 E1.1"},
          {kFlow110, "G1 X3 E1e300", "G1 X3 E1e300"},
          {kFlow110, "G92 E0", "G92 E0"},
          {kFlow110, "G1 X4 E1", "G1 X4 E1.1"},
          {{999, 0, 100}, "G1 F1e38", "G1 F1e38"},
          {{999, 0, 100}, "G1 F1200 X1", "G1 F11988 X1"},
          {kZ15, "G1 Z1e39", "G1 Z1e39"},
          {kZ15, "G1 X1", "G1 X1"},
          {kZ15, "G1 Z0.3", "G1 Z0.45"}}},
        // A frame carries 253 characters: the offset reaches a line of the file's full length.
        {"a Z is added also past the file's line length",
         {{kZ15, "G1 Z0.3", "G1 Z0.45"},
          {kZ15, "G1 X123.456 Y123.456 E12345.67890 F1800.000000",
           "G1 X123.456 Y123.456 E12345.67890 F1800.000000 Z0.45"},
          {kZ15, "G1 X1.456 Y12.456 E1.67890 F1800", "G1 X1.456 Y12.456 E1.67890 F1800 Z0.45"}}},
    };
    for (const Case& c : cases) {
        // A new rewriter for each case, because state left by the previous one would change the
        // results.
        MoveRewriter rewriter;
        for (const Step& step : c.steps)
            EXPECT_EQ(rewriter.rewrite(step.in, step.adjust), step.out) << c.name;
    }
}

TEST(MoveRewriter, RemembersTheFeedTheFileZAndTheExtruder) {
    MoveRewriter m;
    EXPECT_EQ(m.lastF(), 300);
    m.rewrite("G1 F1200 X10 Y10", kSpeed50);
    // The remembered feed is the scaled one, 1200 x 0.5, not the one in the file.
    EXPECT_EQ(m.lastF(), 600);
    m.rewrite("G1 Z0.3", kZ15);
    EXPECT_DOUBLE_EQ(m.fileZ().value, 0.3);
    // The file's Z and the board's Z are kept apart: 0.3 as written, 0.45 with the offset.
    EXPECT_EQ(m.boardZ().text, "0.45");
    m.rewrite("G1 X5 E1.23456", kFlow110);
    EXPECT_DOUBLE_EQ(m.fileE(), 1.23456);
    // The line carries 1.35802, but the state keeps 1.358016, so rounding does not add up over a
    // long print.
    EXPECT_NEAR(m.boardE(), 1.358016, 1e-9);
    EXPECT_EQ(m.x().text, "5");
    // The last line had no Y, so the 10 of the first line still holds.
    EXPECT_EQ(m.y().text, "10");
    m.reset();
    EXPECT_FALSE(m.x().known);
    EXPECT_EQ(m.boardE(), 0);
}

TEST(MoveRewriter, FollowsSkippedLinesWithoutAdjusting) {
    MoveRewriter m;
    for (const char* line : {"G90", "G1 Z0.3 F7800", "G0 X10 Y20", "G1 X11 E5.5 F1800", "M83", "G1 E-1"})
        m.follow(line);
    EXPECT_EQ(m.x().text, "11");
    EXPECT_EQ(m.y().text, "20");
    EXPECT_EQ(m.fileZ().text, "0.3");
    EXPECT_EQ(m.lastF(), 1800);
    // follow() obeys the modes too: after M83 the E-1 is a step, 5.5 - 1 = 4.5, and not a
    // position.
    EXPECT_DOUBLE_EQ(m.fileE(), 4.5);
    EXPECT_TRUE(m.relativeExtrusion());
    EXPECT_FALSE(m.relativeMoves());
}

}  // namespace
