/*
 * Checks the text of each reply form by building it directly and taking it apart with the helpers
 * of ReplyParsing.h. No simulator or tty is involved, so a failure here points at the format and
 * not at timing or transport. Several replies are read in more than one way, because their readers
 * pick fields by position, by label or by character.
 */
#include <gtest/gtest.h>

#include "simulator/Replies.h"
#include "tests/simulator/ReplyParsing.h"

namespace sim {
namespace {

using namespace sim::testing;

TEST(SimReplies, EveryReplyIsOneLineTheLinkAccepts) {
    for (const std::string& r :
         {freeSlotsReply(8), temperatureReply(25, 0, 25, 0), positionReply(1, 2, 3, 4),
          endStopReply(false, true, false), flagReply(true), versionReply(), garbageReply(), bareOkReply()}) {
        EXPECT_GT(r.size(), 2u) << r;  // the link wants more than two bytes ending in LF
        EXPECT_EQ(r.back(), '\n') << r;
        // The first line feed must also be the last character. An extra line would be left over
        // and taken for the answer to the next command.
        EXPECT_EQ(r.find('\n'), r.size() - 1) << r;
    }
}

TEST(SimReplies, FreeSlotsAreTheFirstNumber) {
    EXPECT_EQ(firstNumber(freeSlotsReply(7)), 7);
    // firstNumber gives -1 when there is no digit, so a real 0 stays distinct from a missing
    // number.
    EXPECT_EQ(firstNumber(freeSlotsReply(0)), 0);
    EXPECT_NE(freeSlotsReply(3).find("ok"), std::string::npos);
}

TEST(SimReplies, TemperatureLineReadsAsTheProgramReadsIt) {
    std::string r = temperatureReply(187, 200, 54, 60);
    EXPECT_EQ(r, "T0:187 /200 B:54 /60\n");
    EXPECT_EQ(r[0], 'T');
    // Takes the text between the first colon and the first blank, here the three characters from
    // index 3.
    EXPECT_EQ(r.substr(r.find(':') + 1, r.find(' ') - r.find(':') - 1), "187");
    // The slash is no separator in this reading, so the parts are T0, 187, /200, B, 54 and the bed
    // target is still joined to its slash.
    EXPECT_EQ(splitSkippingEmpty(r, " :")[4], "54");
    auto parts = splitSkippingEmpty(trimmed(r), " :/");
    EXPECT_EQ(parts[1], "187");
    EXPECT_EQ(parts[2], "200");
    EXPECT_EQ(parts[4], "54");
    EXPECT_EQ(parts[5], "60");
}

TEST(SimReplies, PositionLineReadsByPlaceAndByLabel) {
    std::string r = positionReply(-80, 5.5, 212, 3.25);
    auto parts = splitSkippingEmpty(trimmed(r), " :");
    // The labels take the odd places: ok, X, -80.00, Y, 5.50 and so on, which puts the values at
    // 2, 4, 6 and 8.
    EXPECT_EQ(parts[2], "-80.00");
    EXPECT_EQ(parts[4], "5.50");
    EXPECT_EQ(parts[6], "212.00");
    EXPECT_EQ(parts[8], "3.25");
    EXPECT_EQ(afterLabel(r, "X:"), "-80.00");
    EXPECT_EQ(afterLabel(r, "Y:"), "5.50");
    EXPECT_EQ(afterLabel(r, "Z:"), "212.00");
    // The slicer server passes on words 2 to 5 (counted from 1) and adds " B:0".
    auto words = splitAtBlanks(trimmed(r));
    EXPECT_EQ(words[1] + " " + words[2] + " " + words[3] + " " + words[4], "X:-80.00 Y:5.50 Z:212.00 A:3.25");
}

TEST(SimReplies, EndStopLineReadsAsHomingAndTheMainWindowReadIt) {
    std::string hit = endStopReply(true, false, true);
    EXPECT_EQ(blankField(hit, 2), "X-max:1");
    EXPECT_EQ(blankField(hit, 3), "Y-max:0");
    EXPECT_EQ(blankField(hit, 4), "Z-max:1");
    EXPECT_GT(hit.size(), 34u);
    // Dropping "ok " and the line end leaves exactly 32 characters.
    EXPECT_EQ(endStopReply(false, false, false).substr(3, 32), "Endstop: X-max:0 Y-max:0 Z-max:0");
}

TEST(SimReplies, FlagLinesCarryTheFlagWhereBothReadersLook) {
    EXPECT_EQ(flagReply(false)[3], 'F');
    EXPECT_EQ(blankField(flagReply(false), 1), "F");
    EXPECT_EQ(blankField(flagReply(true), 1), "T");
    // A reader that only looks for F at index 3 takes anything else as true.
    EXPECT_NE(flagReply(true)[3], 'F');
}

TEST(SimReplies, VersionIsTheSecondFieldWithoutItsFirstTwoCharacters) {
    // The field is "V:" followed by the version, so two characters are cut.
    EXPECT_EQ(blankField(versionReply(), 1).substr(2), kBoardVersion);
}

TEST(SimReplies, FaultRepliesCarryNothingUseful) {
    std::string g = garbageReply();
    // Each check below defeats one way of reading: no number, no temperature line, no ok, and no F
    // that would pass for idle.
    EXPECT_EQ(firstNumber(g), -1);
    EXPECT_NE(g[0], 'T');
    EXPECT_EQ(g.find("ok"), std::string::npos);
    EXPECT_NE(blankField(g, 1), "F");
    EXPECT_EQ(bareOkReply(), "ok\n");
}

}  // namespace
}  // namespace sim
