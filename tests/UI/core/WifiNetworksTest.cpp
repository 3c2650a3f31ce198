// How the Wi-Fi page reads a scan: signal bands, key management, icons, the current network
// first, the reordering after a success, and the pages of three rows.
#include <gtest/gtest.h>

#include <QStringList>

#include "UI/core/WifiNetworks.h"

namespace {

using namespace WIFINAMESPACE;
using namespace wifipage;

// A scan entry as the tests need it; protected with "PSK" unless told otherwise, which is why the
// icon cases without a third argument expect a lock.
wifi_ap_t ap(const std::string& ssid, int dbm, const std::string& auth = "PSK") {
    wifi_ap_t entry;
    entry.ssid = ssid;
    entry.signalDbm = dbm;
    entry.authSuite = auth;
    return entry;
}

// All entries get the same signal and the scan's current network is not set, so the names keep the
// given order and no network starts with the mark.
NetworkList listOf(const QStringList& names) {
    ScanResult scan;
    for (const QString& name : names) scan.networks.push_back(ap(name.toStdString(), -50));
    return networksOf(scan);
}

// "A" for a network, "A*" for the one that carries the connect text.
QStringList shown(const NetworkList& list) {
    QStringList names;
    for (const auto& info : list) names << info->ssid() + (info->connect() == kConnected ? "*" : "");
    return names;
}

// Each pair of neighbouring values straddles an edge, and the edge belongs to the stronger band:
// -121 is level 0 and -120 level 1, -96 is level 1 and -95 level 2, -71 is level 2 and -70 level
// 3.
TEST(WifiNetworks, TheSignalFallsIntoFourBands) {
    const struct {
        int dbm;
        WifiSignalLevel level;
    } cases[] = {{-130, SignalLevel0}, {-121, SignalLevel0}, {-120, SignalLevel1}, {-96, SignalLevel1},
                 {-95, SignalLevel2},  {-71, SignalLevel2},  {-70, SignalLevel3},  {-30, SignalLevel3}};
    for (const auto& c : cases) EXPECT_EQ(signalLevelFor(c.dbm), c.level) << c.dbm;
}

TEST(WifiNetworks, TheAuthenticationTextGivesLockAndKeyManagement) {
    const struct {
        const char* auth;
        WifiLockFlag lock;
        WI_FI_key_mgmt mgmt;
    } cases[] = {
        {"none", WifiUnlocked, KeyMgmtNone},
        {"PSK", WifiLocked, KeyMgmtWpa},
        {"WPA", WifiLocked, KeyMgmtWpa},
        {"WPA2", WifiLocked, KeyMgmtWpa2},
        {"mixed", WifiLocked, KeyMgmtMixed},
        {"802.1X", WifiLocked, KeyMgmtEap},
        // A protected network the page cannot name is joined with its password as a pre-shared
        // key, never written as an open network.
        {"PSK SAE", WifiLocked, KeyMgmtWpa},
    };
    for (const auto& c : cases) {
        const WifiInfo info = wifiInfoFrom(ap("Net", -60, c.auth));
        EXPECT_EQ(info.locked(), c.lock) << c.auth;
        EXPECT_EQ(info.wifiMgmt(), c.mgmt) << c.auth;
        EXPECT_EQ(info.ssid(), "Net");
        // An entry built straight from the scan carries no connect text, as a single entry does
        // not tell which network is the current one.
        EXPECT_TRUE(info.connect().isEmpty());
    }
}

// The number in the name is the signal level plus one: -121 is level 0 and gives "WiFi_01", -95 is
// level 2 and gives "WiFi_03". A protected network adds "_lock".
TEST(WifiNetworks, TheIconTellsSignalAndLock) {
    EXPECT_EQ(signalIconName(wifiInfoFrom(ap("Open", -121, "none"))), "WiFi_01");
    EXPECT_EQ(signalIconName(wifiInfoFrom(ap("Locked", -95))), "WiFi_03_lock");
    EXPECT_EQ(signalIconName(wifiInfoFrom(ap("Open", -70, "none"))), "WiFi_04");
    EXPECT_EQ(signalIconName(wifiInfoFrom(ap("Locked", -70))), "WiFi_04_lock");
    EXPECT_EQ(signalIconName(wifiInfoFrom(ap("Locked", -100))), "WiFi_02_lock");
}

// The current network moves to the front and the others keep their order. A current name that the
// scan did not find, or an empty one, changes nothing and marks nothing.
TEST(WifiNetworks, TheCurrentNetworkStandsFirstWhateverItsSignal) {
    ScanResult scan;
    scan.networks = {ap("Strong", -40), ap("Middle", -60), ap("Weak", -90)};
    scan.current = "Weak";
    EXPECT_EQ(shown(networksOf(scan)), QStringList({"Weak*", "Strong", "Middle"}));
    scan.current = "Elsewhere";
    EXPECT_EQ(shown(networksOf(scan)), QStringList({"Strong", "Middle", "Weak"}));
    scan.current.clear();
    EXPECT_EQ(shown(networksOf(scan)), QStringList({"Strong", "Middle", "Weak"}));
}

// Traced for D in A, B, C, D: the exchange gives B, A, C, D, and moving D to the front gives D, B,
// A, C. For A in A, B, C the two steps cancel out. The exchange happens even for a name not in the
// list, so Z turns A, B into B, A, and it needs two entries, so shorter lists keep their order.
TEST(WifiNetworks, ASuccessBringsItsNetworkToTheFront) {
    const struct {
        QStringList before;
        const char* ssid;
        QStringList after;
    } cases[] = {
        // The first two change places, then the network moves to the front.
        {{"A", "B", "C", "D"}, "D", {"D*", "B", "A", "C"}},
        {{"A", "B", "C"}, "B", {"B*", "A", "C"}},
        {{"A", "B", "C"}, "A", {"A*", "B", "C"}},
        {{"A"}, "A", {"A*"}},
        {{}, "A", {}},
        // A name that is not in the list marks nothing.
        {{"A", "B"}, "Z", {"B", "A"}},
    };
    for (const auto& c : cases) {
        NetworkList list = listOf(c.before);
        markConnected(list, c.ssid);
        EXPECT_EQ(shown(list), c.after) << c.before.join(",").toStdString() << " + " << c.ssid;
    }
}

// The first success turns A, B, C into C, B, A. The second exchanges C and B and then brings A
// forward, which gives A, B, C again, with the mark gone from C.
TEST(WifiNetworks, ASecondSuccessMovesTheMark) {
    NetworkList list = listOf({"A", "B", "C"});
    markConnected(list, "C");
    markConnected(list, "A");
    EXPECT_EQ(shown(list), QStringList({"A*", "B", "C"}));
}

// The result tells whether a network was removed; a second try with the same name returns false
// and leaves the list as it is.
TEST(WifiNetworks, ForgettingRemovesTheNetworkOfThatName) {
    NetworkList list = listOf({"A", "B", "C"});
    EXPECT_TRUE(removeNetwork(list, "B"));
    EXPECT_EQ(shown(list), QStringList({"A", "C"}));
    EXPECT_FALSE(removeNetwork(list, "B"));
    EXPECT_EQ(shown(list), QStringList({"A", "C"}));
}

// Pages count from 0, so of four networks page 1 holds just D. An index past the last page or
// below 0 gives an empty page instead of reading outside the list.
TEST(WifiNetworks, PagesHoldThreeRowsAndAnEmptyListIsOnePage) {
    const NetworkList four = listOf({"A", "B", "C", "D"});
    EXPECT_EQ(pageOf(four, 0, 3).size(), 3u);
    ASSERT_EQ(pageOf(four, 1, 3).size(), 1u);
    EXPECT_EQ(pageOf(four, 1, 3)[0]->ssid(), "D");
    EXPECT_TRUE(pageOf(four, 2, 3).empty());
    EXPECT_TRUE(pageOf(four, -1, 3).empty());
    // The count is rounded up, so 4 rows need 2 pages and 7 need 3, but it does not fall below 1,
    // even for 0 rows.
    const struct {
        int count;
        int pages;
    } cases[] = {{0, 1}, {1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}};
    for (const auto& c : cases) EXPECT_EQ(pageCount(c.count, 3), c.pages) << c.count;
}

}  // namespace
