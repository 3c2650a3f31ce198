/*
 * Checks the helpers that take a G-code line apart and put it together again. They build on each
 * other: a comment is cut off, the rest is split into words with numbers, and an edit replaces the
 * text of words found that way. Most cases sit at a border, such as a letter without a number,
 * words without blanks or a line without a command.
 */
#include <gtest/gtest.h>

#include <string>

#include "serial/GcodeLine.h"

namespace {

using namespace gcode;

TEST(GcodeNumberFormat, IsPrintfGeneralWithSixDigits) {
    struct Case {
        double value;
        // Six significant digits, no trailing zeros, and an exponent for very large or small
        // values: 123456.7 becomes 123457. The float sum is not exactly 0.45, but its error lies
        // beyond the sixth digit.
        const char* text;
    } cases[] = {{1200, "1200"},      {0.45, "0.45"}, {1.358016, "1.35802"},
                 {1.5e6, "1.5e+06"},  {0, "0"},       {-2.5, "-2.5"},
                 {1e-5, "1e-05"},     {212.0, "212"}, {float(0.15f + 0.3f), "0.45"},
                 {123456.7, "123457"}};
    for (const Case& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

TEST(GcodeCommand, DropsTheCommentAndTheBlanksAround) {
    struct Case {
        const char* line;
        const char* command;
        bool hadComment;
    } cases[] = {
        {"G1 X10 Y10 ; travel", "G1 X10 Y10", true},
        {"; only a comment", "", true},
        {"   ;", "", true},
        {"  M104 S200\r", "M104 S200", false},
        {"", "", false},
        {"\t", "", false},
        {"G28;home", "G28", true},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of what is expected, so the check fails if the function leaves
        // the flag unwritten.
        bool hadComment = !c.hadComment;
        EXPECT_EQ(commandOf(c.line, &hadComment), c.command) << c.line;
        EXPECT_EQ(hadComment, c.hadComment) << c.line;
    }
}

TEST(GcodeTextAfter, ReadsUpToTheNextBlank) {
    EXPECT_EQ(textAfter("G1 X10 F1200", "F").value(), "1200");
    EXPECT_EQ(textAfter("G1 X10 F1200", "X").value(), "10");
    EXPECT_EQ(textAfter("N15 G1 X5", "G").value(), "1");
    // A letter without a number gives an empty text, a missing letter gives no value at all;
    // callers have to tell the two apart.
    EXPECT_EQ(textAfter("G1 X Y5", "X").value(), "");
    EXPECT_FALSE(textAfter("G1 X10", "E").has_value());
    EXPECT_EQ(textAfter("ok X:48.00 Y:58.00 Z:2.40", "Z:").value(), "2.40");
}

TEST(GcodeLineWords, FindsLettersWithTheirNumbers) {
    const Line line("N15 G1 X-10.5 Y.5 E1.23456 F1200");
    ASSERT_NE(line.command(), nullptr);
    EXPECT_TRUE(line.isG(1));
    EXPECT_FALSE(line.isG(0));
    ASSERT_NE(line.find('X'), nullptr);
    EXPECT_EQ(line.find('X')->value, -10.5);
    EXPECT_EQ(line.valueText(*line.find('X')), "-10.5");
    EXPECT_EQ(line.find('Y')->value, 0.5);
    EXPECT_EQ(line.valueText(*line.find('E')), "1.23456");
    EXPECT_EQ(line.find('Z'), nullptr);
    EXPECT_EQ(line.find('N'), nullptr) << "the line number lies before the command";
}

// An upper-case E starts a new word and a lower-case e belongs to the number. Read as an exponent,
// the E in Y20E5 would make Y 2000000 and lose the extrusion.
TEST(GcodeLineWords, ReadWordsWithoutBlanksAndKeepUpperCaseEApart) {
    const Line packed("G1X10Y20E5F1800");
    EXPECT_EQ(packed.find('X')->value, 10);
    EXPECT_EQ(packed.find('E')->value, 5);
    EXPECT_EQ(packed.find('F')->value, 1800);
    const Line formatted("G1 F1.5e+06 X1");
    EXPECT_EQ(formatted.find('F')->value, 1.5e6);
    EXPECT_EQ(formatted.find('X')->value, 1);
}

TEST(GcodeLineWords, CommandsAreWholeNumbers) {
    EXPECT_TRUE(Line("G92 E0").isG(92));
    EXPECT_FALSE(Line("G1.5 X1").isG(1));
    EXPECT_FALSE(Line("G10").isG(1));
    EXPECT_TRUE(Line("M104 S200 T0").isM(104));
    EXPECT_EQ(Line("T0").command()->letter, 'T');
    // A line without a command gives a null pointer, so command() has to be tested before it is
    // used.
    EXPECT_EQ(Line("; nothing").command(), nullptr);
    EXPECT_EQ(Line("M117 HELLO").find('X'), nullptr);
}

TEST(GcodeEdit, ReplacesValuesAndKeepsEveryOtherByte) {
    const Line line("G1  X10.000\tF1200 E2");
    Edit edit(line.text());
    // F is replaced before X although it stands later in the line. Positions refer to the original
    // text, so shortening 10.000 to 9 does not shift the other edit, and the tab and the double
    // blank survive.
    edit.replace(*line.find('F'), "600");
    edit.replace(*line.find('X'), "9");
    edit.append(" Z0.45");
    EXPECT_EQ(edit.result(), "G1  X9\tF600 E2 Z0.45");
    EXPECT_EQ(edit.size(), edit.result().size());
}

}  // namespace
