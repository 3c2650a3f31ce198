/*
 * Pins down the C-style helpers that clear a buffer, find a substring and cut a field out of a
 * printer reply. Tables of cases check the returned value together with the exact text printed on
 * stdout, so the wording of a message, trailing blanks included, is part of what is tested. Null
 * pointers and a too small destination have tests of their own.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "serial/TextHelpers.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

TEST(StrBuffClear, ZeroesTheTextAndReturnsItsLength) {
    // Five chars, four of text and the terminator, so the loop below also checks the NUL.
    char text[] = "ok 8";
    EXPECT_EQ(strBuffClear(text), 4);
    for (char c : text) EXPECT_EQ(c, '\0');
    EXPECT_EQ(strBuffClear(text), 0);
}

TEST(SeatStr, FindsTheOffsetOrSaysWhyNot) {
    struct Case {
        const char* src;
        const char* aim;
        int offset;
        std::string printed;
    } cases[] = {
        {"T0:25 /0 B:25 /0", "B:", 9, ""},
        {"ok 8", "ok", 0, ""},
        {"ok", "ok 8", -1, "Error : aim is too long.\n"},
        {"ok 8", "X", -1, "Error : no aim string.\n"},
        {nullptr, "X", -1, "Error parameter: NULL. \n"},
        {"ok", nullptr, -1, "Error parameter: NULL. \n"},
    };
    for (const Case& c : cases) {
        std::string src = c.src ? c.src : "";
        // Capture has to start before the call and be collected after it, since gtest holds one
        // stdout capture at a time.
        CaptureStdout();
        EXPECT_EQ(seatStr(c.src ? src.data() : nullptr, c.aim), c.offset) << src;
        EXPECT_EQ(GetCapturedStdout(), c.printed) << src;
    }
}

// An end marker before the start is skipped, but one overlapping the start refuses the call. In
// "xab b" the b at offset 2 belongs to "ab", and the b at offset 4 is not tried instead.
TEST(PickStrEndStr, CutsTheFieldBetweenTheMarkers) {
    struct Case {
        const char* src;
        const char* start;
        const char* end;
        const char* field;  // null: no field
        std::string printed;
    } cases[] = {
        {"T0:25 /0 B:25 /0", ":", " ", "25", ""},
        {"G1 X10 Y5", "X", " ", "10", ""},  // the blank before X does not count
        {"G1 X10 Y5 ", "Y", " ", "5", ""},
        {"G1 X Y5", "X", " ", "", ""},
        {"ok T:25", "T:", ":", nullptr, "Error parameter: use error. \n"},  // end inside start
        {"G1 X10", "Y", " ", nullptr, "Error input: no contains. \n"},
        {"G1X10", "X", " ", nullptr, "Error input: no contains. \n"},
        {"a", "a", "a", nullptr, "Error paramenter: too long. \n"},
        {"xab b", "ab", "b", nullptr, "Error parameter: use error. \n"},  // first end inside start
        {"G1 X10", "X", " ", nullptr, "Error parameter: use error. \n"},  // no end after start
    };
    for (const Case& c : cases) {
        std::string src = c.src;
        char dst[16] = {};
        // A known text in dst shows that a refused call leaves the buffer as it was.
        std::strcpy(dst, "keep");
        CaptureStdout();
        char* result = pickStrEndStr(src.data(), c.start, c.end, dst, sizeof dst);
        EXPECT_EQ(GetCapturedStdout(), c.printed) << src;
        if (c.field) {
            EXPECT_EQ(result, dst) << src;
            EXPECT_STREQ(dst, c.field) << src;
        } else {
            EXPECT_EQ(result, nullptr) << src;
            EXPECT_STREQ(dst, "keep") << src;
        }
    }
}

TEST(PickStrEndStr, NullArgumentsAreRefused) {
    char src[] = "T0:25 /0";
    char dst[8] = {};
    CaptureStdout();
    EXPECT_EQ(pickStrEndStr(nullptr, ":", " ", dst, sizeof dst), nullptr);
    EXPECT_EQ(pickStrEndStr(src, nullptr, " ", dst, sizeof dst), nullptr);
    EXPECT_EQ(pickStrEndStr(src, ":", nullptr, dst, sizeof dst), nullptr);
    EXPECT_EQ(pickStrEndStr(src, ":", " ", nullptr, sizeof dst), nullptr);
    std::string printed;
    for (int i = 0; i < 4; ++i) printed += "Error parameter: NULL. \n";
    EXPECT_EQ(GetCapturedStdout(), printed);
}

TEST(PickStrEndStr, AFieldLongerThanTheRoomIsCutAndEndsInNul) {
    char src[] = "X123456789 ";
    // Room for four characters and the NUL. The 'z' filling ensures that the terminator found was
    // written by the call.
    char dst[5];
    std::memset(dst, 'z', sizeof dst);
    EXPECT_EQ(pickStrEndStr(src, "X", " ", dst, sizeof dst), dst);
    EXPECT_STREQ(dst, "1234");
}

}  // namespace
