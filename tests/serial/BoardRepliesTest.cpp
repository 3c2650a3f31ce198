/*
 * Feeds literal reply lines to the parsers, well-formed ones as well as the link's failure texts,
 * cut lines and empty strings. Parsers that fill an output argument are checked twice: for what
 * they return, and for leaving the argument as it was when the reply is refused. The others must
 * answer a failed read with a value that cannot pass for a real one, or with the result their
 * callers are to assume.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "serial/BoardReplies.h"

namespace {

using namespace board;

// The expected temperatures hold for refused replies too: there they are the starting values.
struct TemperatureCase {
    const char* reply;
    bool parsed;
    Temperatures expected;
};

class TemperatureReplyTest : public testing::TestWithParam<TemperatureCase> {};

// Each case starts from the last temperatures 11, 22, 33, 44.
TEST_P(TemperatureReplyTest, ReadsEachFieldOnItsOwnOrKeepsTheLastValue) {
    const TemperatureCase& c = GetParam();
    // Four different values, so that a field kept, overwritten or stored in its neighbour's place
    // shows.
    Temperatures t{11, 22, 33, 44};
    EXPECT_EQ(parseTemperatureReply(c.reply, t), c.parsed);
    EXPECT_EQ(t.nozzle, c.expected.nozzle);
    EXPECT_EQ(t.nozzleTarget, c.expected.nozzleTarget);
    EXPECT_EQ(t.platform, c.expected.platform);
    EXPECT_EQ(t.platformTarget, c.expected.platformTarget);
}

// Must equal the values the test body starts from: a reply that is refused has to leave them all
// in place.
constexpr Temperatures kLast{11, 22, 33, 44};

// A negative target reads as 0. "T0:25 /0" still counts as parsed without its B part: 25 and 0 are
// taken, 33 and 44 stay.
INSTANTIATE_TEST_SUITE_P(
    Replies, TemperatureReplyTest,
    testing::Values(TemperatureCase{"T0:25 /0 B:24 /0\n", true, {25, 0, 24, 0}},
                    TemperatureCase{"T0:205 /210 B:58 /60\n", true, {205, 210, 58, 60}},
                    TemperatureCase{"T0:30 /-5 B:20 /0", true, {30, 0, 20, 0}},
                    // Decimals are whole degrees; one field that is no number spoils no other.
                    TemperatureCase{"T0:25.3 /0 B:24.9 /60.0\n", true, {25, 0, 24, 60}},
                    TemperatureCase{"T0:xx /0 B:24 /0", true, {11, 0, 24, 0}},
                    TemperatureCase{"T0:inf /210 B:nan /60", true, {11, 210, 33, 60}},
                    TemperatureCase{"T0:25 /0", true, {25, 0, 33, 44}},
                    // The link's failure texts and answers that are no temperature line publish
                    // nothing.
                    TemperatureCase{"send failed.", false, kLast},
                    TemperatureCase{"read data failed,please retry\n", false, kLast},
                    TemperatureCase{"m_gpio_mutex timeout", false, kLast}, TemperatureCase{"", false, kLast}),
    [](const testing::TestParamInfo<TemperatureCase>& info) { return "Case" + std::to_string(info.index); });

// The shortest accepted answer has 35 characters: 3 skipped and 32 taken.
TEST(EndstopText, TakesThirtyTwoCharactersFromTheFourthOfALongEnoughAnswer) {
    const QString reply35 = "ok Endstop: X-max:0 Y-max:0 Z-max:0";
    ASSERT_EQ(reply35.size(), 35);
    QString text = "before";
    EXPECT_TRUE(endstopTextFromReply(reply35, text));
    EXPECT_EQ(text, reply35.mid(3, 32));

    // With 34 characters the answer is one short: the call returns false and the text keeps its
    // old value.
    text = "before";
    EXPECT_FALSE(endstopTextFromReply(reply35.left(34), text));
    EXPECT_EQ(text, "before");
    EXPECT_FALSE(endstopTextFromReply("send failed.", text));
    EXPECT_EQ(text, "before");
}

// Split at blanks and colons, the first reply gives ok, X, 10.00, Y, 5.00, Z, 0.30, A, 12.50;
// counted from 0, part 8 is 12.50. A real 0.00 must stay distinct from no answer, hence the
// optional. 1e39 is a valid number but too large for a float, so it is refused like inf.
TEST(EPosition, IsPartEightOfTheBlankAndColonSplitAndNeverMadeUp) {
    EXPECT_EQ(ePositionFromReply("ok X:10.00 Y:5.00 Z:0.30 A:12.50\n"), 12.5f);
    EXPECT_EQ(ePositionFromReply("ok X:10.00 Y:5.00 Z:0.30 A:0.00\n"), 0.0f);
    // A failed query is no position 0: the counter would take it for a wrap of 1000 mm.
    for (const char* reply : {"ok X:10.00 Y:5.00", "send failed.", "read data failed,please retry\n",
                              "ok X:10.00 Y:5.00 Z:0.30 A:inf\n", "ok X:10.00 Y:5.00 Z:0.30 A:nan\n",
                              "ok X:10.00 Y:5.00 Z:0.30 A:1e39\n", "ok X:1 Y:2 Z:3 A:x\n", ""})
        EXPECT_EQ(ePositionFromReply(reply), std::nullopt) << reply;
}

TEST(MotionReply, OnlyASecondFieldFMeansEveryMoveEnded) {
    EXPECT_TRUE(motionFinished("ok F"));
    EXPECT_TRUE(motionFinished("ok F\r\n"));
    EXPECT_FALSE(motionFinished("ok T"));
    // Empty fields count: a doubled blank is no answer.
    EXPECT_FALSE(motionFinished("ok  F"));
    // Without a blank there is no second field at all.
    EXPECT_FALSE(motionFinished("okF"));
    EXPECT_FALSE(motionFinished("read data failed,please retry\n"));
    EXPECT_FALSE(motionFinished(""));
}

// "Fail" counts wherever it stands, even after an F, but its case matters: neither "ok fail" nor
// the link's "read data failed" means filament.
TEST(FilamentReply, ASecondWordTOrAFailMeansFilament) {
    EXPECT_TRUE(filamentPresent("ok T"));
    EXPECT_TRUE(filamentPresent("ok T\n"));
    EXPECT_TRUE(filamentPresent("Fail"));
    EXPECT_TRUE(filamentPresent("ok F Fail"));
    EXPECT_FALSE(filamentPresent("ok F"));
    EXPECT_FALSE(filamentPresent("ok fail"));
    EXPECT_FALSE(filamentPresent("read data failed,please retry\n"));
    EXPECT_FALSE(filamentPresent(""));
}

// There is no "Fail" rule here: a failed read means no probe.
TEST(ProbeAnswer, OnlyASecondWordTMeansAProbe) {
    EXPECT_TRUE(probeInAnswer("ok T"));
    EXPECT_TRUE(probeInAnswer("ok T\n"));
    EXPECT_FALSE(probeInAnswer("ok F"));
    EXPECT_FALSE(probeInAnswer("read data failed,please retry\n"));
    EXPECT_FALSE(probeInAnswer(""));
}

TEST(VersionReply, TheBoardVersionIsTheSecondFieldWithoutItsFirstTwoCharacters) {
    struct Case {
        const char* reply;
        const char* version;
    };
    // The two characters are cut without a look at what they are, so "send failed." yields
    // "iled.". A field of a single character comes back whole, a doubled blank makes the second
    // field empty, and a trailing blank or carriage return is not part of the version.
    const Case cases[] = {
        {"ok V:2.0.5", "2.0.5"},
        {"ok V:2.0.5 \r", "2.0.5"},
        {"ok  V:2.0.5", ""},
        {"okV:2.0.5", ""},
        {"ok V", "V"},
        {"ok V:", ""},
        {"send failed.", "iled."},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(boardVersion(c.reply), c.version) << c.reply;
}

}  // namespace
