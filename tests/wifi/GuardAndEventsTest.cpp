#include <gtest/gtest.h>

#include "wifi/DhcpGuard.h"
#include "wifi/LinkEvents.h"
#include "wifi/WifiRecords.h"

using namespace WIFINAMESPACE;
using Expiry = DhcpGuard::Expiry;

TEST(DhcpGuard, FailsTheClientOfItsLinkUpWhileItWaits) {
    DhcpGuard guard;
    int ended = 0;
    const unsigned g = guard.linkUp();
    guard.armed();
    EXPECT_EQ(guard.expire([&] { ++ended; }), Expiry::FailAndEndClient);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(guard.clientReturned(g));
}

TEST(DhcpGuard, OnlyEndsAClientThatHadItsAddress) {
    DhcpGuard guard;
    int ended = 0;
    const unsigned g = guard.linkUp();
    guard.armed();
    EXPECT_FALSE(guard.clientReturned(g));
    EXPECT_EQ(guard.expire([&] { ++ended; }), Expiry::EndClient);
    EXPECT_EQ(ended, 1);
}

TEST(DhcpGuard, AGuardOfAnEarlierLinkUpTouchesNothing) {
    DhcpGuard guard;
    int ended = 0;
    const unsigned first = guard.linkUp();
    guard.armed();
    EXPECT_FALSE(guard.clientReturned(first));
    // The link drops and comes back; the guard's restart is still on its way to the GUI thread
    // when the first guard expires.
    const unsigned second = guard.linkUp();
    EXPECT_EQ(guard.expire([&] { ++ended; }), Expiry::Stale);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(guard.clientReturned(second));

    // The restart arrives; its expiry is for the second link-up.
    const unsigned third = guard.linkUp();
    guard.armed();
    EXPECT_EQ(guard.expire([&] { ++ended; }), Expiry::FailAndEndClient);
    EXPECT_TRUE(guard.clientReturned(third));
    // An expiry without a new start is no guard at all.
    EXPECT_EQ(guard.expire([&] { ++ended; }), Expiry::Stale);
    EXPECT_EQ(ended, 1);
}

TEST(LinkEvents, FindsTheEventsInOrderAcrossChunks) {
    LinkEventReader reader;
    EXPECT_TRUE(reader.feed("<3>CTRL-EVENT-SCAN-RESULTS\n").empty());
    EXPECT_TRUE(reader.feed("connection estab").empty());
    EXPECT_EQ(reader.feed("lished\n"), std::vector<LinkEvent>{LinkEvent::Established});
    EXPECT_EQ(reader.feed("connection lost\nconnection established\n"),
              (std::vector<LinkEvent>{LinkEvent::Lost, LinkEvent::Established}));
    // A text is found once.
    EXPECT_TRUE(reader.feed("\n").empty());
}

TEST(WifiRecords, DefaultsConstructorsAndAssignment) {
    WifiInfo info;
    EXPECT_EQ(info.ssid(), "not set");
    EXPECT_EQ(info.locked(), WifiUnlocked);
    EXPECT_EQ(info.wifiMgmt(), KeyMgmtNone);
    WifiInfo home("Home", WifiLocked, SignalLevel3, KeyMgmtWpa2);
    home.setPassword("secret12");
    home.setConnect("connected");
    WifiInfo copy;
    copy.setConnect("kept");
    copy = home;
    EXPECT_EQ(copy.ssid(), "Home");
    EXPECT_EQ(copy.password(), "secret12");
    EXPECT_EQ(copy.signalLevel(), SignalLevel3);
    EXPECT_EQ(copy.connect(), "kept");  // the connect text is the list entry's own

    wifi_ap_t strong{"a", 0, -40, "none", ""};
    wifi_ap_t weak{"b", 0, -70, "none", ""};
    EXPECT_TRUE(compare_dbm(strong, weak));
    EXPECT_FALSE(compare_dbm(weak, strong));
}
