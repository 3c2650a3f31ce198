// Reading one command out of one read, and the argument forms handed to the board or stored.
#include <gtest/gtest.h>

#include <QString>

#include "wifiDevice/CommandText.h"

// Makes GoogleTest print a QString as readable text when a comparison fails. It stays outside the
// unnamed namespace because argument-dependent lookup searches the global namespace, where QString
// is declared.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Whitespace before "~" is skipped and the digits are read as decimal, so "0105" is 105. The
// arguments begin right after the last digit, with their leading space and line end kept.
TEST(SlicerCommandText, ReadsTheLetterTheNumberAndEverythingAfterIt) {
    struct Case {
        const char* text;
        char letter;
        long number;
        const char* args;
    } cases[] = {
        {"~M105\r\n", 'M', 105, "\r\n"},
        {"  ~M105", 'M', 105, ""},
        {"\t\r\n~G1 X10 Y5 F3000\r\n", 'G', 1, " X10 Y5 F3000\r\n"},
        {"~M0105\r\n", 'M', 105, "\r\n"},
        // The rest of the read is the argument text, a second command included.
        {"~M105\r\n~M27\r\n", 'M', 105, "\r\n~M27\r\n"},
        {"~M1", 'M', 1, ""},
    };
    for (const Case& c : cases) {
        const auto command = slicer::parseCommand(c.text);
        // ASSERT, because the lines below dereference the result.
        ASSERT_TRUE(command) << c.text;
        EXPECT_EQ(command->letter, c.letter) << c.text;
        EXPECT_EQ(command->number, c.number) << c.text;
        EXPECT_EQ(command->args, QString(c.args)) << c.text;
    }
}

TEST(SlicerCommandText, TextThatDoesNotStartWithACommandIsNone) {
    for (const char* text : {"~m105", "M105", "~X1", "x~M105", "~M", "~ M105", "05\r\n", ""})
        EXPECT_FALSE(slicer::parseCommand(text)) << text;
}

TEST(SlicerCommandText, OneReadEndsAtItsFirstNul) {
    // The array has no terminator of its own. Its length covers all 10 bytes, yet the text ends
    // after the 5 before the NUL.
    const char bytes[] = {'~', 'M', '1', '0', '5', '\0', '~', 'M', '2', '7'};
    EXPECT_EQ(slicer::commandText(bytes, sizeof bytes), "~M105");
    EXPECT_EQ(slicer::commandText("~M610 Drucker \xC3\xBC", 18), QString::fromUtf8("~M610 Drucker \xC3\xBC"));
}

TEST(SlicerCommandText, AnswersHaveThePrefixTheBodyAndOk) {
    EXPECT_EQ(slicer::answer("G92"), "CMD G92 Received.\r\nok\r\n");
    EXPECT_EQ(slicer::answer("M601", "Control failed.\r\n"),
              "CMD M601 Received.\r\nControl failed.\r\nok\r\n");
    // 20 bytes for the first line, 17 for the body and 4 for "ok" with its line end.
    EXPECT_EQ(slicer::answer("M601", "Control failed.\r\n").size(), 41);
}

// "\r\n" is kept as a pair, while a lone "\n" or "\r" also ends the line: " S200\n\rG28" stops
// after "\n". Text without a line end is returned unchanged.
TEST(SlicerCommandText, ArgumentsReachTheBoardUpToTheirFirstLineEnd) {
    struct Case {
        const char* text;
        const char* line;
    } cases[] = {
        {" S200\r\n", " S200\r\n"},
        {" S200", " S200"},
        {" S200\r\nM104 S300\r\n", " S200\r\n"},
        {" S200\nG28\n", " S200\n"},
        {" S200\rG28", " S200\r"},
        {" S200\n\rG28", " S200\n"},
        {"\r\n", "\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(slicer::firstLine(c.text), QString(c.line)) << c.text;
}

// Tab, escape and delete are dropped but the printable "[2J" stays. The last row is 30 characters
// of three bytes each, so a limit counted in bytes must leave room for 90.
TEST(SlicerCommandText, APrinterNameIsOneTrimmedLineWithoutControlCharactersKeptWhole) {
    struct Case {
        QString args;
        std::string name;
    } cases[] = {
        {" My Printer\r\n", "My Printer"},
        {"", ""},
        {"  \r\n", ""},
        {" Lab\r\nMachine Type: fake\r\n", "Lab"},
        {" Lab\t1\x1b[2J\x7f\r\n", "Lab1[2J"},
        {QString(" ") + QString(94, 'a') + "\r\n", std::string(94, 'a')},
        {QString(30, QChar(0x4E2D)), QString(30, QChar(0x4E2D)).toUtf8().toStdString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slicer::printerNameFromArgument(c.args), c.name) << c.args.toStdString();
}

// Runs of spaces separate words like a single one, the leading "ok" is dropped, and a reply
// without further words gives an empty text.
TEST(SlicerCommandText, ThePositionIsWordsTwoToFiveOfTheBoardsReply) {
    EXPECT_EQ(slicer::positionWords("ok X:10.00 Y:5.00 Z:0.30 A:0.00"), "X:10.00 Y:5.00 Z:0.30 A:0.00");
    EXPECT_EQ(slicer::positionWords("ok X:1 Y:2 Z:3 A:4 B:5 C:6"), "X:1 Y:2 Z:3 A:4");
    EXPECT_EQ(slicer::positionWords("ok  X:1"), "X:1");
    EXPECT_EQ(slicer::positionWords("ok"), "");
    EXPECT_EQ(slicer::positionWords(""), "");
}

// The match is case-sensitive, and a missing argument means off.
TEST(SlicerCommandText, OnlyR255SwitchesTheLightOn) {
    EXPECT_EQ(slicer::lightCommand(" r255\r\n"), "M145");
    EXPECT_EQ(slicer::lightCommand(" r255 g0"), "M145");
    EXPECT_EQ(slicer::lightCommand(" r0\r\n"), "M144");
    EXPECT_EQ(slicer::lightCommand("\r\n"), "M144");
    EXPECT_EQ(slicer::lightCommand(" R255"), "M144");
}

}  // namespace
