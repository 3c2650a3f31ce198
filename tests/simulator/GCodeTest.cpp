/*
 * Checks that parseGCode reduces a line to a normalised command word and its letter parameters.
 */
#include <gtest/gtest.h>

#include "simulator/GCode.h"

namespace sim {
namespace {

TEST(SimGCode, ReadsWordAndParameters) {
    GCode code = parseGCode("G1 X10.5 Y-3 E0.25 F3000");
    EXPECT_EQ(code.word, "G1");
    EXPECT_DOUBLE_EQ(code.get('X'), 10.5);
    EXPECT_DOUBLE_EQ(code.get('Y'), -3);
    EXPECT_DOUBLE_EQ(code.get('E'), 0.25);
    EXPECT_DOUBLE_EQ(code.get('F'), 3000);
    EXPECT_FALSE(code.has('Z'));
}

// Leading zeros, lower case, line numbers, checksums and outer blanks all drop out of the word. A
// line with nothing but a line number gives an empty word.
TEST(SimGCode, NormalisesTheCommandWord) {
    struct Case {
        const char* line;
        const char* word;
    } cases[] = {
        {"G01 X1", "G1"},     {"g1 x1", "G1"}, {"N15 G1 X5", "G1"}, {"M104 S200 T0*71", "M104"},
        {"  M105  ", "M105"}, {"", ""},        {"N7", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(parseGCode(c.line).word, c.word) << c.line;
}

TEST(SimGCode, LetterWithoutNumberIsPresentAsZero) {
    // Since get returns 0 for a bare letter, has is what tells that the axis was named.
    GCode code = parseGCode("G28 X Y");
    EXPECT_TRUE(code.has('X'));
    EXPECT_TRUE(code.has('Y'));
    EXPECT_FALSE(code.has('Z'));
    EXPECT_DOUBLE_EQ(code.get('X'), 0);
}

TEST(SimGCode, ChecksumIsNotAParameter) {
    GCode code = parseGCode("N3 G1 X2 *95");
    EXPECT_DOUBLE_EQ(code.get('X'), 2);
    // Only X counts: neither N3 nor *95 becomes a parameter.
    EXPECT_EQ(code.params.size(), 1u);
}

}  // namespace
}  // namespace sim
