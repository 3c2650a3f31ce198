/*
 * Feeds literal network lists to parseSavedNetworks and checks the id, name and flags of each
 * entry, then checks the two name decoders by themselves. The lists vary what makes a name hard to
 * find: header lines, names equal to or ending in the "any" of the next column, blanks in place of
 * tabs, and escapes. The decoders are run against the fakes' encoders, so both sides must agree on
 * every byte from 1 to 255.
 */
#include <gtest/gtest.h>

#include "tests/support/fakewifi/World.h"
#include "tools/ByteText.h"
#include "wifi/EscapedText.h"
#include "wifi/SavedNetworks.h"

using namespace WIFINAMESPACE;

TEST(SavedNetworks, ReadsIdNameAndFlagsAndSkipsTheHeaders) {
    const QList<wifi_ap_t> saved = parseSavedNetworks(
        "Selected interface 'wlan0'\n"
        "network id / ssid / bssid / flags\n"
        "0\tOffice\tany\t[CURRENT]\n"
        "1\tCompany\tany\t\n"
        "\n"
        "12\tDisabled one\tany\t[DISABLED]\n");
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved[0].networkId, 0);
    EXPECT_EQ(saved[0].ssid, "Office");
    EXPECT_EQ(saved[0].flags, "[CURRENT]");
    EXPECT_EQ(saved[1].networkId, 1);
    EXPECT_EQ(saved[1].ssid, "Company");
    EXPECT_EQ(saved[1].flags, "");
    EXPECT_EQ(saved[2].networkId, 12);
    EXPECT_EQ(saved[2].ssid, "Disabled one");
    EXPECT_EQ(saved[2].flags, "[DISABLED]");
}

// "any" is also the usual text of the bssid column, so a search for its first occurrence would cut
// Germany down to "Germ".
TEST(SavedNetworks, NamesHoldingAnyAndFixedAccessPoints) {
    const QList<wifi_ap_t> saved = parseSavedNetworks(
        "0\tGermany\tany\t[CURRENT]\n"
        "1\tany\tany\t\n"
        "2\tPinned\t02:00:00:00:00:01\t[DISABLED]\n"
        "3 Blank Separated any [CURRENT]\n");
    ASSERT_EQ(saved.size(), 4);
    EXPECT_EQ(saved[0].ssid, "Germany");
    EXPECT_EQ(saved[1].ssid, "any");
    EXPECT_EQ(saved[2].ssid, "Pinned");
    EXPECT_EQ(saved[2].flags, "[DISABLED]");
    EXPECT_EQ(saved[3].ssid, "Blank Separated");
    EXPECT_EQ(saved[3].flags, "[CURRENT]");
}

TEST(SavedNetworks, EscapedNamesAreDecoded) {
    const QList<wifi_ap_t> saved = parseSavedNetworks(
        "0\tCaf\\xc3\\xa9\tany\t\n1\tsay "
        "\\\"hi\\\"\tany\t\n2\tback\\\\slash\\ttab\tany\t\n3\tCaf\\xe9\tany\t\n");
    ASSERT_EQ(saved.size(), 4);
    EXPECT_EQ(saved[3].ssid, tools::bytesAsUtf8("Caf\xE9"));  // no UTF-8: carried
    EXPECT_EQ(saved[0].ssid, "Caf\xC3\xA9");
    EXPECT_EQ(saved[1].ssid, "say \"hi\"");
    EXPECT_EQ(saved[2].ssid, "back\\slash\ttab");
}

TEST(EscapedText, DecodesWhatTheToolsEncode) {
    // The fakes encode as the real tools do; every byte must come back.
    std::string all;
    // Zero is left out; every other byte value occurs once.
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    // Text that already looks like an escape, whole, malformed or cut off, has to be encoded so
    // that decoding gives the same characters back.
    all += "\\x41 \\xZZ \\";
    EXPECT_EQ(decodeWpaCliName(fakewifi::wpaCliEscape(all)), all);
    EXPECT_EQ(decodeIwlistName(fakewifi::iwlistEscape(all)), all);
    // iwlist escapes nothing but bytes: its other backslashes are plain.
    EXPECT_EQ(decodeIwlistName("a\\nb\\x4"), "a\\nb\\x4");
    // \n and \e become a newline and the escape byte, octal 033, while the unknown \q keeps its
    // backslash.
    EXPECT_EQ(decodeWpaCliName("a\\nb\\e\\q"), "a\nb\033\\q");
}
