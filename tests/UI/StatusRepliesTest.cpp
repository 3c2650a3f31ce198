/*
 * Feeds fixed answer texts to three parsers: temperatures, end-stop text and E position. The first
 * two report success as a bool and must leave the caller's value untouched on failure, while the
 * third has no such flag and yields 0.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UI/StatusReplies.h"

namespace {

struct TemperatureCase {
    const char* reply;
    bool parsed;
    Temperatures expected;
};

class TemperatureReplyTest : public testing::TestWithParam<TemperatureCase> {};

TEST_P(TemperatureReplyTest, ReadsTheFourFieldsOrKeepsTheLastValues) {
    const TemperatureCase& c = GetParam();
    // Four different non-zero values, so that a partly written or swapped field shows up after a
    // refused reply.
    Temperatures t{11, 22, 33, 44};
    EXPECT_EQ(parseTemperatureReply(c.reply, t), c.parsed);
    const Temperatures expected = c.parsed ? c.expected : Temperatures{11, 22, 33, 44};
    EXPECT_EQ(t.nozzle, expected.nozzle);
    EXPECT_EQ(t.nozzleTarget, expected.nozzleTarget);
    EXPECT_EQ(t.platform, expected.platform);
    EXPECT_EQ(t.platformTarget, expected.platformTarget);
}

// The third reply shows two rules: a target of -5 is read as 0, and the closing newline may be
// missing. Tests are named by index because test names cannot hold the characters of the replies.
INSTANTIATE_TEST_SUITE_P(
    Replies, TemperatureReplyTest,
    testing::Values(TemperatureCase{"T0:25 /0 B:24 /0\n", true, {25, 0, 24, 0}},
                    TemperatureCase{"T0:205 /210 B:58 /60\n", true, {205, 210, 58, 60}},
                    TemperatureCase{"T0:30 /-5 B:20 /0", true, {30, 0, 20, 0}},
                    // The link's failure texts and answers without the fields publish nothing.
                    TemperatureCase{"send failed.", false, {}},
                    TemperatureCase{"read data failed,please retry\n", false, {}},
                    TemperatureCase{"m_gpio_mutex timeout", false, {}}, TemperatureCase{"", false, {}},
                    TemperatureCase{"T0:25 /0", false, {}}, TemperatureCase{"T0:xx /0 B:24 /0", false, {}}),
    [](const testing::TestParamInfo<TemperatureCase>& info) { return "Case" + std::to_string(info.index); });

// The shortest accepted answer has 3 + 32 = 35 characters; with 34 the text stays as it was.
TEST(EndstopText, TakesThirtyTwoCharactersFromTheFourthOfALongEnoughAnswer) {
    const QString reply35 = "ok Endstop: X-max:0 Y-max:0 Z-max:0";
    ASSERT_EQ(reply35.size(), 35);
    QString text = "before";
    EXPECT_TRUE(endstopTextFromReply(reply35, text));
    EXPECT_EQ(text, reply35.mid(3, 32));

    text = "before";
    EXPECT_FALSE(endstopTextFromReply(reply35.left(34), text));
    EXPECT_EQ(text, "before");
    EXPECT_FALSE(endstopTextFromReply("send failed.", text));
    EXPECT_EQ(text, "before");
}

// Parts count from 0: ok, X, 10.00, Y, 5.00, Z, 0.30, A, 12.50 puts the value at index 8. The
// second answer has only five parts and gives 0.
TEST(EPosition, IsPartEightOfTheBlankAndColonSplit) {
    EXPECT_FLOAT_EQ(ePositionFromReply("ok X:10.00 Y:5.00 Z:0.30 A:12.50\n"), 12.5f);
    EXPECT_FLOAT_EQ(ePositionFromReply("ok X:10.00 Y:5.00"), 0.0f);
    EXPECT_FLOAT_EQ(ePositionFromReply("send failed."), 0.0f);
}

}  // namespace
