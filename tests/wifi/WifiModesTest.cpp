// Station and access point: the exact command sequences, the scan and the saved networks, on
// the fake wireless world.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "tests/support/FakeTools.h"
#include "tests/wifi/WifiTestRig.h"
#include "tools/Paths.h"

using namespace WIFINAMESPACE;
using namespace std::chrono_literals;
using wifitest::WifiTest;
using Calls = std::vector<std::string>;

namespace {

// The list is compared element by element, so the order is part of the expectation: the interface
// goes down and the old daemons are killed before it comes up again without an address, and
// wpa_supplicant is started last. Being a function, it reads the configuration path when a test
// calls it, not during static initialisation.
Calls stationStart() {
    return {"ifconfig wlan0 down",
            "killall wpa_supplicant",
            "killall udhcpc",
            "ifconfig wlan0 up",
            "ipaddr flush dev wlan0",
            "wpa_supplicant -d -Dnl80211 -iwlan0 -c" + paths::wpaSupplicantConf() + " -B"};
}

// Both daemons that work on the interface are ended before it goes down and loses its addresses.
// These commands contain no path, so a constant is enough.
const Calls kStationStop = {"killall wpa_supplicant", "killall wpa_cli", "killall udhcpc",
                            "ifconfig wlan0 down", "ipaddr flush dev wlan0"};
const Calls kApStop = {"killall hostapd", "killall udhcpd", "ifconfig wlan0 down"};

Calls apStart() {
    return {"ifconfig wlan0 down", "ifconfig wlan0 up", "ifconfig wlan0 10.10.100.254", "udhcpd",
            "hostapd -B " + paths::hostapdConf()};
}

// Appends the lists in the order given: joined({kApStop, stationStart()}) is the 3 stop commands
// followed by the 6 start commands, 9 in all.
Calls joined(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Keeps the order of the list, so comparing the result also checks the order in which the scan
// returned the networks.
std::vector<std::string> names(const std::list<wifi_ap_t>& aps) {
    std::vector<std::string> out;
    for (const wifi_ap_t& ap : aps) out.push_back(ap.ssid);
    return out;
}

// A begin iterator equal to the end iterator means an empty folder. With the error code passed in,
// a folder that cannot be opened also gives the end iterator, so the answer is false and nothing
// is thrown.
bool fakeProcessesLeft(const std::string& root) {
    std::error_code ec;
    return std::filesystem::directory_iterator(fakewifi::pidDir(root), ec) !=
           std::filesystem::directory_iterator();
}

}  // namespace

TEST_F(WifiTest, StationStartRunsItsSequenceOnceAndListensToTheLink) {
    startStation();
    EXPECT_EQ(commandCalls(), stationStart());
    EXPECT_TRUE(fake->world().supplicant);

    fake->clearCalls();
    EXPECT_TRUE(wifi->wifiStaStart());
    // The filtered list is used because the monitor is running and may refresh the saved networks
    // at any moment; those refreshes must not count as a second start.
    EXPECT_TRUE(commandCalls().empty());
}

TEST_F(WifiTest, StationStopEndsTheMonitorThenRunsItsSequence) {
    startStation();
    fake->clearCalls();
    EXPECT_TRUE(wifi->wifiStaStop());
    EXPECT_EQ(commandCalls(), kStationStop);
    // The event reader was ours and ended with the monitor: nothing was left for killall.
    EXPECT_FALSE(fakeProcessesLeft(root.path()));
    EXPECT_FALSE(fake->world().supplicant);

    fake->clearCalls();
    EXPECT_TRUE(wifi->wifiStaStop());
    // With the monitor gone no background refresh is expected either, so here the unfiltered call
    // list has to be empty.
    EXPECT_TRUE(fake->calls().empty());
}

TEST_F(WifiTest, AccessPointStartAndStop) {
    // With this folder gone beforehand, the start still has to leave a regular lease file at the
    // path checked below.
    std::filesystem::remove_all(root.file("/var/lib/misc"));
    EXPECT_TRUE(wifi->wifiApStart());
    EXPECT_EQ(commandCalls(), apStart());
    EXPECT_TRUE(std::filesystem::is_regular_file(paths::udhcpdLeases()));
    const fakewifi::World w = fake->world();
    EXPECT_TRUE(w.hostapd && w.udhcpd);
    EXPECT_EQ(w.address, "10.10.100.254");

    fake->clearCalls();
    EXPECT_TRUE(wifi->wifiApStart());
    // A second start reports success without running a single command, since the access point is
    // already up. The stop at the end of the test follows the same rule.
    EXPECT_TRUE(fake->calls().empty());

    EXPECT_TRUE(wifi->wifiApStop());
    EXPECT_EQ(commandCalls(), kApStop);
    fake->clearCalls();
    EXPECT_TRUE(wifi->wifiApStop());
    EXPECT_TRUE(fake->calls().empty());
}

TEST_F(WifiTest, EachModeStopsTheOtherFirst) {
    ASSERT_TRUE(wifi->wifiApStart());
    fake->clearCalls();
    startStation();
    // The complete stop sequence of the old mode has to come before the first start command. Both
    // modes use wlan0, so mixed sequences would undo each other's work on the interface.
    EXPECT_EQ(commandCalls(), joined({kApStop, stationStart()}));

    fake->clearCalls();
    EXPECT_TRUE(wifi->wifiApStart());
    EXPECT_EQ(commandCalls(), joined({kStationStop, apStart()}));
    EXPECT_FALSE(fakeProcessesLeft(root.path()));
    EXPECT_EQ(fake->world().address, "10.10.100.254");
}

TEST_F(WifiTest, ScanListsTheNetworksInReach) {
    startStation();
    fake->clearCalls();
    std::list<wifi_ap_t> found;
    EXPECT_EQ(wifi->scan(found), 0);
    EXPECT_EQ(fake->calls(), Calls{"iwlist wlan0 scan"});
    EXPECT_EQ(names(found),
              (std::vector<std::string>{"PrinterLab", "Home", "Office Guest", "Caf\xC3\xA9 Corner", "Campus",
                                        "Workshop", "Lobby Cell 5"}));
}

TEST_F(WifiTest, ScanRetriesWhileScanningIsNotPossible) {
    startStation();
    // Two busy answers and then a good one: the scan has to run the tool 3 times and return the
    // seven networks of the third answer.
    fake->edit([](fakewifi::World& w) { w.scanBusyRuns = 2; });
    fake->clearCalls();
    std::list<wifi_ap_t> found;
    EXPECT_EQ(wifi->scan(found), 0);
    EXPECT_EQ(countCalls("iwlist wlan0 scan"), 3);
    EXPECT_EQ(found.size(), 7u);

    // Five busy answers in a row end the scan with nothing.
    fake->edit([](fakewifi::World& w) { w.scanBusyRuns = 9; });
    fake->clearCalls();
    EXPECT_EQ(wifi->scan(found), 0);
    EXPECT_EQ(countCalls("iwlist wlan0 scan"), 5);
    // The list still held the seven networks of the first scan, so finding it empty proves that a
    // scan which gives up also clears old results. The return value stays 0, unlike the -1 for a
    // tool that cannot be run.
    EXPECT_TRUE(found.empty());
}

TEST_F(WifiTest, ScanToolMissingOrNotExecutable) {
    // One entry is put in beforehand, so that the empty list at the end shows that the failing
    // scan cleared it.
    std::list<wifi_ap_t> found{wifi_ap_t{}};
    std::filesystem::remove(paths::iwlistTool());
    // A complete script, but mode 0644 below gives it no execute permission, so the file's mere
    // existence must not be enough for the scan.
    testsupport::writeFile(paths::iwlistTool(), "#!/bin/sh\n");
    ::chmod(paths::iwlistTool().c_str(), 0644);
    EXPECT_EQ(wifi->scan(found), -1);
    EXPECT_TRUE(found.empty());
}

TEST_F(WifiTest, SavedListNeedsTheStationAndKeepsItsLastContent) {
    // The one network in reach has the same name and password as the first saved block, which is
    // why the wait below expects the current network to become index 0.
    fake->edit([](fakewifi::World& w) {
        w.inReach = {{"Office", fakewifi::Security::Psk, -50, "office-pass", ""}};
    });
    saveNetworks({{"ssid=\"Office\"", "psk=\"office-pass\"", "key_mgmt=WPA-PSK"},
                  {"ssid=\"Company\"", "psk=\"x1234567\""}});
    // Before the station has ever run there is no earlier list to fall back on: the refresh fails
    // with -1 and the current name is empty.
    EXPECT_EQ(wifi->HotPointManager(), -1);
    EXPECT_EQ(wifi->getCurConnect(), "");

    startStation();
    ASSERT_TRUE(fake->waitFor([](const fakewifi::World& w) { return w.current == 0; }));
    EXPECT_EQ(wifi->HotPointManager(), 0);
    EXPECT_EQ(wifi->getCurConnect(), "Office");

    // Off, the answer comes from the list as last read; a failed refresh keeps it too.
    ASSERT_TRUE(wifi->wifiStaStop());
    EXPECT_EQ(wifi->HotPointManager(), -1);
    EXPECT_EQ(wifi->getCurConnect(), "Office");
}

TEST_F(WifiTest, AnUnreachableSupplicantEmptiesTheSavedList) {
    saveNetworks({{"ssid=\"Office\"", "psk=\"office-pass\""}});
    startStation();
    fake->linkUp(0);
    ASSERT_TRUE(spinUntil([&] { return wifi->getCurConnect() == "Office"; }));
    // wpa_cli answers "Failed to connect ..." with exit status 255: no network is saved, none current.
    fake->edit([](fakewifi::World& w) { w.supplicant = false; });
    // getDisConnect is asked before getCurConnect and must still give the network that was
    // connected, although the supplicant no longer answers.
    EXPECT_EQ(wifi->getDisConnect(), "Office");
    EXPECT_EQ(wifi->getCurConnect(), "");
    // An empty list counts as a successful reading. The negative results are for a station that is
    // off (-1) or a tool that did not run or answer (-2 and -3, in the next test).
    EXPECT_EQ(wifi->HotPointManager(), 0);
    // The same for a wpa_cli that answers with an error text and exit status 0.
    fake->edit([](fakewifi::World& w) { w.supplicant = true; });
    // The list has to name Office again first; otherwise the empty name at the end would prove
    // nothing about the error text.
    ASSERT_TRUE(spinUntil([&] { return wifi->getCurConnect() == "Office"; }));
    std::filesystem::remove(root.fakeBinDir() + "/wpa_cli");
    testsupport::installFakeTool(root, {"wpa_cli", "FAIL\n", 0});
    EXPECT_EQ(wifi->getCurConnect(), "");
}

TEST_F(WifiTest, AWpaCliThatCannotRunOrAnswerKeepsTheSavedListAndSaysWhy) {
    saveNetworks({{"ssid=\"Office\"", "psk=\"office-pass\""}});
    WifiTimings quick = testsupport::quickWifiTimings();
    // The last part of the test runs into this limit: the replacement wpa_cli does not answer
    // within 300 ms, and the refresh ends with ETIME and -3.
    quick.toolTimeout = 300ms;
    wifi->setTimings(quick);
    startStation();
    fake->linkUp(0);
    ASSERT_TRUE(spinUntil([&] { return wifi->getCurConnect() == "Office"; }));
    std::filesystem::remove(root.fakeBinDir() + "/wpa_cli");
    {
        // Only the fakes' folder to look in: no other wpa_cli is ever found.
        const std::string path = std::getenv("PATH");
        ::setenv("PATH", root.fakeBinDir().c_str(), 1);
        // PATH was copied into a string because setenv may invalidate the pointer getenv returned.
        // EXPECT, unlike ASSERT, does not leave the function on failure, so the line restoring
        // PATH for the tests that follow is still reached.
        EXPECT_EQ(wifi->HotPointManager(), -2);
        ::setenv("PATH", path.c_str(), 1);
    }
    EXPECT_TRUE(log.contains(QtCriticalMsg, "popen error: " + std::string(std::strerror(ENOENT))));
    testsupport::installFakeTool(root, {"wpa_cli", "0\tOther\tany\t[CURRENT]\n", 0, 2.0});
    EXPECT_EQ(wifi->HotPointManager(), -3);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "fread error: " + std::string(std::strerror(ETIME))));
    // Neither failure may touch the list. The late tool names "Other" as current, so that name
    // would show up here if its text had been used.
    EXPECT_EQ(wifi->getDisConnect(), "Office");
}

TEST_F(WifiTest, ForgettingRemovesOnlyTheNamedNetwork) {
    fake->edit([](fakewifi::World& w) { w.inReach.clear(); });  // no link events meanwhile
    // "Home-5G" stands before "Home", so a comparison by beginning would pick network 0; the
    // expected commands name network 1.
    saveNetworks({{"ssid=\"Home-5G\"", "psk=\"home12345\""},
                  {"ssid=\"Home\"", "psk=\"home12345\""},
                  {"ssid=\"Caf\xC3\xA9\"", "psk=\"croissant\""}});
    startStation();
    fake->clearCalls();
    EXPECT_EQ(wifi->removeSsid("Home"), 0);
    EXPECT_EQ(commandCalls(),
              (Calls{"wpa_cli disable_network 1", "wpa_cli remove_network 1", "wpa_cli save_config"}));
    const std::string conf = fake->supplicantConf();
    EXPECT_NE(conf.find("ssid=\"Home-5G\""), std::string::npos);
    // The closing quote belongs to the search text, which keeps it from matching the "Home-5G"
    // entry that has to remain.
    EXPECT_EQ(conf.find("ssid=\"Home\""), std::string::npos);

    // wpa_cli prints this name escaped; it is found all the same.
    fake->clearCalls();
    EXPECT_EQ(wifi->removeSsid(QString::fromUtf8("Caf\xC3\xA9")), 0);
    // The id is still 2 although network 1 is gone: the commands have to use the supplicant's own
    // ids, not positions in the shortened list.
    EXPECT_EQ(commandCalls(),
              (Calls{"wpa_cli disable_network 2", "wpa_cli remove_network 2", "wpa_cli save_config"}));

    // A name that is not saved runs nothing.
    fake->clearCalls();
    EXPECT_EQ(wifi->removeSsid("Nowhere"), 0);
    EXPECT_TRUE(commandCalls().empty());
}

TEST_F(WifiTest, AutoConnectEnablesEverySavedNetworkWhileTheStationRuns) {
    EXPECT_EQ(wifi->wifiAutoConnect(), -1);
    EXPECT_TRUE(fake->calls().empty());
    startStation();
    fake->clearCalls();
    EXPECT_EQ(wifi->wifiAutoConnect(), 0);
    EXPECT_EQ(commandCalls(), Calls{"wpa_cli -i wlan0 enable_network all"});
}

TEST_F(WifiTest, AccessPointConfigurationRewritesNameAndPassPhrase) {
    // The interface and wpa lines are there to show that the rewrite replaces two values and
    // leaves the other lines and their order alone.
    testsupport::writeFile(paths::hostapdConf(),
                           "interface=wlan0\nssid=Old\nwpa=2\nwpa_passphrase=old-pass\n");
    EXPECT_TRUE(wifi->wifiApConfig("Printer 42", "new pass phrase"));
    EXPECT_EQ(testsupport::readFile(paths::hostapdConf()),
              "interface=wlan0\nssid=Printer 42\nwpa=2\nwpa_passphrase=new pass phrase\n");
    // A line break in the name would become a separate line of the configuration. The call returns
    // false and the file keeps exactly what the previous call wrote.
    EXPECT_FALSE(wifi->wifiApConfig("Printer\nwpa=0", "x"));
    EXPECT_EQ(testsupport::readFile(paths::hostapdConf()),
              "interface=wlan0\nssid=Printer 42\nwpa=2\nwpa_passphrase=new pass phrase\n");
}

TEST_F(WifiTest, DestroyingTheControllerEndsItsMonitor) {
    saveNetworks({{"ssid=\"Office\"", "psk=\"office-pass\""}});
    fake->edit([](fakewifi::World& w) { w.dhcp = fakewifi::DhcpMode::Never; });
    startStation();
    fake->linkUp(0);
    // Waiting for this call ensures that the monitor is in the middle of getting an address, which
    // DhcpMode::Never keeps from succeeding, when the controller is destroyed.
    ASSERT_TRUE(fake->waitForCall("udhcpc -i wlan0"));
    wifi.reset();
    EXPECT_FALSE(fakeProcessesLeft(root.path()));
}

TEST_F(WifiTest, ForgettingEveryNetworkLeavesNoneToWriteBack) {
    fake->edit([](fakewifi::World& w) { w.inReach.clear(); });
    saveNetworks({{"ssid=\"Home\"", "psk=\"home12345\""}, {"ssid=\"Office\"", "psk=\"office-pass\""}});
    startStation();
    fake->clearCalls();
    EXPECT_TRUE(wifi->removeAllSsid());
    EXPECT_EQ(commandCalls(), (Calls{"wpa_cli -i wlan0 remove_network all", "wpa_cli -i wlan0 save_config"}));
    const std::string conf = fake->supplicantConf();
    EXPECT_EQ(conf.find("network={"), std::string::npos) << conf;

    // A daemon that cannot save (no "update_config=1") is a failure, not a success.
    fake->edit([](fakewifi::World& w) { w.networks.clear(); });
    testsupport::writeFile(paths::wpaSupplicantConf(), "ctrl_interface=/var/run/wpa_supplicant\n");
    EXPECT_FALSE(wifi->removeAllSsid());
}
