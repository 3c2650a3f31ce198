#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fakewifi/Tools.h"
#include "tools/ByteText.h"
#include "wifi/ScanParser.h"

using namespace WIFINAMESPACE;

namespace {

// One iwlist cell; the lines after the address are given as they are printed.
std::string cell(int number, const std::vector<std::string>& lines) {
    // Numbers below 10 get a leading zero, as in "Cell 01". The address ends in the last digit
    // only, so cell 10 would end in 00.
    std::string text = "          Cell " + std::string(number < 10 ? "0" : "") + std::to_string(number) +
                       " - Address: 02:00:00:00:00:0" + std::to_string(number % 10) + "\n";
    for (const std::string& line : lines) text += "                    " + line + "\n";
    return text;
}

std::string scan(const std::vector<std::string>& cells) {
    std::string text = "wlan0     Scan completed :\n";
    for (const std::string& c : cells) text += c;
    return text + "\n";
}

struct Found {
    std::string ssid;
    int dbm;
    std::string auth;
};

// Keeps just the three fields that the tests compare.
std::vector<Found> found(const std::string& output) {
    std::vector<Found> out;
    for (const wifi_ap_t& ap : parseScan(output)) out.push_back({ap.ssid, ap.signalDbm, ap.authSuite});
    return out;
}

void expectFound(const std::string& output, const std::vector<Found>& expected) {
    const std::vector<Found> got = found(output);
    // The sizes must agree before the loop indexes both lists. ASSERT leaves only this helper, not
    // the calling test.
    ASSERT_EQ(got.size(), expected.size()) << output;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].ssid, expected[i].ssid) << "entry " << i;
        EXPECT_EQ(got[i].dbm, expected[i].dbm) << "entry " << i;
        EXPECT_EQ(got[i].auth, expected[i].auth) << "entry " << i;
    }
}

// The name is put between the quotes unchanged, so escapes are written as iwlist prints them: a
// doubled backslash in the source is one in the output.
std::string named(int n, const std::string& ssid, int dbm) {
    return cell(n, {"Quality=40/70  Signal level=" + std::to_string(dbm) + " dBm", "ESSID:\"" + ssid + "\""});
}

}  // namespace

// A and C share -50 and must stay in scan order, which a sort that is not stable would not
// promise.
TEST(ScanParser, StrongestFirstAndEqualLevelsKeepScanOrder) {
    expectFound(scan({named(1, "A", -50), named(2, "B", -70), named(3, "C", -50)}),
                {{"A", -50, "none"}, {"C", -50, "none"}, {"B", -70, "none"}});
}

// Home is seen at -60 and then at -40. The later, stronger cell wins, and the entry moves ahead of
// Office at -50.
TEST(ScanParser, ADuplicateNameKeepsItsStrongestCell) {
    expectFound(scan({named(1, "Office", -50), named(2, "Home", -60), named(3, "Home", -40)}),
                {{"Home", -40, "none"}, {"Office", -50, "none"}});
}

TEST(ScanParser, CellsWithoutAUsableNameAreLeftOut) {
    expectFound(scan({
                    named(1, "   ", -40),                                // blanks only
                    cell(2, {"Signal level=-41 dBm"}),                   // no ESSID line
                    named(3, "", -42),                                   // hidden
                    named(4, "\\x00\\x00\\x00\\x00", -43),               // hidden, zero bytes
                    cell(5, {"Signal level=-44 dBm", "ESSID:off/any"}),  // unquoted
                    named(6, "Kept", -45),
                }),
                {{"Kept", -45, "none"}});
}

// The level -129 is weaker than any other in these tests, and kNoSignalDbm still has to sort below
// it. The cell is listed rather than dropped, because it has a name.
TEST(ScanParser, ACellWithoutASignalSortsAfterEveryMeasuredOne) {
    expectFound(scan({cell(1, {"ESSID:\"Quiet\""}), named(2, "Weak", -129)}),
                {{"Weak", -129, "none"}, {"Quiet", kNoSignalDbm, "none"}});
}

// 802.1X wins over PSK when a cell offers both, and the lower-case spelling is reported in the
// same form. An encrypted cell without a suites line is reported as "none".
TEST(ScanParser, AuthenticationFromTheSuitesLineOrAnyEapMention) {
    const std::string psk = "Authentication Suites (1) : PSK";
    expectFound(
        scan({
            cell(1, {"Signal level=-40 dBm", "ESSID:\"Psk\"", "IE: IEEE 802.11i/WPA2 Version 1", psk}),
            cell(2, {"Signal level=-41 dBm", "ESSID:\"Eap\"", "Authentication Suites (1) : 802.1x"}),
            cell(3, {"Signal level=-42 dBm", "ESSID:\"Both\"", "Authentication Suites (2) : PSK 802.1X"}),
            cell(4, {"Signal level=-43 dBm", "Encryption key:on", "ESSID:\"Wep\""}),
            // A name is no authentication.
            cell(5, {"Signal level=-44 dBm", "ESSID:\"802.1X lab\""}),
        }),
        {{"Psk", -40, "PSK"},
         {"Eap", -41, "802.1X"},
         {"Both", -42, "802.1X"},
         {"Wep", -43, "none"},
         {"802.1X lab", -44, "none"}});
}

// Decoding is done once. \x5C turns into a backslash, and the "xslash" after it must not be read
// as the start of another escape. A backslash without an x stays as it is.
TEST(ScanParser, EscapedNamesAreDecoded) {
    expectFound(
        scan({named(1, "Caf\\xC3\\xA9", -40), named(2, "back\\x5Cxslash", -41), named(3, "a\\b", -42)}),
        {{"Caf\xC3\xA9", -40, "none"}, {"back\\xslash", -41, "none"}, {"a\\b", -42, "none"}});
}

// E9 alone is not valid UTF-8, and a QString made from it directly would lose the byte. The
// carried form has to survive the trip to QString and back unchanged, since the name is held that
// way between scan and connect.
TEST(ScanParser, ANameThatIsNoUtf8SurvivesAQString) {
    const std::vector<Found> got = found(scan({named(1, "Caf\\xE9", -40)}));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].ssid, tools::bytesAsUtf8("Caf\xE9"));
    EXPECT_EQ(QString::fromStdString(got[0].ssid).toStdString(), got[0].ssid);
}

TEST(ScanParser, ReadsLineByLine) {
    expectFound(scan({
                    // "Cell 5" inside a name starts no cell.
                    named(1, "Lobby Cell 5 - Address", -40),
                    // A quote that is not closed on its line takes nothing from the next lines.
                    cell(2, {"Signal level=-41 dBm", "ESSID:\"Open", "Mode:Master \"x\""}),
                    // Quotes inside a name stay.
                    named(3, "say \"hi\"", -42),
                }),
                {{"Lobby Cell 5 - Address", -40, "none"}, {"say \"hi\"", -42, "none"}});
}

TEST(ScanParser, SignalForms) {
    struct Case {
        std::string line;
        int dbm;
    } cases[] = {
        {"Quality=70/70  Signal level=-45 dBm", -45},
        {"Quality:0/70  Signal level:-61 dBm", -61},  // values not updated print a colon
        {"Signal level=-45.6 dBm", -46},
        {"Quality=70/100  Signal level=70/100", -65},  // a relative level is a quality
        {"Signal level=100/100", -50},
        {"Signal level=0/100", -100},
        {"Signal level=", kNoSignalDbm},
        // Out of the range a signal can have (-130 to 0 dBm, 0 to 100 %): at its bound, also past
        // what a 32-bit long or int holds, never wrapped.
        {"Signal level=-40958629255 dBm", -130},
        {"Signal level=40958629255 dBm", 0},
        {"Signal level=-2147483649 dBm", -130},
        {"Signal level=2147483648 dBm", 0},
        {"Signal level=-121 dBm", -121},
        {"Signal level=-131 dBm", -130},
        {"Signal level=3 dBm", 0},
        {"Signal level=1e300 dBm", 0},
        {"Signal level=-inf dBm", -130},
        {"Signal level=nan dBm", kNoSignalDbm},
        {"Signal level=40958629255/100", -50},
        {"Signal level=-7/100", -100},
        {"Signal level=inf/inf", kNoSignalDbm},
    };
    for (const Case& c : cases) {
        const std::vector<Found> got = found(scan({cell(1, {c.line, "ESSID:\"N\""})}));
        ASSERT_EQ(got.size(), 1u) << c.line;
        EXPECT_EQ(got[0].dbm, c.dbm) << c.line;
    }
}

TEST(ScanParser, ALevelOutOfRangeSortsAtItsBound) {
    expectFound(scan({cell(1, {"Signal level=-40958629255 dBm", "ESSID:\"Far\""}), named(2, "Near", -50)}),
                {{"Near", -50, "none"}, {"Far", -130, "none"}});
}

// A name is read only inside a cell, so the ESSID line without a Cell line above it yields
// nothing. An empty result does not tell why it is empty; scanNotPossible picks out the one
// message that means the scan could not run.
TEST(ScanParser, TextBeforeTheFirstCellAndFailuresYieldNothing) {
    EXPECT_TRUE(parseScan("").empty());
    EXPECT_TRUE(parseScan("wlan0     No scan results\n\n").empty());
    EXPECT_TRUE(parseScan("wlan0 ESSID:\"NotACell\"\n").empty());
    EXPECT_TRUE(scanNotPossible("wlan0     Failed to read scan data : Scanning not possible\n"));
    EXPECT_FALSE(scanNotPossible("wlan0     Scan completed :\n"));
}

// This ties the parser to the tool the other tests run: if the fake's format and the parser drift
// apart, it shows here first and not as a failed connection.
TEST(ScanParser, ReadsWhatTheFakeWorldPrints) {
    // The fake scan tool of the tests and the run command: escapes, duplicates and hidden cells.
    expectFound(fakewifi::renderScan(fakewifi::defaultAccessPoints()), {{"PrinterLab", -48, "PSK"},
                                                                        {"Home", -55, "PSK"},
                                                                        {"Office Guest", -62, "none"},
                                                                        {"Caf\xC3\xA9 Corner", -70, "PSK"},
                                                                        {"Campus", -75, "802.1X"},
                                                                        {"Workshop", -97, "PSK"},
                                                                        {"Lobby Cell 5", -121, "none"}});
}
