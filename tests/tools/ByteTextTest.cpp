#include <gtest/gtest.h>

#include <QString>
#include <random>
#include <string>

#include "tools/ByteText.h"

using tools::bytesAsUtf8;
using tools::bytesFromUtf8;

namespace {

// What a strict reader takes for UTF-8: no stray byte, overlong form, surrogate or code point
// above U+10FFFF.
bool isValidUtf8(const std::string& s) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    for (size_t i = 0; i < s.size();) {
        const unsigned char lead = byte(i);
        size_t length = lead < 0x80   ? 1
                        : lead < 0xC2 ? 0
                        : lead < 0xE0 ? 2
                        : lead < 0xF0 ? 3
                        : lead < 0xF5 ? 4
                                      : 0;
        if (length == 0 || i + length > s.size()) return false;
        unsigned codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return false;
            codePoint = codePoint << 6 | (byte(i + k) & 0x3F);
        }
        const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

}  // namespace

TEST(ByteText, ValidUtf8PassesUnchanged) {
    const std::string cases[] = {
        "",
        "/media/cube.gcode",
        "/media/caf\xC3\xA9 \xE6\x89\x93\xE5\x8D\xB0.gx",  // é, two CJK characters
        "smile \xF0\x9F\x98\x80",                          // U+1F600, four bytes
        std::string("nul\0inside", 10),                    // NUL and control characters are UTF-8
        "\xEF\x9D\xBF \xEF\xA0\x80",                       // U+F77F and U+F800, next to the carriers
        "\xED\x9F\xBF \xEE\x80\x80 \xF4\x8F\xBF\xBF",      // U+D7FF, U+E000, U+10FFFF
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(bytesAsUtf8(text), text);
        EXPECT_EQ(bytesFromUtf8(text), text);
    }
}

TEST(ByteText, EverythingElseComesBackAsTheSameBytes) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Latin-1 name from a FAT disk", "/media/caf\xE9 cr\xE8me.gcode"},
        {"lone continuation byte", "a\x80z"},
        {"cut sequence at the end", "abc\xE6\x89"},
        {"overlong slash", "\xC0\xAF"},
        {"overlong three bytes", "\xE0\x80\xAF"},
        {"surrogate", "\xED\xA0\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80"},
        {"no lead at all", "\xF8\x88\x80\x80\x80\xFF\xFE"},
        {"a carrier the text held already", "x\xEF\x9F\xA9y"},
        {"a carrier's bytes cut short", "\xEF\x9E"},
        {"Latin-1 beside UTF-8", "\xE9\xC3\xA9\xE9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string carried = bytesAsUtf8(c.bytes);
        EXPECT_TRUE(isValidUtf8(carried));
        EXPECT_EQ(bytesFromUtf8(carried), c.bytes);
    }
    // Each stray byte is one carrier: the Latin-1 é is U+F7E9.
    EXPECT_EQ(bytesAsUtf8("caf\xE9"), "caf\xEF\x9F\xA9");
}

TEST(ByteText, RandomBytesComeBack) {
    std::mt19937 random(8);
    // Mostly the bytes that start or continue sequences, where the edge cases lie.
    std::uniform_int_distribution<int> length(0, 24), byte(0, 255), kind(0, 3);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        for (int i = length(random); i > 0; --i)
            bytes += static_cast<char>(kind(random) == 0 ? 'a' + byte(random) % 26 : 0x80 | byte(random));
        const std::string carried = bytesAsUtf8(bytes);
        ASSERT_TRUE(isValidUtf8(carried)) << round;
        ASSERT_EQ(bytesFromUtf8(carried), bytes) << round;
    }
}

// Qt's UTF-8 codec turns a stray byte into U+FFFD; carried, a file name survives a QString.
TEST(ByteText, AFileNameCarriedThroughAQStringComesBack) {
    const std::string name = "/media/caf\xE9 \xC3\xA9t\xE9.gcode";
    const QString shown = QString::fromStdString(bytesAsUtf8(name));
    EXPECT_EQ(bytesFromUtf8(shown.toStdString()), name);
    EXPECT_FALSE(shown.contains(QChar(0xFFFD)));
}

TEST(ByteText, CarriedBytesReadAsLatin1AndTheRestAsItIs) {
    EXPECT_EQ(tools::carriedBytesAsLatin1(bytesAsUtf8("Caf\xE9")), "Caf\xC3\xA9");
    EXPECT_EQ(tools::carriedBytesAsLatin1(bytesAsUtf8("Caf\xC3\xA9 \xFF")), "Caf\xC3\xA9 \xC3\xBF");
    EXPECT_EQ(tools::carriedBytesAsLatin1("plain"), "plain");
}
