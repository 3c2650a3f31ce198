// The Wi-Fi page by taps, on the fake wireless world and the simulated board: the list and its
// pages, the icons, joining open and protected networks through the keyboard, the overlay's
// outcomes, the address of the connected network, forgetting it, and the station switch.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "Config/Config.h"
#include "Dialog/Keyboard.h"
#include "Dialog/OneLableDialog.h"
#include "UI/settings/WIFIPage.h"
#include "UI/shell/MainWindow.h"
#include "tests/UI/settings/WifiPageRig.h"
#include "tests/support/Touch.h"
#include "wifi/Wifi.h"

namespace {

using namespace std::chrono_literals;
using namespace wifipagetest;
using fakewifi::AccessPoint;

// One saved block as start() takes it. With it in place the station joins Office Guest on its own,
// without a tap. The name carries its own quotes, as wpa_supplicant writes strings, and NONE
// matches the open network that fourNetworks() puts in reach.
const std::vector<std::string> kOfficeGuestSaved = {"ssid=\"Office Guest\"", "key_mgmt=NONE"};

// The tests address rows by index, so the order counts. The networks run from strongest to
// weakest: with none connected, PrinterLab, Office Guest and Studio are rows 0 to 2 and Workshop
// is alone on the second page. Once Office Guest is connected it moves to row 0 and PrinterLab to
// row 1.
std::vector<AccessPoint> fourNetworks() {
    return {protectedNetwork("PrinterLab", -48, "printer123"), openNetwork("Office Guest", -62),
            protectedNetwork("Studio", -75, "12345678"), openNetwork("Workshop", -97)};
}

// Asks the configuration and not the page, so a test sees whether a tap on the switch was recorded
// there and not just drawn.
bool stationSwitchOn() {
    return getConfigFile()->configFile()->getWifiStationStatus();
}

// ---- the list and its pages -----------------------------------------------------------------

TEST_F(WifiPageTest, FourNetworksMakeTwoPagesOfThreeAndOne) {
    start(Station::On, fourNetworks());
    startStation();
    openPage();
    EXPECT_EQ(rows(), QStringList({"PrinterLab", "Office Guest", "Studio"}));
    // Three rows to a page: four networks need a second page for the one left over.
    EXPECT_EQ(pageLabel(), "1/2");
    EXPECT_FALSE(enabled("up"));
    EXPECT_TRUE(enabled("down"));

    tap("down");
    EXPECT_EQ(rows(), QStringList({"Workshop"}));
    EXPECT_EQ(pageLabel(), "2/2");
    EXPECT_TRUE(enabled("up"));
    EXPECT_FALSE(enabled("down"));

    tap("up");
    EXPECT_EQ(rows(), QStringList({"PrinterLab", "Office Guest", "Studio"}));
    EXPECT_EQ(pageLabel(), "1/2");
}

TEST_F(WifiPageTest, ThreeNetworksMakeOnePage) {
    // The edge case of the paging: three networks fill the page exactly and must not bring an
    // empty second one.
    start(Station::On, {openNetwork("A", -50), openNetwork("B", -60), openNetwork("C", -70)});
    startStation();
    openPage();
    EXPECT_EQ(rows(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(pageLabel(), "1/1");
    EXPECT_FALSE(enabled("up"));
    EXPECT_FALSE(enabled("down"));
}

TEST_F(WifiPageTest, NothingInReachShowsAnEmptyPageOneOfOne) {
    start(Station::On, {});
    startStation();
    openPage();
    EXPECT_TRUE(rows().isEmpty());
    // No networks still count as one page, so the label never reads "1/0" or "0/0".
    EXPECT_EQ(pageLabel(), "1/1");
    EXPECT_FALSE(enabled("up"));
    EXPECT_FALSE(enabled("down"));
}

TEST_F(WifiPageTest, EachRowShowsItsSignalAndWhetherItIsProtected) {
    // Given out of order, so the list has to sort by signal itself. Two networks share -70 dBm and
    // differ only in protection, which shows the lock apart from the strength. Edge and Deep are 1
    // dBm apart, on either side of a step between icons.
    start(Station::On, {openNetwork("Far", -121), protectedNetwork("Deep", -96, "deep12345"),
                        protectedNetwork("Edge", -95, "edge12345"),
                        protectedNetwork("Close", -70, "close1234"), openNetwork("Near", -70)});
    startStation();
    openPage();
    EXPECT_EQ(rows(), QStringList({"Close", "Near", "Edge"}));
    // The strength picks the number and protection adds "_lock": -70 gives 04, -95 still gives 03,
    // -96 already gives 02 and -121 gives 01.
    EXPECT_EQ(rowIcon(0), "WiFi_04_lock");
    EXPECT_EQ(rowIcon(1), "WiFi_04");
    EXPECT_EQ(rowIcon(2), "WiFi_03_lock");
    tap("down");
    EXPECT_EQ(rows(), QStringList({"Deep", "Far"}));
    EXPECT_EQ(rowIcon(0), "WiFi_02_lock");
    EXPECT_EQ(rowIcon(1), "WiFi_01");
}

TEST_F(WifiPageTest, TheConnectedNetworkComesFirstWithTheTick) {
    start(Station::On, fourNetworks(), {kOfficeGuestSaved});
    startStation();
    openPage();
    // openPage() returns at the first list, which may come before the station has joined. The
    // join's success then rebuilds the list with the connected network on top, so the order is
    // waited for before it is compared.
    ASSERT_TRUE(waitFor([this] { return rows().value(0) == "Office Guest"; }));
    EXPECT_EQ(rows(), QStringList({"Office Guest", "PrinterLab", "Studio"}));
    EXPECT_EQ(rowIcon(0), "OK");
    EXPECT_EQ(rowIcon(1), "WiFi_04_lock");
}

TEST_F(WifiPageTest, AfterWpaSupplicantHasGoneNoNetworkShowsTheTick) {
    start(Station::On, fourNetworks(), {kOfficeGuestSaved});
    startStation();
    openPage();
    // The join's own success reaches the page too: once it has, none is left to come later.
    ASSERT_TRUE(waitForJoined());
    tap("back");
    // Closing leaves the page to a deferred delete. Sending that event now destroys it, so the
    // next openPage() starts with a fresh page that remembers nothing of the join.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // wpa_cli now answers "Failed to connect ..." with exit status 255.
    fake->edit([](fakewifi::World& w) { w.supplicant = false; });
    openPage();
    // Back in order of signal: Office Guest at -62 dBm is second again and shows its strength in
    // place of the tick.
    EXPECT_EQ(rows(), QStringList({"PrinterLab", "Office Guest", "Studio"}));
    EXPECT_EQ(rowIcon(1), "WiFi_04");
}

TEST_F(WifiPageTest, ASuccessDuringAScanWaitsForTheScansList) {
    start(Station::On, fourNetworks(), {kOfficeGuestSaved});
    // Only the scan's wait is stretched. The join keeps the quick timings and so finishes while
    // the scan is still retrying, which is the overlap this test needs.
    WIFINAMESPACE::WifiTimings slowScan = testsupport::quickWifiTimings();
    slowScan.scanRetryWait = 1s;  // the scan lasts seconds; the station joins meanwhile
    window->wifiController->setTimings(slowScan);
    fake->edit([](fakewifi::World& w) { w.scanBusyRuns = 4; });
    startStation();
    // openPage() would wait for the first list, and by then the moment to look at would be over.
    createPage();
    // The count rises only after the page has had the success, so the overlay checked next shows
    // what the page did with it.
    ASSERT_TRUE(waitFor([this] { return successes > 0; }));
    // Handled at once, and kept for the scan's list: the screen did not stand still meanwhile.
    EXPECT_EQ(overlayText(), QString::fromUtf8("Scanning…"));
    ASSERT_TRUE(waitFor([this] { return listShown(); }));
    // The scan's own list already has the connected network on top with the tick: the success that
    // came early was applied to it.
    EXPECT_EQ(rows(), QStringList({"Office Guest", "PrinterLab", "Studio"}));
    EXPECT_EQ(rowIcon(0), "OK");
    EXPECT_TRUE(table()->isEnabled());
}

TEST_F(WifiPageTest, WithTheSwitchOffThePageSaysNoConnectAndDoesNotScan) {
    start(Station::Off, fourNetworks());
    openPage();
    // That no scan starts can be checked only after giving one the time to start.
    settle(300ms);
    EXPECT_TRUE(visible("label_2"));
    EXPECT_EQ(page->findChild<QLabel*>("label_2")->text(), "No connect");
    for (const char* hidden : {"tableWidget", "up", "down", "labelPage"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    EXPECT_FALSE(called("iwlist wlan0 scan"));
    EXPECT_TRUE(overlayText().isEmpty());
}

// ---- joining a network ----------------------------------------------------------------------

TEST_F(WifiPageTest, OneTapOnAnOpenNetworkJoinsIt) {
    start(Station::On, fourNetworks());
    startStation();
    openPage();
    tapRow(1);  // Office Guest
    // The overlay does not come with the tap: the page first waits 600 ms for a second one. While
    // it connects the table is disabled, so no other row can be tapped.
    ASSERT_TRUE(waitFor([] { return overlayText() == "Connecting..."; }));
    EXPECT_FALSE(table()->isEnabled());
    // Both conditions are needed: the overlay also goes when an attempt fails, and only the tick
    // on row 0 tells that the network was joined and moved to the top.
    ASSERT_TRUE(waitFor([this] { return overlayText().isEmpty() && rowIcon(0) == "OK"; }));
    EXPECT_EQ(rows(), QStringList({"Office Guest", "PrinterLab", "Studio"}));
    EXPECT_EQ(pageLabel(), "1/2");
    EXPECT_TRUE(table()->isEnabled());
    EXPECT_EQ(shownDialog("OneButtonDialog"), nullptr);
}

TEST_F(WifiPageTest, OneTapOnAProtectedNetworkAsksForItsPasswordAfterTheDoubleTapWindow) {
    start(Station::On, fourNetworks());
    startStation();
    openPage();
    tapRow(0);  // PrinterLab
    // Checked right after the tap, while it could still be the first half of a double tap.
    EXPECT_EQ(Keyboard::instKeyboard, nullptr);
    ASSERT_TRUE(waitFor([] { return Keyboard::instKeyboard != nullptr; }));
    EXPECT_TRUE(Keyboard::instKeyboard->isVisible());
}

TEST_F(WifiPageTest, TwoQuickTapsOnANetworkThatIsNotConnectedDoNothing) {
    start(Station::On, fourNetworks());
    startStation();
    openPage();
    doubleTapRow(0);
    // Well beyond the 600 ms window, so a single tap left over from the pair would have opened the
    // keyboard by now.
    settle(1500ms);
    EXPECT_EQ(Keyboard::instKeyboard, nullptr);
    EXPECT_EQ(shownDialog("TwoButtonDialog"), nullptr);
}

TEST_F(WifiPageTest, SevenCharactersAreRefusedAndEightJoin) {
    start(Station::On, fourNetworks());
    startStation();
    openPage();
    tapRow(2);  // Studio, pass phrase 12345678
    ASSERT_TRUE(waitFor([] { return Keyboard::instKeyboard != nullptr; }));
    // One character below the limit. The page refuses it before anything reaches wpa_cli, which
    // the missing add_network shows.
    typeOnKeyboard("1234567");
    ASSERT_TRUE(waitFor([] { return shownDialog("OneButtonDialog") != nullptr; }));
    EXPECT_EQ(dialogText("OneButtonDialog", "title"), "Password is too short");
    EXPECT_EQ(dialogText("OneButtonDialog"), "Password is\n less than 8 characters");
    EXPECT_TRUE(overlayText().isEmpty());
    EXPECT_FALSE(called("wpa_cli -i wlan0 add_network"));
    tapDialog("OneButtonDialog", "ok");

    // The refusal left the list as it was, so Studio is still row 2.
    tapRow(2);
    ASSERT_TRUE(waitFor([] { return Keyboard::instKeyboard != nullptr; }));
    typeOnKeyboard("12345678");
    ASSERT_TRUE(waitFor([] { return overlayText() == "Connecting..."; }));
    EXPECT_EQ(window->networkMode, MainWindow::WifiStation);
    ASSERT_TRUE(waitFor([this] { return overlayText().isEmpty() && rowIcon(0) == "OK"; }));
    EXPECT_EQ(rows().value(0), "Studio");
    const std::vector<std::string> lines = fake->dialogue();
    // No network was saved at the start, so the new one gets number 0. The quotes belong to the
    // command: wpa_supplicant takes a quoted psk as a pass phrase and an unquoted one as a key in
    // hex.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "set_network 0 psk \"12345678\""), lines.end());
    EXPECT_EQ(fake->world().address, "192.168.1.50");
}

TEST_F(WifiPageTest, AWrongPasswordEndsInTheFailureNoticeAndKeepsTheList) {
    start(Station::On, fourNetworks());
    startStation();
    openPage();
    tapRow(2);  // Studio
    ASSERT_TRUE(waitFor([] { return Keyboard::instKeyboard != nullptr; }));
    // Eight characters, so it passes the length check and fails only in the attempt itself.
    typeOnKeyboard("87654321");
    ASSERT_TRUE(waitFor([] { return overlayText() == "Connecting..."; }));
    ASSERT_TRUE(waitFor([] { return shownDialog("OneButtonDialog") != nullptr; }));
    EXPECT_EQ(dialogText("OneButtonDialog", "title"), "Connection failed");
    EXPECT_EQ(dialogText("OneButtonDialog"), "This connection failed");
    EXPECT_TRUE(overlayText().isEmpty());
    EXPECT_TRUE(table()->isEnabled());
    // The failed network keeps its place and its lock, so the user can tap it again without a new
    // scan.
    EXPECT_EQ(rows(), QStringList({"PrinterLab", "Office Guest", "Studio"}));
    EXPECT_EQ(rowIcon(2), "WiFi_03_lock");
}

// An old access point's name in Latin-1: shown as the person who named it meant it, joined by its
// own bytes.
TEST_F(WifiPageTest, ANameThatIsNoUtf8ShowsItsBytesAsLatin1AndIsJoinedByThem) {
    // The single byte E9 is é in Latin-1 but an incomplete sequence in UTF-8. The list is expected
    // to show é, which the test spells as its UTF-8 bytes C3 A9.
    start(Station::On, {openNetwork("Caf\xE9", -50), openNetwork("Office Guest", -62)});
    startStation();
    openPage();
    ASSERT_EQ(rows().value(0), QString::fromUtf8("Caf\xC3\xA9"));
    tapRow(0);
    ASSERT_TRUE(waitFor([this] { return overlayText().isEmpty() && rowIcon(0) == "OK"; }));
    EXPECT_EQ(rows().value(0), QString::fromUtf8("Caf\xC3\xA9"));
    // One snapshot held in a variable, so the null check and the name read after it concern the
    // same state of the world.
    fakewifi::World world = fake->world();
    ASSERT_NE(world.network(world.current), nullptr);
    // The name that was joined is still the one byte E9. Sending the displayed text as UTF-8 would
    // have asked for C3 A9, a network that is not in reach.
    EXPECT_EQ(world.network(world.current)->ssid(), "Caf\xE9");
}

TEST_F(WifiPageTest, AConnectionThatCannotStartEndsInOneFailureNotice) {
    // A name with a control character is never written into wpa_cli.
    start(Station::On, {openNetwork("Bad\x01Name", -50), openNetwork("Office Guest", -62)});
    startStation();
    openPage();
    // The name is still listed as it is; only joining it is refused. The escape ends after 01
    // because N is no hex digit.
    ASSERT_EQ(rows().value(0), QString("Bad\x01Name"));
    tapRow(0);
    ASSERT_TRUE(waitFor([] { return shownDialog("OneButtonDialog") != nullptr; }));
    EXPECT_EQ(dialogText("OneButtonDialog"), "This connection failed");
    EXPECT_TRUE(overlayText().isEmpty());
    EXPECT_TRUE(table()->isEnabled());
    EXPECT_FALSE(called("wpa_cli -i wlan0 add_network"));
    // Leaves time for a second notice, so the count of one means that the failure was reported
    // once and not merely that the first report was seen.
    settle(500ms);
    EXPECT_EQ(shelltest::shownCount("OneButtonDialog"), 1);
}

// ---- the connected network ------------------------------------------------------------------

TEST_F(WifiPageTest, OneTapOnTheConnectedNetworkShowsTheAddressAndTheSlicerPort) {
    // The loopback interface stands in for wlan0; the status refresh takes its address.
    qputenv("PRINTER_WIFI_IFACE", "lo");
    start(Station::On, fourNetworks(), {kOfficeGuestSaved});
    startStation();
    openPage();
    ASSERT_TRUE(waitForJoined());
    // Runs the refresh by its name at once, as the window lives in this thread, so the address is
    // there for the next line without waiting for a timer.
    QMetaObject::invokeMethod(window.get(), "updateStatus");
    ASSERT_EQ(window->getWlanIpAddress(), "127.0.0.1");
    tapRow(0);
    ASSERT_TRUE(waitFor([] { return shownDialog("OneButtonDialog") != nullptr; }));
    EXPECT_EQ(dialogText("OneButtonDialog", "title"), "SSID has been connected");
    EXPECT_EQ(dialogText("OneButtonDialog"), "SSID has been connected\n\n127.0.0.1:8899");
    qunsetenv("PRINTER_WIFI_IFACE");
}

TEST_F(WifiPageTest, OneTapOnTheConnectedNetworkWithoutAnAddressAsksToRetry) {
    start(Station::On, fourNetworks(), {kOfficeGuestSaved});
    startStation();
    openPage();
    ASSERT_TRUE(waitForJoined());
    // The network stays joined but its address is gone, as in the time between joining and getting
    // one.
    window->clearIpAddr();
    tapRow(0);
    ASSERT_TRUE(waitFor([] { return shownDialog("OneButtonDialog") != nullptr; }));
    EXPECT_EQ(dialogText("OneButtonDialog"), "SSID has been connected\n\nPlease retry");
    // A tap on the connected network only informs: it must not start another join.
    EXPECT_FALSE(called("wpa_cli -i wlan0 add_network"));
}

TEST_F(WifiPageTest, TwoQuickTapsOnTheConnectedNetworkAskAndOkForgetsIt) {
    start(Station::On, fourNetworks(), {kOfficeGuestSaved});
    startStation();
    openPage();
    ASSERT_TRUE(waitForJoined());

    // Must come before the double tap: the question runs modally, so doubleTapRow() does not
    // return until something in the event loop has answered it. That is also why askedQuestion can
    // be read right after it.
    answerNextQuestion("cancel");
    doubleTapRow(0);
    EXPECT_EQ(askedQuestion, "Forget SSID\nOffice Guest");
    EXPECT_EQ(rows().value(0), "Office Guest");
    EXPECT_FALSE(called("wpa_cli remove_network 0"));

    // Forgets the calls of the first round, so those checked below come from the "ok" alone.
    fake->clearCalls();
    answerNextQuestion("ok");
    doubleTapRow(0);
    EXPECT_EQ(askedQuestion, "Forget SSID\nOffice Guest");
    EXPECT_TRUE(called("wpa_cli disable_network 0"));
    EXPECT_TRUE(called("wpa_cli remove_network 0"));
    EXPECT_TRUE(called("wpa_cli save_config"));
    EXPECT_EQ(fake->supplicantConf().find("Office Guest"), std::string::npos);
    // The forgotten network leaves the list at once although it is still in reach, and Workshop
    // moves up, so three networks fit on one page.
    EXPECT_EQ(rows(), QStringList({"PrinterLab", "Studio", "Workshop"}));
    EXPECT_EQ(pageLabel(), "1/1");
    EXPECT_TRUE(called("killall wpa_supplicant"));
}

// A double tap at any usual speed: within Qt's double-click interval (which Qt reports as a double
// click, not a second click) and beyond it, within the page's 600 ms.
TEST_F(WifiPageTest, ADoubleTapAtAnyUsualSpeedOnTheConnectedNetworkAsksToForgetIt) {
    start(Station::On, fourNetworks(), {kOfficeGuestSaved});
    startStation();
    openPage();
    ASSERT_TRUE(waitForJoined());
    // With Qt's default interval of 400 ms the first three pairs arrive as double clicks and the
    // last two as separate clicks. The page has to treat both kinds alike.
    for (const std::chrono::milliseconds apart : {150ms, 250ms, 380ms, 450ms, 550ms}) {
        SCOPED_TRACE(apart.count());
        answerNextQuestion("cancel");
        doubleTapRow(0, apart);
        ASSERT_TRUE(waitFor([this] { return !askedQuestion.isEmpty(); }, 2s));
        EXPECT_EQ(askedQuestion, "Forget SSID\nOffice Guest");
        settle(700ms);  // a first tap left waiting would show its notice by now
        EXPECT_EQ(shownDialog("OneButtonDialog"), nullptr);
        shelltest::waitUntilGuardFree();
    }
}

TEST_F(WifiPageTest, ForgettingStartsWifiAgainAsConfigured) {
    // Networks are numbered from 0 in the order of their blocks: Office Guest is 0, the one
    // forgotten, and PrinterLab is the one left to join.
    start(Station::On, fourNetworks(), {kOfficeGuestSaved, {"ssid=\"PrinterLab\"", "psk=\"printer123\""}});
    startStation();
    openPage();
    ASSERT_TRUE(waitForJoined());
    answerNextQuestion("ok");
    doubleTapRow(0);
    ASSERT_TRUE(called("wpa_cli remove_network 0"));
    // Stopped, then started as the switch says; the other saved network is joined on its own.
    EXPECT_TRUE(waitFor([this] { return fake->world().supplicant; }));
    EXPECT_EQ(window->networkMode, MainWindow::WifiStation);
    EXPECT_TRUE(called("wpa_cli -i wlan0 enable_network all"));
    // PrinterLab leads the list by its signal anyway, so it is the tick that proves the join.
    EXPECT_TRUE(waitFor([this] { return rows().value(0) == "PrinterLab" && rowIcon(0) == "OK"; }));
}

TEST_F(WifiPageTest, AListRebuiltWhileTheQuestionIsOpenStillForgetsTheNetworkAskedAbout) {
    start(Station::On, fourNetworks(), {kOfficeGuestSaved});
    startStation();
    openPage();
    ASSERT_TRUE(waitForJoined());
    // The callback runs inside the question's own event loop, before "ok" is tapped.
    answerNextQuestion("ok", [this](QDialog*) {
        // The link comes up again: its success rebuilds the list under the question.
        const int before = successes;
        fake->pushEvent("CONNECTED");
        // The count rises after the page has had the success, so the list is already rebuilt when
        // the answer comes. The page must then go by the network it asked about and not by a row
        // of the old list.
        EXPECT_TRUE(waitFor([this, before] { return successes > before; }));
    });
    doubleTapRow(0);
    EXPECT_EQ(askedQuestion, "Forget SSID\nOffice Guest");
    EXPECT_TRUE(called("wpa_cli remove_network 0"));
    EXPECT_FALSE(rows().contains("Office Guest"));
}

// ---- the station switch ---------------------------------------------------------------------

TEST_F(WifiPageTest, SwitchingOffDropsTheStationAndOnScansAgain) {
    start(Station::On, fourNetworks(), {kOfficeGuestSaved});
    startStation();
    openPage();
    ASSERT_TRUE(waitForJoined());

    tap("switch_2");
    EXPECT_TRUE(visible("label_2"));
    for (const char* hidden : {"tableWidget", "up", "down", "labelPage"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    // The switch has to reach three places: the stored setting, the window's network mode and
    // wpa_supplicant itself, which must no longer run.
    EXPECT_FALSE(stationSwitchOn());
    EXPECT_EQ(window->networkMode, MainWindow::NetworkOff);
    EXPECT_FALSE(fake->world().supplicant);

    fake->clearCalls();
    tap("switch_2");
    EXPECT_EQ(overlayText(), QString::fromUtf8("Scanning…"));
    EXPECT_FALSE(visible("label_2"));
    EXPECT_TRUE(visible("tableWidget"));
    ASSERT_TRUE(waitFor([this] { return listShown(); }));
    EXPECT_TRUE(stationSwitchOn());
    // The station, the hotspot and the wired network exclude one another, so both other switches
    // must be off once the station is on.
    EXPECT_FALSE(getConfigFile()->configFile()->getWifiHotspotStatus());
    EXPECT_FALSE(getConfigFile()->configFile()->getEthernetStatus());
    EXPECT_EQ(window->networkMode, MainWindow::WifiStation);
    EXPECT_TRUE(called("wpa_cli -i wlan0 enable_network all"));
    // The saved network is joined again on its own.
    EXPECT_TRUE(waitFor([this] { return rowIcon(0) == "OK" && rows().value(0) == "Office Guest"; }));
    EXPECT_TRUE(table()->isEnabled());
}

TEST_F(WifiPageTest, SwitchingOnFromAPageOpenedOffShowsTheList) {
    // startStation() is left out: here the tap on the switch alone has to start the station and
    // the scan.
    start(Station::Off, fourNetworks());
    openPage();
    tap("switch_2");
    ASSERT_TRUE(waitFor([this] { return listShown(); }));
    EXPECT_EQ(rows(), QStringList({"PrinterLab", "Office Guest", "Studio"}));
    EXPECT_TRUE(visible("labelPage"));
    EXPECT_TRUE(stationSwitchOn());
}

TEST_F(WifiPageTest, ATapWaitingForItsWindowIsDroppedByTheSwitch) {
    start(Station::On, fourNetworks());
    startStation();
    openPage();
    tapRow(0);  // PrinterLab: the keyboard would open 600 ms later
    testsupport::touch::tap(page->findChild<QToolButton*>("switch_2"));
    // Longer than the 600 ms the first tap would have waited, so a keyboard still to come would be
    // open by now.
    settle(1500ms);
    EXPECT_EQ(Keyboard::instKeyboard, nullptr);
    EXPECT_TRUE(visible("label_2"));
}

TEST_F(WifiPageTest, BackClosesThePageAndTheOverlay) {
    start(Station::On, fourNetworks());
    startStation();
    // A QPointer turns null when its object is destroyed, so it can tell that the page was deleted
    // and not just hidden.
    QPointer<WIFIPage> opened = openPage();
    tap("back");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened.isNull());
    EXPECT_EQ(WIFIPage::instWIFIPage, nullptr);
    EXPECT_EQ(OneLableDialog::instOneLableDialog, nullptr);
}

TEST_F(WifiPageTest, ClosingThePageWhileItScansWaitsForTheScan) {
    start(Station::On, fourNetworks());
    WIFINAMESPACE::WifiTimings slowScan = testsupport::quickWifiTimings();
    slowScan.scanRetryWait = 1s;  // the scan retries for a while
    window->wifiController->setTimings(slowScan);
    startStation();
    fake->edit([](fakewifi::World& w) { w.scanBusyRuns = 2; });
    // openPage() would return only after the scan, but the page has to be destroyed while the scan
    // is running.
    createPage();
    ASSERT_TRUE(waitFor([] { return overlayText() == QString::fromUtf8("Scanning…"); }));
    delete page;  // joins the scan thread; its result is dropped with the page
    EXPECT_EQ(WIFIPage::instWIFIPage, nullptr);
    // Lets events still in the queue run, so a late result of the scan would show itself by
    // bringing the overlay back.
    settle(300ms);
    EXPECT_EQ(OneLableDialog::instOneLableDialog, nullptr);
}

}  // namespace
