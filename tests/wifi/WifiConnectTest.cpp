// Joining a network: the lines written into wpa_cli, the link events, DHCP and its guard, time-outs,
// a dropped link, and attempts that cannot start; on the fake wireless world.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/FakeTools.h"
#include "tests/wifi/WifiTestRig.h"
#include "tools/Paths.h"

using namespace WIFINAMESPACE;
using namespace std::chrono_literals;
using wifitest::network;
using wifitest::WifiTest;
using Calls = std::vector<std::string>;

namespace {

// Matches the whole call, arguments included, so "-i wlan0" is not found in "-i wlan0
// add_network".
bool has(const Calls& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// A call that is missing gives calls.size(), which is past every call that is there. In a
// comparison of order, the later call must therefore be known to exist.
size_t indexOf(const Calls& calls, const std::string& call) {
    return static_cast<size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
}

}  // namespace

TEST_F(WifiTest, AnOpenNetworkGetsSixLinesAndJoins) {
    // Three saved networks: the tool gives the new one the id 3.
    saveNetworks(
        {{"ssid=\"A\"", "key_mgmt=NONE"}, {"ssid=\"B\"", "key_mgmt=NONE"}, {"ssid=\"C\"", "key_mgmt=NONE"}});
    startStation();
    WifiInfo guest = network("Office Guest", KeyMgmtNone);
    // 0 means only that the dialogue was written. Whether the network was joined comes later,
    // through the link events and DHCP, and is read from outcomes().
    ASSERT_EQ(wifi->wifiConnect(guest), 0);
    // No psk line is sent for an open network. save_config comes before the selection, and the
    // double blank in select_network is part of the line as it is written.
    EXPECT_EQ(fake->dialogue(),
              (Calls{"set_network 3 ssid \"Office Guest\"", "set_network 3 key_mgmt NONE", "save_config",
                     "list_network", "select_network  3", "enable_network 3"}));
    ASSERT_TRUE(waitForOutcome("success Office Guest"));
    EXPECT_EQ(outcomes(), (Calls{"connecting Office Guest", "success Office Guest"}));
    // Success is reported after DHCP, so the address is there by now.
    EXPECT_EQ(fake->world().address, "192.168.1.50");
}

TEST_F(WifiTest, APreSharedKeyNetworkJoinsAndItsPasswordIsNeverLogged) {
    startStation();
    WifiInfo lab = network("PrinterLab", KeyMgmtWpa2, "printer123");
    ASSERT_EQ(wifi->wifiConnect(lab), 0);
    // The id 0 comes from add_network, as nothing was saved before. The key is sent before
    // key_mgmt, and both WPA methods are offered in one line.
    EXPECT_EQ(fake->dialogue(),
              (Calls{"set_network 0 ssid \"PrinterLab\"", "set_network 0 psk \"printer123\"",
                     "set_network 0 key_mgmt WPA-PSK WPA-EAP", "set_network 0 pairwise CCMP TKIP",
                     "set_network 0  group CCMP TKIP WEP104 WEP40", "save_config", "list_network",
                     "select_network  0", "enable_network 0"}));
    ASSERT_TRUE(waitForOutcome("success PrinterLab"));
    EXPECT_EQ(outcomes(), (Calls{"connecting PrinterLab", "success PrinterLab"}));
    EXPECT_NE(fake->supplicantConf().find("ssid=\"PrinterLab\""), std::string::npos);
    // The command itself is logged, but its value is not; the second check makes sure the key does
    // not appear in another line either.
    EXPECT_TRUE(log.contains("cmd = set_network 0 psk"));
    EXPECT_FALSE(log.contains("printer123"));
}

TEST_F(WifiTest, AnEapNetworkAuthenticatesWithItsPassword) {
    startStation();
    WifiInfo campus = network("Campus", KeyMgmtEap, "campus-pass");
    campus.setIdentity("student");
    campus.setEapMothod(EapPeap);
    campus.setEapPhase2(Phase2Mschapv2);
    ASSERT_EQ(wifi->wifiConnect(campus), 0);
    const Calls lines = fake->dialogue();
    // An EAP access point compares the password setting, not psk, so a key sent under the wrong
    // name would be refused.
    EXPECT_TRUE(has(lines, "set_network 0 password \"campus-pass\""));
    EXPECT_TRUE(has(lines, "set_network 0 phase2 \"auth=MSCHAPV2\""));
    ASSERT_TRUE(waitForOutcome("success Campus"));
    // The identity is kept out of the log just like the password.
    EXPECT_FALSE(log.contains("campus-pass"));
    EXPECT_FALSE(log.contains("student"));
}

TEST_F(WifiTest, ConnectingReplacesTheSavedNetworkOfTheSameNameOnly) {
    // One name is the beginning of the other. Looking for the saved network by prefix or by part
    // of its name would remove Home-5G as well.
    fake->edit([](fakewifi::World& w) {
        w.inReach = {{"Home", fakewifi::Security::Psk, -50, "home12345", ""},
                     {"Home-5G", fakewifi::Security::Psk, -50, "other1234", ""}};
    });
    saveNetworks({{"ssid=\"Home\"", "psk=\"home12345\""}, {"ssid=\"Home-5G\"", "psk=\"other1234\""}});
    startStation();
    ASSERT_TRUE(waitForOutcome("success Home"));  // joined on its own at the start
    // The join at the start has to be over before the calls are cleared, or its calls would mix
    // with those of the connect.
    fake->clearCalls();
    WifiInfo home = network("Home", KeyMgmtWpa2, "home12345");
    ASSERT_EQ(wifi->wifiConnect(home), 0);
    const Calls calls = commandCalls();
    // Guards the range of three calls taken below.
    ASSERT_GE(calls.size(), 3u);
    // The old entry goes before the new one is added, so there is no moment with two networks
    // named Home.
    EXPECT_EQ(
        Calls(calls.begin(), calls.begin() + 3),
        (Calls{"wpa_cli disable_network 0", "wpa_cli remove_network 0", "wpa_cli -i wlan0 add_network"}));
    EXPECT_FALSE(has(calls, "wpa_cli remove_network 1"));
    // Network 1 is still saved, so the new one gets the id 2; the freed 0 is not used again.
    EXPECT_EQ(fake->dialogue().front(), "set_network 2 ssid \"Home\"");
}

TEST_F(WifiTest, AnEscapedSavedNameIsReplacedToo) {
    // wpa_cli lists this name with its two UTF-8 bytes escaped, so the saved entry is found only
    // if the list is decoded before comparing. The old key is a wrong one: joining proves that the
    // new entry is in use.
    saveNetworks({{"ssid=\"Caf\xC3\xA9 Corner\"", "psk=\"old-pass1\""}});
    startStation();
    fake->clearCalls();
    WifiInfo cafe = network(QString::fromUtf8("Caf\xC3\xA9 Corner"), KeyMgmtWpa2, "croissant");
    ASSERT_EQ(wifi->wifiConnect(cafe), 0);
    EXPECT_TRUE(has(commandCalls(), "wpa_cli remove_network 0"));
    ASSERT_TRUE(waitForOutcome("success Caf\xC3\xA9 Corner"));
}

TEST_F(WifiTest, ANameThatIsNoUtf8IsJoinedAndForgottenByItsBytes) {
    const std::string latin1 = "Caf\xE9";
    // E9 followed by the closing quote is no valid UTF-8. The name has to pass through scan,
    // QString, dialogue, outcome and removal without losing that byte.
    fake->edit([&](fakewifi::World& w) {
        w.inReach = {{latin1, fakewifi::Security::Psk, -50, "croissant", ""}};
    });
    startStation();
    std::list<wifi_ap_t> found;
    ASSERT_EQ(wifi->scan(found), 0);
    ASSERT_EQ(found.size(), 1u);
    // As the page holds it: a QString.
    const QString name = QString::fromStdString(found.front().ssid);
    WifiInfo cafe = network(name, KeyMgmtWpa2, "croissant");
    ASSERT_EQ(wifi->wifiConnect(cafe), 0);
    // In the dialogue the carried form is turned back into the raw byte, because the access point
    // compares bytes.
    EXPECT_EQ(fake->dialogue().front(), "set_network 0 ssid \"" + latin1 + "\"");
    ASSERT_TRUE(waitForOutcome("success " + name.toStdString()));
    EXPECT_EQ(wifi->getCurConnect(), name);
    // Removal starts from the same QString and must find the raw name in the saved list.
    wifi->removeSsid(name);
    EXPECT_TRUE(fake->world().networks.empty());
}

TEST_F(WifiTest, AttemptsThatCannotStartFailAtOnceAndWriteNothing) {
    WifiInfo lab = network("PrinterLab", KeyMgmtWpa2, "printer123");
    EXPECT_EQ(wifi->wifiConnect(lab), -1);  // station mode off
    // With the station off, not even a query is run.
    EXPECT_TRUE(fake->calls().empty());
    ASSERT_TRUE(waitForOutcome("failed PrinterLab"));

    startStation();
    fake->clearCalls();
    // A newline in a value would end its line and let the rest be read as a further command; the
    // carriage return and the escape byte are control characters too. The last key, with 200
    // characters, is far beyond the 63 that a WPA passphrase can have.
    const QString refused[][2] = {{"Printer\nLab", "printer123"},
                                  {"PrinterLab", "printer123\r"},
                                  {"PrinterLab", "printer\x1b[2J"},
                                  {"PrinterLab", QString(200, 'p')}};
    for (const auto& values : refused) {
        WifiInfo bad = network(values[0], KeyMgmtWpa2, values[1]);
        EXPECT_EQ(wifi->wifiConnect(bad), -1);
    }
    EXPECT_TRUE(commandCalls().empty());
    EXPECT_TRUE(fake->dialogue().empty());
    // One failure from the attempt with the station off and four from the refused values. The
    // outcomes can arrive after wifiConnect has returned, so the test waits for the count.
    ASSERT_TRUE(spinUntil([&] { return outcomes().size() == 5; }));
}

TEST_F(WifiTest, NoNetworkIdMeansNoDialogue) {
    saveNetworks({{"ssid=\"Office\"", "psk=\"office-pass\""}});
    startStation();
    // A wpa_cli that answers every request with FAIL.
    std::filesystem::remove(root.fakeBinDir() + "/wpa_cli");
    // Put in place only after the station has started, so that just the connect meets it. It
    // prints FAIL but exits with 0, so the failure can be told only from the text.
    testsupport::installFakeTool(root, {"wpa_cli", "FAIL\n", 0});
    WifiInfo lab = network("PrinterLab", KeyMgmtWpa2, "printer123");
    // FAIL is no number. Taken as the id 0, it would turn the dialogue against the saved Office
    // network.
    EXPECT_EQ(wifi->wifiConnect(lab), -1);
    const Calls runs = testsupport::fakeToolCalls(root, "wpa_cli");
    EXPECT_TRUE(has(runs, "-i wlan0 add_network"));
    EXPECT_FALSE(has(runs, "-i wlan0"));  // no dialogue: network 0 is left alone
    ASSERT_TRUE(waitForOutcome("failed PrinterLab"));
}

TEST_F(WifiTest, APasswordNetworkNeverJoinsAnOpenNetworkOfItsName) {
    fake->edit([](fakewifi::World& w) { w.inReach = {{"Cafe", fakewifi::Security::Open, -40, "", ""}}; });
    startStation();
    WifiInfo cafe = network("Cafe", KeyMgmtWpa2, "my-secret-1");
    // The dialogue itself succeeds. The refusal comes from key_mgmt, which names the two WPA
    // methods and not NONE.
    ASSERT_EQ(wifi->wifiConnect(cafe), 0);
    ASSERT_TRUE(waitForOutcome("failed Cafe"));
    // No "connecting" comes first, because the link never came up.
    EXPECT_EQ(outcomes(), Calls{"failed Cafe"});
    EXPECT_EQ(fake->world().current, -1);
}

TEST_F(WifiTest, AQuietAttemptTimesOutAndForgetsItsNetwork) {
    startStation();
    // The key is long enough for wpa_cli to accept, but it is not the one of the access point. No
    // link event follows, so only the time-out can end the attempt.
    WifiInfo lab = network("PrinterLab", KeyMgmtWpa2, "wrong-pass");
    ASSERT_EQ(wifi->wifiConnect(lab), 0);
    ASSERT_TRUE(waitForOutcome("failed PrinterLab"));
    EXPECT_EQ(outcomes(), Calls{"failed PrinterLab"});
    // The clean-up may still be running when the outcome is reported. Waiting for this call also
    // makes the comparison of order below meaningful, as an absent call would count as the last.
    ASSERT_TRUE(fake->waitForCall("wpa_cli -i wlan0 enable_network all"));
    const Calls calls = commandCalls();
    // The file is saved without the failed network first; only then are the remaining networks
    // enabled again.
    EXPECT_LT(indexOf(calls, "wpa_cli save_config"), indexOf(calls, "wpa_cli -i wlan0 enable_network all"));
    EXPECT_EQ(fake->supplicantConf().find("PrinterLab"), std::string::npos);
    EXPECT_TRUE(log.contains(" connect time out"));
}

TEST_F(WifiTest, SlowDhcpFailsTheAttemptAtTheGuard) {
    // The link comes up, but the client never gets an address, so the guard is what ends the
    // attempt.
    fake->edit([](fakewifi::World& w) { w.dhcp = fakewifi::DhcpMode::Never; });
    // Only the guard differs from the quick timings, so the other waits stay as in the other
    // tests.
    WifiTimings shortGuard = testsupport::quickWifiTimings();
    shortGuard.dhcpGuard = 800ms;
    wifi->setTimings(shortGuard);
    startStation();
    WifiInfo lab = network("PrinterLab", KeyMgmtWpa2, "printer123");
    ASSERT_EQ(wifi->wifiConnect(lab), 0);
    ASSERT_TRUE(waitForOutcome("failed PrinterLab"));
    // "connecting" tells this case from a wrong password, where the link never comes up.
    EXPECT_EQ(outcomes(), (Calls{"connecting PrinterLab", "failed PrinterLab"}));
    EXPECT_TRUE(has(fake->calls(), "killall udhcpc"));
    ASSERT_TRUE(fake->waitForCall("wpa_cli -i wlan0 enable_network all"));
    EXPECT_EQ(fake->supplicantConf().find("PrinterLab"), std::string::npos);
    EXPECT_TRUE(log.contains(" connect password is error"));
}

TEST_F(WifiTest, AFailingDhcpClientIsAFailure) {
    // The client fails instead of waiting. The link was up by then, so the failure follows a
    // "connecting".
    fake->edit([](fakewifi::World& w) { w.dhcp = fakewifi::DhcpMode::Fail; });
    startStation();
    WifiInfo lab = network("PrinterLab", KeyMgmtWpa2, "printer123");
    ASSERT_EQ(wifi->wifiConnect(lab), 0);
    ASSERT_TRUE(waitForOutcome("failed PrinterLab"));
    EXPECT_EQ(outcomes(), (Calls{"connecting PrinterLab", "failed PrinterLab"}));
}

TEST_F(WifiTest, TheGuardEndsTheClientAfterASuccessToo) {
    WifiTimings shortGuard = testsupport::quickWifiTimings();
    // Two seconds leave time for the success to arrive first. The check right after it expects
    // that the client has not been ended yet.
    shortGuard.dhcpGuard = 2s;
    wifi->setTimings(shortGuard);
    startStation();
    fake->clearCalls();
    WifiInfo lab = network("PrinterLab", KeyMgmtWpa2, "printer123");
    ASSERT_EQ(wifi->wifiConnect(lab), 0);
    ASSERT_TRUE(waitForOutcome("success PrinterLab"));
    EXPECT_FALSE(has(fake->calls(), "killall udhcpc"));
    // The guard still runs out after the success and then ends only the client, which stays alive
    // once it has its lease.
    ASSERT_TRUE(spinUntil([&] { return has(fake->calls(), "killall udhcpc"); }));
    // The network stays: only the client ended.
    spinUntil([] { return false; }, 200ms);
    EXPECT_EQ(outcomes(), (Calls{"connecting PrinterLab", "success PrinterLab"}));
    EXPECT_NE(fake->supplicantConf().find("PrinterLab"), std::string::npos);
}

TEST_F(WifiTest, ADroppedLinkIsReportedAndTheReconnectRunsDhcpAgain) {
    startStation();
    WifiInfo lab = network("PrinterLab", KeyMgmtWpa2, "printer123");
    ASSERT_EQ(wifi->wifiConnect(lab), 0);
    ASSERT_TRUE(waitForOutcome("success PrinterLab"));

    // A drop is only reported: the supplicant keeps running and the network stays saved, which is
    // what makes the reconnect possible.
    fake->dropLink();
    ASSERT_TRUE(waitForOutcome("lost PrinterLab"));
    EXPECT_TRUE(fake->world().supplicant);
    EXPECT_NE(fake->supplicantConf().find("PrinterLab"), std::string::npos);

    // wpa_supplicant joins again on its own.
    fake->edit([](fakewifi::World& w) { w.associate(); });
    // Five outcomes in all: two for the first join, one for the loss and two for the second join.
    ASSERT_TRUE(spinUntil([&] { return outcomes().size() == 5; }));
    EXPECT_EQ(outcomes(), (Calls{"connecting PrinterLab", "success PrinterLab", "lost PrinterLab",
                                 "connecting PrinterLab", "success PrinterLab"}));
    // The address is not taken over from the first link: each link-up runs the client once.
    EXPECT_EQ(countCalls("udhcpc -i wlan0"), 2);
}

TEST_F(WifiTest, TheEventStreamIsReopenedWhenItEnds) {
    saveNetworks({{"ssid=\"PrinterLab\"", "psk=\"printer123\""}});
    startStation();
    // This event makes the fake's event stream end while the supplicant goes on running.
    fake->pushEvent("exit");
    // Two calls are the first opening and the one after the end.
    ASSERT_TRUE(spinUntil([&] { return countCalls(eventStreamCall()) == 2; }));
    fake->linkUp(0);
    ASSERT_TRUE(waitForOutcome("success PrinterLab"));
}

TEST_F(WifiTest, AStreamThatCannotStayOpenIsRetriedWithBackOffNeverInALoop) {
    startStation();
    // wpa_supplicant is gone: the stream ends, and each reopening fails at once.
    const auto gone = std::chrono::steady_clock::now();
    fake->edit([](fakewifi::World& w) { w.supplicant = false; });
    // Five calls are the first opening and four reopenings. The waits double from 50 ms, and 50 +
    // 100 + 200 + 400 make the 750 ms checked below.
    ASSERT_TRUE(spinUntil([&] { return countCalls(eventStreamCall()) >= 5; }));
    // Four reopenings after waits of 50, 100, 200 and 400 ms: never sooner.
    EXPECT_GE(std::chrono::steady_clock::now() - gone, 750ms);
    size_t monitorLines = 0;
    for (const std::string& line : log.lines())
        if (line.find("wifi/WifiMonitor") != std::string::npos) ++monitorLines;
    // Without at least one line from the monitor, the upper limit would hold even if nothing were
    // logged under that name.
    EXPECT_GT(monitorLines, 0u);
    EXPECT_LT(monitorLines, 60u);

    // Back, it is heard again.
    fake->edit([](fakewifi::World& w) { w.supplicant = true; });
    // The text goes to the stream as it is. No network was joined, so the name after "lost " is
    // empty.
    fake->pushEvent("print:connection lost\n");
    ASSERT_TRUE(waitForOutcome("lost "));
}

TEST_F(WifiTest, StoppingTheStationDuringDhcpEndsOurClientAndTheAttempt) {
    fake->edit([](fakewifi::World& w) { w.dhcp = fakewifi::DhcpMode::Never; });
    WifiTimings slow = testsupport::quickWifiTimings();
    // With a guard of 60 seconds, an end within the 10 seconds allowed below can come only from
    // the stop.
    slow.dhcpGuard = 60s;
    wifi->setTimings(slow);
    startStation();
    WifiInfo lab = network("PrinterLab", KeyMgmtWpa2, "printer123");
    ASSERT_EQ(wifi->wifiConnect(lab), 0);
    ASSERT_TRUE(waitForOutcome("connecting PrinterLab"));
    // The client must be running before the stop, or the test would not reach the middle of DHCP.
    ASSERT_TRUE(fake->waitForCall("udhcpc -i wlan0"));

    const auto start = std::chrono::steady_clock::now();
    // Only the calls of the stop remain, so the whole list can be compared.
    fake->clearCalls();
    EXPECT_TRUE(wifi->wifiStaStop());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    // The order counts: the supplicant, wpa_cli and the DHCP client are ended first, then the
    // interface goes down and its addresses are flushed.
    const Calls stop = {"killall wpa_supplicant", "killall wpa_cli", "killall udhcpc", "ifconfig wlan0 down",
                        "ipaddr flush dev wlan0"};
    EXPECT_EQ(commandCalls(), stop);
    // The attempt still gets its one outcome, so whoever waits for it is not left at "connecting".
    ASSERT_TRUE(waitForOutcome("failed PrinterLab"));
    EXPECT_EQ(outcomes(), (Calls{"connecting PrinterLab", "failed PrinterLab"}));
    // The attempt was cut short, not refused: the network stays saved.
    EXPECT_NE(fake->supplicantConf().find("PrinterLab"), std::string::npos);
}

TEST_F(WifiTest, AnAttemptOpenedWhileAnEarlierOnesDhcpRunsIsNotEndedByIt) {
    // The first network's DHCP never gets a lease; the guard ends it.
    fake->edit([](fakewifi::World& w) { w.dhcp = fakewifi::DhcpMode::Never; });
    WifiTimings timings = testsupport::quickWifiTimings();
    timings.dhcpGuard = 800ms;
    timings.connectQuietIntervals = 200;  // the second attempt never times out here
    wifi->setTimings(timings);
    startStation();
    WifiInfo lab = network("PrinterLab", KeyMgmtWpa2, "printer123");
    ASSERT_EQ(wifi->wifiConnect(lab), 0);
    ASSERT_TRUE(waitForOutcome("connecting PrinterLab"));
    ASSERT_TRUE(fake->waitForCall("udhcpc -i wlan0"));
    // A second attempt while the first one's DHCP client waits: a network out of reach.
    WifiInfo away = network("Nowhere", KeyMgmtNone);
    ASSERT_EQ(wifi->wifiConnect(away), 0);
    ASSERT_TRUE(waitForOutcome("failed PrinterLab"));
    // The first attempt has ended; the second is still open, so a stop cuts it short.
    EXPECT_TRUE(wifi->wifiStaStop());
    ASSERT_TRUE(waitForOutcome("failed Nowhere", 5s));
    EXPECT_EQ(outcomes(), (Calls{"connecting PrinterLab", "failed PrinterLab", "failed Nowhere"}));
}
