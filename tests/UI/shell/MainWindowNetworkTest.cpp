// The main window's network side on the simulated board: Wi-Fi start, the ping test, the first
// connection that starts the slicer server (on loopback, on ports the system picks), and the slots
// the server reaches: the upload overlay, notices, control and the print the slicer starts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "Config/Config.h"
#include "Dialog/OneButtonDialog.h"
#include "Dialog/SendFileDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "UI/core/InstalledVersions.h"
#include "UI/maintenance/Manual.h"
#include "UI/print/BuildPrint.h"
#include "UI/shell/MainWindow.h"
#include "UI/update/Update.h"
#include "UpdateManager/UpdateManager.h"
#include "serial/SerialObject.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/FakeTools.h"
#include "tests/support/FakeWifi.h"
#include "tests/support/Simulator.h"
#include "tests/support/SlicerClient.h"
#include "tests/support/TempRoot.h"
#include "tests/support/UdpProbe.h"
#include "tools/Paths.h"
#include "wifiDevice/myServer.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The directory is a macro that the build has to define. The slicer test uploads this file piece
// by piece, and the firmware test opens a print page on a copy of it.
const std::string kFixture = std::string(PRINTER_FIXTURES_DIR) + "/cube20.gcode";
// The summary of a ping without loss. The fake ping prints it, so the window counts the address as
// reachable.
const char* const kPingAnswered = "5 packets transmitted, 5 received, 0% packet loss, time 4005ms\n";

// Holds one window over a simulated board, a fake wireless world and a temporary root. The
// constructor stops short of making the window: a test first sets its environment variables, fake
// tools and configuration, and then calls open(). From there it calls the window's methods
// directly, reaches slots by name through invoke(), or lets refreshUntil() and waitUntil() run the
// event loop until the expected state appears.
class MainWindowNetwork : public shelltest::OwnProcessTest {
protected:
    MainWindowNetwork() {
        // After this early return board, wifi and window stay null. The destructor still runs
        // then, which is harmless because deleting or resetting a null pointer does nothing.
        if (ranElsewhere()) return;
        shelltest::app();
        shelltest::prepareRoot(root);
        root.mkdirs("/data");
        // Without a bed probe: the start-up's probe notice would otherwise come at its own time and
        // take the place of the notices these tests look at.
        testsupport::SimulatorOptions noProbe;
        noProbe.probe = false;
        board = std::make_unique<testsupport::Simulator>(root, noProbe);
        // The order matters: the simulator is built on the prepared root, the serial object then
        // gets the board's terminal path, and a window comes last.
        SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131);
    }
    // The Wi-Fi controller runs the wireless tools: the fake world's, never this machine's.
    testsupport::FakeWifi& wifiWorld() {
        // Made on first use, so a test without Wi-Fi needs no wireless world. Tests that need one
        // call this before open(), while no window can run a wireless tool yet.
        if (!wifi) wifi = std::make_unique<testsupport::FakeWifi>(root);
        return *wifi;
    }
    ~MainWindowNetwork() override {
        // The print page reports to the window: it goes first.
        delete BuildPrint::instBuildPrint;
        // Members are destroyed only after this body. Resetting the window here makes it go while
        // the variables below are still set, and before the connection state is put back, so
        // nothing its destruction does can undo the clean-up.
        window.reset();
        // A static that outlives the window: 0 while a slicer holds the machine, 1 while none
        // does.
        MainWindow::machineConnectState = 1;
        ::unsetenv("PRINTER_WIFI_IFACE");
        ::unsetenv("PRINTER_UPDATE_SERVERS");
    }
    // Apart from the constructor, so that whatever the window reads while it is built can be
    // prepared by the test.
    void open() { window = std::make_unique<MainWindow>(); }
    // The slot is looked up by name at run time, so a misspelt name or a wrong argument type
    // compiles and fails here. The window lives in the calling thread, so the slot has finished
    // when this returns. ASSERT_TRUE leaves this helper, not the test that called it.
    void invoke(const char* slot, QGenericArgument a = QGenericArgument(),
                QGenericArgument b = QGenericArgument()) {
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), slot, a, b)) << slot;
    }
    // Runs the status refresh until the condition holds.
    template <typename Condition>
    bool refreshUntil(Condition condition, std::chrono::milliseconds timeout = 20s) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            QMetaObject::invokeMethod(window.get(), "updateStatus");
            // Runs the event loop between two refreshes, so queued signals and timers are handled
            // before the condition is checked.
            QTest::qWait(20);
            if (condition()) return true;
        }
        return false;
    }
    // Unlike refreshUntil, this checks before it waits: a condition that already holds returns at
    // once without running the event loop. It starts no refresh itself, which suits changes that
    // arrive through signals.
    template <typename Condition>
    static bool waitUntil(Condition condition, std::chrono::milliseconds timeout = 10s) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            QTest::qWait(10);
        }
        return true;
    }

    // Members are destroyed from the last to the first, so the root outlives the fake Wi-Fi and
    // the board that were built on it.
    testsupport::TempRoot root;
    std::unique_ptr<testsupport::FakeWifi> wifi;
    std::unique_ptr<testsupport::Simulator> board;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowNetwork, WifiStartsAsTheConfigurationSays) {
    wifiWorld();
    open();
    Config* config = getConfigFile()->configFile();
    // The hotspot wins when both switches are on: the second row expects hostapd and no
    // wpa_supplicant. With both off neither may run.
    const struct {
        bool hotspot, station;
        int mode;
        bool stationRuns, hotspotRuns;
    } cases[] = {{false, false, MainWindow::NetworkOff, false, false},
                 {true, true, MainWindow::WifiHotspot, false, true},
                 {false, true, MainWindow::WifiStation, true, false}};
    for (const auto& c : cases) {
        config->setWifiHotspotStatus(c.hotspot);
        config->setWifiStationStatus(c.station);
        // Forgets the commands of the row before. Otherwise a hostapd started for the hotspot row
        // would still be found in the station row.
        wifiWorld().clearCalls();
        window->startWIFI();
        EXPECT_EQ(window->networkMode, c.mode);
        const std::vector<std::string> calls = wifiWorld().calls();
        // Compares whole command lines, so a changed option or a different order of options counts
        // as not run. The checks below compare the result with the row's flag and thus also prove
        // that the other mode's tool stayed unused.
        const auto ran = [&calls](const std::string& call) {
            return std::find(calls.begin(), calls.end(), call) != calls.end();
        };
        EXPECT_EQ(ran("hostapd -B " + paths::hostapdConf()), c.hotspotRuns) << c.mode;
        EXPECT_EQ(ran("wpa_supplicant -d -Dnl80211 -iwlan0 -c" + paths::wpaSupplicantConf() + " -B"),
                  c.stationRuns)
            << c.mode;
        // After the station start, every saved network may be joined again.
        EXPECT_EQ(ran("wpa_cli -i wlan0 enable_network all"), c.stationRuns) << c.mode;
    }
}

TEST_F(MainWindowNetwork, APingCountsWhenAtMostEightyPercentIsLost) {
    open();
    // The printed loss decides, not the exit status: the second row ends with status 1 and still
    // counts, as 80% is the limit, while 100% does not. The last row prints no percentage at all
    // and counts as unreachable.
    const struct {
        const char* output;
        int status;
        bool reachable;
    } cases[] = {
        {"5 packets transmitted, 3 received, 40% packet loss\n", 0, true},
        {"5 packets transmitted, 1 received, 80% packet loss\n", 1, true},
        {"5 packets transmitted, 0 received, 100% packet loss\n", 1, false},
        {"ping: connect: Network is unreachable\n", 2, false},
    };
    for (const auto& c : cases) {
        testsupport::installFakeTool(root, {"ping", c.output, c.status, 0});
        EXPECT_EQ(window->pingCheckNetwork("ping -c 5 8.8.8.8"), c.reachable) << c.output;
    }
    // A command that cannot be started gives false as well. It leaves no trace in the fake ping's
    // list, which therefore holds four calls, one for each row.
    EXPECT_FALSE(window->pingCheckNetwork("no-such-ping-tool -c 5 8.8.8.8"));
    EXPECT_THAT(testsupport::fakeToolCalls(root, "ping"),
                ElementsAre("-c 5 8.8.8.8", "-c 5 8.8.8.8", "-c 5 8.8.8.8", "-c 5 8.8.8.8"));
}

TEST_F(MainWindowNetwork, TheInterfacesMacAddress) {
    open();
    // Filled beforehand, so the checks show that the call replaces the old text.
    std::string mac = "old";
    EXPECT_EQ(window->getLocalMac("lo", mac), 0);
    EXPECT_EQ(mac, "00:00:00:00:00:00");
    // A failure returns -1 and also empties the text, so the loopback address from the call before
    // is not left behind as if it belonged to this interface.
    EXPECT_EQ(window->getLocalMac("nosuch0", mac), -1);
    EXPECT_EQ(mac, "");
}

// Follows one slicer session from start to end: the network comes up, a refresh finds the address
// reachable and the server starts, then the client takes control, reads temperatures, uploads a
// file, prints it and lets go. Each step relies on the state left by the one before.
TEST_F(MainWindowNetwork, TheFirstReachableAddressStartsTheSlicerServerOnce) {
    ::setenv("PRINTER_WIFI_IFACE", "lo", 1);
    // The update check starts too: its servers are a closed port on loopback.
    ::setenv("PRINTER_UPDATE_SERVERS", "https://127.0.0.1:9 https://127.0.0.1:9", 1);
    wifiWorld();
    testsupport::installFakeTool(root, {"ping", kPingAnswered, 0, 0});
    // Written before open(), since the test never calls startWIFI() itself: the window has to come
    // up in station mode from this setting.
    root.write(
        "/opt/PROGRAM/config/config.json",
        "{ \"general\" : { \"buzzerStatus\" : false }, \"network\" : { \"wifiStationStatus\" : true } }\n");
    open();
    SlicerSettings settings;
    // Port 0 lets the system choose a free port, so parallel runs do not collide. The settings
    // must be in place before the refresh that starts the server; afterwards jobPort() and
    // discoveryPort() tell the real ports.
    settings.jobPort = 0;
    settings.discoveryPort = 0;
    window->slicerServer->setSettings(settings);
    ASSERT_TRUE(waitUntil([&] { return window->networkMode == MainWindow::WifiStation; }));
    // The refresh after the one that saw the internet reached shows it connected.
    ASSERT_TRUE(refreshUntil(
        [&] { return window->slicerServer->jobPort() != 0 && window->getNetworkConnectedStatus(); }));
    EXPECT_EQ(window->getWlanIpAddress(), "127.0.0.1");
    // One test per new address: the first resolver answered.
    EXPECT_THAT(testsupport::fakeToolCalls(root, "ping"), ElementsAre("-c 5 8.8.8.8"));
    const auto reply = testsupport::askDiscovery("127.0.0.1", window->slicerServer->discoveryPort(), "", 5s);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->size(), 140u);

    testsupport::SlicerClient client("127.0.0.1", window->slicerServer->jobPort());
    EXPECT_EQ(client.command("~M601\r\n"), "CMD M601 Received.\r\nControl Success.\r\nok\r\n");
    // The answer on the socket does not prove that the window has noted the new holder, so the
    // flag is waited for. The same command is then refused, because the machine is already held.
    ASSERT_TRUE(waitUntil([] { return MainWindow::machineConnectState == 0; }));
    EXPECT_EQ(client.command("~M601\r\n"), "CMD M601 Received.\r\nControl failed.\r\nok\r\n");
    board->control("nozzle 30");
    // Waits until the window has read the 30 degrees from the board; asking earlier could still
    // give the slicer the old value.
    ASSERT_TRUE(refreshUntil([&] { return window->getCurrentExtruderTemp() == 30; }));
    EXPECT_EQ(client.command("~M105\r\n"), "CMD M105 Received.\r\nT0:30 /0 B:25/0\r\nok\r\n");

    // Upload a sliced file, then print it: the print page opens on the file.
    const std::string file = testsupport::readFile(kFixture);
    const std::string size = std::to_string(file.size());
    EXPECT_EQ(client.command("~M28 " + size + " 0:/user/cube20.gcode\r\n"),
              "CMD M28 Received.\r\nWriting to file: 0:/user/cube20.gcode\r\nok\r\n");
    // The overlay is opened by the window in answer to the upload's start, so the event loop has
    // to run before it can be seen.
    ASSERT_TRUE(waitUntil([&] { return window->sendFileDialog != nullptr; }));
    uint32_t seq = 0;
    // Sends pieces of 4096 bytes, the last one as short as the rest of the file: 10000 bytes would
    // go as 4096, 4096 and 1808. The next piece waits for the answer that carries this one's
    // number, such as N0002 for the third.
    for (size_t at = 0; at < file.size(); at += 4096, ++seq) {
        client.send(testsupport::SlicerClient::frame(seq, file.substr(at, 4096)));
        ASSERT_EQ(client.readUntil("\r\n", 5s), "N000" + std::to_string(seq) + " ok.\r\n");
    }
    EXPECT_EQ(client.command("~M29\r\n"), "CMD M29 Received.\r\nDone saving file.\r\nok\r\n");
    ASSERT_TRUE(waitUntil([&] { return window->sendFileDialog == nullptr; }));
    // Sent without a name, this picks the file just uploaded. The slicer's 0:/user/ folder turns
    // out to be /data on the printer, as the path check below shows.
    EXPECT_EQ(client.command("~M23\r\n"),
              "CMD M23 Received.\r\nFile opened: cube20.gcode Size: " + size + "\r\nFile selected\r\nok\r\n");
    ASSERT_TRUE(waitUntil([] { return BuildPrint::instBuildPrint != nullptr; }));
    EXPECT_EQ(BuildPrint::instBuildPrint->printFilePath,
              QString::fromStdString(root.file("/data/cube20.gcode")));
    EXPECT_TRUE(BuildPrint::instBuildPrint->isVisible());
    EXPECT_EQ(window->machineStatus, MachineStatus::BuildingFromSd);
    EXPECT_THAT(client.command("~M119\r\n"), HasSubstr("MachineStatus: BUILDING_FROM_SD\r\n"));
    // The file being printed is not overwritten by a new upload of the same name.
    client.send("~M28 4 0:/user/cube20.gcode\r\n");
    EXPECT_TRUE(client.silentFor(200ms));

    // Giving up control sets the flag back to 1 although the print page is still open.
    EXPECT_EQ(client.command("~M602\r\n"), "CMD M602 Received.\r\nControl Release.\r\nok\r\n");
    ASSERT_TRUE(waitUntil([] { return MainWindow::machineConnectState == 1; }));
    // Later refreshes start nothing again.
    refreshUntil([] { return false; }, 300ms);
    EXPECT_THAT(testsupport::fakeToolCalls(root, "ping"), ElementsAre("-c 5 8.8.8.8"));
}

TEST_F(MainWindowNetwork, ASlicerPrintOpensThePrintPageOnlyWhileTheMachineIsReady) {
    open();
    const std::string path = root.file("/data/job.gcode");
    root.write("/data/job.gcode", "G28\n");
    Config* config = getConfigFile()->configFile();
    const std::string before = config->getFileModifyTime();
    // Stands for a print that is already running. The slot must then open no page, or a second job
    // would take over the first one's state.
    window->machineStatus = MachineStatus::BuildingFromSd;
    invoke("slot_ThreadM23", Q_ARG(QString, QString::fromStdString(path)));
    EXPECT_EQ(BuildPrint::instBuildPrint, nullptr);
    // Stamped all the same, so it heads the newest-first lists.
    const std::string stamped = config->getFileModifyTime();
    EXPECT_NE(stamped, before);
    window->machineStatus = MachineStatus::Ready;
    // The same call with the same file; just the status differs. The slot itself moves the status
    // from Ready to BuildingFromSd.
    invoke("slot_ThreadM23", Q_ARG(QString, QString::fromStdString(path)));
    ASSERT_NE(BuildPrint::instBuildPrint, nullptr);
    EXPECT_EQ(BuildPrint::instBuildPrint->printFilePath, QString::fromStdString(path));
    EXPECT_TRUE(BuildPrint::instBuildPrint->isVisible());
    EXPECT_EQ(window->machineStatus, MachineStatus::BuildingFromSd);
    EXPECT_NE(config->getFileModifyTime(), stamped);
}

TEST_F(MainWindowNetwork, PagesClosedForASlicerPrintLeaveThePrintsStateAlone) {
    open();
    // No pointer is kept: the slot has to find and close this page through Manual's own static
    // pointer.
    new Manual;
    const std::string path = root.file("/data/job.gcode");
    root.write("/data/job.gcode", "G28\n");
    invoke("slot_ThreadM23", Q_ARG(QString, QString::fromStdString(path)));
    ASSERT_NE(BuildPrint::instBuildPrint, nullptr);
    EXPECT_EQ(Manual::instManual, nullptr);
    window->moveMode = MoveMode::Moving;  // as the print page sets it
    // Runs the postponed deletions now. The closed page is destroyed after the print has set its
    // state, and a destructor that put the machine back to ready or idle would spoil both values
    // checked below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->machineStatus, MachineStatus::BuildingFromSd);
    EXPECT_EQ(window->moveMode, MoveMode::Moving);
}

TEST_F(MainWindowNetwork, TheUploadOverlayIsShownAndClosedNeverToggled) {
    open();
    window->dialogShow("Receive file");
    ASSERT_NE(window->sendFileDialog, nullptr);
    // A second call while the overlay is open changes its text. If it toggled instead, the error
    // would close the overlay and never be seen.
    window->dialogShow("CRC ERROR");
    ASSERT_NE(window->sendFileDialog, nullptr);
    EXPECT_TRUE(window->sendFileDialog->isVisible());
    EXPECT_EQ(window->sendFileDialog->findChild<QLabel*>("label")->text(), "CRC ERROR");
    window->dialogClose();
    EXPECT_EQ(window->sendFileDialog, nullptr);
    // Closing with no overlay open must change nothing, so that the next show opens one as usual.
    window->dialogClose();
    window->dialogShow("Receive file");
    // As if a slicer were connected. Losing it in the middle of an upload has to close the overlay
    // and free the machine, or both would stay stuck.
    MainWindow::machineConnectState = 0;
    invoke("slot_disconnected");
    EXPECT_EQ(window->sendFileDialog, nullptr);
    EXPECT_EQ(MainWindow::machineConnectState, 1);
    invoke("slot_connected");
    EXPECT_EQ(MainWindow::machineConnectState, 0);
}

TEST_F(MainWindowNetwork, UploadNoticesReuseAnOpenNotice) {
    open();
    window->dialogOneButtonShow("", "Storage space is not enough");
    OneButtonDialog* notice = OneButtonDialog::instOneButtonDialog;
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    // The pointer stays the same and the text is the new one, so notices do not pile up on the
    // screen.
    window->dialogOneButtonShow("Receive file failure", "Abort file transfer");
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, notice);
    EXPECT_EQ(shelltest::visibleText("OneButtonDialog"), "Abort file transfer");
    notice->close();
}

TEST_F(MainWindowNetwork, NewFirmwareAsksUnlessAPrintRuns) {
    open();
    root.write("/data/x.gcode", testsupport::readFile(kFixture));
    // The page's existence is what counts as a running print here; nothing is sent to start one.
    BuildPrint::instBuildPrint = new BuildPrint(QString::fromStdString(root.file("/data/x.gcode")));
    emit window->updateManager->sig_findNewVersion();
    ASSERT_TRUE(waitUntil([] { return OneButtonDialog::instOneButtonDialog != nullptr; }));
    EXPECT_EQ(shelltest::visibleText("OneButtonDialog"), "A new version is found.");
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr);
    OneButtonDialog::instOneButtonDialog->close();
    // This also clears the static pointer, so the fixture's own delete later meets null. The print
    // has to be gone before the second signal, or the window would again show a plain notice and
    // ask nothing.
    delete BuildPrint::instBuildPrint;

    // Set up before the signal, so the tap is already waiting when the question appears. One tap
    // in total shows that it was asked once.
    shelltest::TapWhenShown yes("TwoButtonDialog", "ok");
    emit window->updateManager->sig_findNewVersion();
    ASSERT_TRUE(waitUntil([] { return Update::instUpdate != nullptr; }));
    EXPECT_EQ(yes.taps(), 1);
    delete Update::instUpdate;
}

TEST(InstalledVersions, NameTheNewestOfEachKindAndTheSerialNumber) {
    testsupport::TempRoot root;
    // 1.10.0 must beat 1.2.3, which holds when the parts are compared as numbers (10 against 2)
    // and fails when they are compared as text. The control folders differ in length: 2.0.1 is
    // newer than 2.0.
    for (const char* dir : {"/opt/PROGRAM/kernel/1.2.3/", "/opt/PROGRAM/kernel/1.10.0/",
                            "/opt/PROGRAM/control/2.0.1/", "/opt/PROGRAM/control/2.0/"})
        root.mkdirs(dir);
    current_version v = installedVersions();
    EXPECT_EQ(v.serialNumber, "");
    EXPECT_EQ(v.kernelVersion, "1.10.0");
    EXPECT_EQ(v.controlVersion, "2.0.1");
    // The root holds no folder for this kind or the next, so these two versions do not come from
    // the folders made above.
    EXPECT_EQ(v.libraryVersion, "1.0.0");
    EXPECT_EQ(v.softwareVersion, "1.1.3");
    // The serial number is the first line without its surrounding blanks; the second line must not
    // become part of it.
    root.write("/opt/PROGRAM/config/serial_number", " VM2024 \ntrue\n");
    EXPECT_EQ(installedVersions().serialNumber, "VM2024");
}

}  // namespace
