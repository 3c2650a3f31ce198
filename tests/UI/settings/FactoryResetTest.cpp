// The factory reset: what it removes and keeps, the Wi-Fi client configuration it leaves, the keys
// it writes, a failure reported as one, and the page's confirmation and outcome.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <algorithm>
#include <filesystem>

#include "Config/Config.h"
#include "UI/core/FactoryReset.h"
#include "UI/settings/FactorySetting.h"
#include "UI/settings/Language.h"
#include "UI/settings/Setting.h"
#include "UI/shell/MainWindow.h"
#include "UI/shell/Startup.h"
#include "tests/UI/settings/SettingsRig.h"
#include "tests/support/FakeTools.h"
#include "tools/Paths.h"
#include "wifi/Wifi.h"

namespace fs = std::filesystem;

namespace {

using settingstest::tap;
using testing::IsEmpty;

constexpr char kUserConfig[] = R"({
  "general" : {
    "buzzerStatus" : false, "ledStatus" : false, "filamentDetect" : false,
    "extruderCalibrationValue" : 1.25, "printerLanguage" : "german",
    "printerSerialNumber" : "AB12", "printerName" : "Workshop", "printerTotalTime" : 720,
    "filamentCumulative" : 3300, "powerOffResumePrintStatus" : true,
    "powerOffResumePrintFileName" : "/data/cube.gcode", "modifyTime" : "202401020304.05"
  },
  "network" : { "wifiHotspotStatus" : false, "wifiStationStatus" : true, "ethernetStatus" : false },
  "autoCalibration" : { "status" : true, "point1" : 0.5 }
}
)";

class FactoryResetTest : public testing::Test {
protected:
    FactoryResetTest() : rig(kUserConfig) {
        initTranslator();
        rig.root.write("/data/cube.gcode", "G1 X1\n");
        rig.root.write("/data/models/part.gx", "xx");
        // Names beginning with a dot survive the reset, files and folders alike; the two entries
        // here are all that may remain in /data.
        rig.root.write("/data/.hidden", "kept");
        rig.root.mkdirs("/data/.cache");
        rig.root.write("/data/resume_print_file", "120");
        rig.root.write("/outside/precious", "mine");
        // A link inside /data that leads out of it. The reset has to remove the link itself and
        // must not descend into /outside, where the file "precious" would be lost.
        fs::create_symlink(rig.root.file("/outside"), rig.root.file("/data/link"));
        // Two general lines and one stored network. The reset keeps the first two lines and drops
        // the network block with its password.
        rig.root.write("/etc/wpa_supplicant.conf",
                       "ctrl_interface=DIR=/var/run/wpa_supplicant\nupdate_config=1\n"
                       "network={\n\tssid=\"home\"\n\tpsk=\"secret\"\n}\n");
        rig.root.write("/opt/PROGRAM/config/serial_number", "AB12\ntrue\n0\n0\n0\n");
        rig.root.write("/opt/PROGRAM/log/printer-ui.log", "a line\n");
    }
    // The configuration the running program holds in memory, unlike a newly made Config, which is
    // read from the stored file.
    Config* config() { return getConfigFile()->configFile(); }
    std::vector<std::string> dataEntries() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(rig.root.file("/data")))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    settingstest::Rig rig;
};

TEST_F(FactoryResetTest, RestoresTheFactoryValuesAndKeepsEverythingElse) {
    int forgetCalls = 0;
    // The callback stands in for telling the Wi-Fi station to forget its networks. The comma
    // expression counts the call and then returns true, which means success.
    EXPECT_TRUE(factoryreset::restoreFactorySettings([&] { return ++forgetCalls, true; }));
    EXPECT_EQ(forgetCalls, 1);

    EXPECT_THAT(dataEntries(), testing::ElementsAre(".cache", ".hidden"));
    EXPECT_EQ(rig.root.read("/outside/precious"), "mine");
    EXPECT_EQ(rig.root.read("/etc/wpa_supplicant.conf"),
              "ctrl_interface=DIR=/var/run/wpa_supplicant\nupdate_config=1\n");

    Config stored;  // as the next start reads it
    EXPECT_EQ(stored.getExtruderCalibrationValue(), 3.0);
    EXPECT_TRUE(stored.getLedStatus());
    EXPECT_TRUE(stored.getBuzzerStatus());
    EXPECT_TRUE(stored.getFilamentDetect());
    EXPECT_EQ(stored.getPrinterLanguage(), "english");
    EXPECT_EQ(stored.getPowerOffResumePrintFileName(), "");

    EXPECT_EQ(stored.getPrinterSerialNumber(), "AB12");
    EXPECT_EQ(stored.getPrinterName(), "Workshop");
    EXPECT_EQ(stored.getPrinterTotalTime(), 720);
    EXPECT_EQ(stored.getFilamentCumulative(), 3300);
    // Only the name of the interrupted print is cleared; the switch for resuming after a power
    // failure is a setting of the user and stays on.
    EXPECT_TRUE(stored.getPowerOffResumePrintStatus());
    EXPECT_EQ(stored.getFileModifyTime(), "202401020304.05");
    EXPECT_TRUE(stored.getWifiStationStatus());
    EXPECT_FALSE(stored.getWifiHotspotStatus());
    EXPECT_TRUE(stored.getAutoSwitch());
    EXPECT_FLOAT_EQ(stored.getAutoPoint1(), 0.5f);
    EXPECT_EQ(rig.root.read("/opt/PROGRAM/config/serial_number"), "AB12\ntrue\n0\n0\n0\n");
    EXPECT_EQ(rig.root.read("/opt/PROGRAM/log/printer-ui.log"), "a line\n");
    // The reset works on files and configuration alone and sends nothing to the printer.
    EXPECT_THAT(rig.newFrames(), IsEmpty());
}

// The result is false as soon as one step fails, but no failure ends the reset early. Each part
// breaks a different step: the callback, the Wi-Fi file, the data folder.
TEST_F(FactoryResetTest, AStepThatFailsIsReportedAndTheOthersStillRun) {
    // The station cannot be told; the rest of the reset still happens.
    EXPECT_FALSE(factoryreset::restoreFactorySettings([] { return false; }));
    EXPECT_THAT(dataEntries(), testing::ElementsAre(".cache", ".hidden"));
    EXPECT_EQ(config()->getPrinterLanguage(), "english");

    // The Wi-Fi client configuration cannot be written: the folder is a file.
    fs::remove_all(rig.root.file("/etc"));
    // With a plain file in place of the folder, no path below /etc can be created. This also fails
    // for root, whom missing permissions would not stop.
    rig.root.write("/etc", "not a folder");
    EXPECT_FALSE(factoryreset::restoreFactorySettings([] { return true; }));

    // No internal storage at all.
    fs::remove_all(rig.root.file("/etc"));
    // The folder is put back so that the missing /data is the only possible reason for the false
    // below.
    rig.root.mkdirs("/etc");
    fs::remove_all(rig.root.file("/data"));
    EXPECT_FALSE(factoryreset::restoreFactorySettings([] { return true; }));
}

TEST_F(FactoryResetTest, TheWifiConfigurationIsNeverWithoutItsSaveLine) {
    // Written whole through a temporary file: there is no moment with only the first line.
    std::vector<std::string> seen;
    // The callback is used as a probe: it reads the file in the middle of the reset, and a second
    // reading follows once the reset is over. The save line has to be in both.
    EXPECT_TRUE(factoryreset::restoreFactorySettings([&] {
        seen.push_back(rig.root.read("/etc/wpa_supplicant.conf"));
        return true;
    }));
    seen.push_back(rig.root.read("/etc/wpa_supplicant.conf"));
    for (const std::string& contents : seen) EXPECT_THAT(contents, testing::HasSubstr("update_config=1\n"));
}

class FactorySettingPageTest : public FactoryResetTest {
protected:
    FactorySettingPageTest() {
        // The window starts the station its configuration asks for; each test sets the network
        // state it needs, from none.
        MainWindow& window = *rig.window;
        // Polls every 20 ms for at most 10 seconds. qWait keeps the event loop running, without
        // which the window could not finish starting the station. Stopping it earlier could let
        // the start complete afterwards and change the mode under the test.
        for (int waited = 0; window.networkMode != MainWindow::WifiStation && waited < 10000; waited += 20)
            QTest::qWait(20);
        window.wifiController->wifiStaStop();
        window.networkMode = MainWindow::NetworkOff;
        // Emptied only after the station has been stopped, so that fakeToolCalls() later lists
        // nothing but the calls of the reset.
        rig.root.write("/.fakecalls/wpa_cli.log", "");  // what the start told the tool
        // The settings page lies below this one, and its texts must follow the change of language
        // too.
        Setting::instSetting = new Setting(nullptr);
        Setting::instSetting->show();
        page = FactorySetting::instFactorySetting = new FactorySetting(nullptr);
        page->show();
    }
    QString text(const char* name) { return page->findChild<QLabel*>(name)->text(); }
    QPointer<FactorySetting> page;
};

TEST_F(FactorySettingPageTest, NoClosesThePageAndChangesNothing) {
    EXPECT_EQ(text("title"), QCoreApplication::translate("FactorySetting", " Factory Setting"));
    // Has to exist before the press: the confirmation is answered while mousePress is still
    // running, so code after that line would come too late to tap anything.
    shelltest::TapWhenShown no("TwoButtonDialog", "cancel");
    QTest::mousePress(settingstest::button(page, "start_stop"), Qt::LeftButton);
    // The closed page is really deleted only here, and that turns the QPointer to null.
    settingstest::deleteClosed();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(no.taps(), 1);
    EXPECT_EQ(config()->getPrinterLanguage(), "german");
    EXPECT_TRUE(rig.root.exists("/data/cube.gcode"));
}

TEST_F(FactorySettingPageTest, YesRestoresShowsTheOutcomeInEnglishAndOkCloses) {
    shelltest::TapWhenShown yes("TwoButtonDialog", "ok");
    QTest::mousePress(settingstest::button(page, "start_stop"), Qt::LeftButton);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(yes.taps(), 1);
    // Lets pending events, such as a change of language, reach the page before its texts are
    // compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(text("title"), "Completed");
    EXPECT_EQ(text("label"), "Restored to factory setting");
    EXPECT_EQ(settingstest::button(page, "start_stop")->text(), "OK");
    // After the outcome is shown, OK is the only way out of the page.
    EXPECT_FALSE(settingstest::button(page, "back")->isVisible());
    // The main window and the settings page below are in English at once.
    EXPECT_EQ(MainWindow::instMainWindow->findChild<QToolButton*>("showTool")->text(), "Settings");
    EXPECT_EQ(settingstest::button(Setting::instSetting, "showLanguage")->text(), "Language");
    EXPECT_FALSE(rig.root.exists("/data/cube.gcode"));

    // The same button that started the reset now closes the page, without a second confirmation.
    QTest::mousePress(settingstest::button(page, "start_stop"), Qt::LeftButton);
    settingstest::deleteClosed();
    EXPECT_TRUE(page.isNull());
}

TEST_F(FactorySettingPageTest, ARunningStationIsToldToForgetItsNetworksBeforeTheFileIsReplaced) {
    rig.window->networkMode = MainWindow::WifiStation;
    // The tool is replaced by one that answers OK and records its arguments, so the test needs no
    // wireless hardware.
    testsupport::installFakeTool(rig.root, {"wpa_cli", "OK"});
    shelltest::TapWhenShown yes("TwoButtonDialog", "ok");
    QTest::mousePress(settingstest::button(page, "start_stop"), Qt::LeftButton);
    // The whole sequence has to match: first the networks are removed, then the result is saved.
    // Saved the other way round, the old networks would still be in the file.
    EXPECT_THAT(testsupport::fakeToolCalls(rig.root, "wpa_cli"),
                testing::ElementsAre("-i wlan0 remove_network all", "-i wlan0 save_config"));
    EXPECT_EQ(text("title"), "Completed");
}

TEST_F(FactorySettingPageTest, AStationThatRefusesToForgetMakesTheResetFail) {
    rig.window->networkMode = MainWindow::WifiStation;
    // A tool that runs but answers FAIL has to count as a failure.
    testsupport::installFakeTool(rig.root, {"wpa_cli", "FAIL"});
    shelltest::TapWhenShown yes("TwoButtonDialog", "ok");
    QTest::mousePress(settingstest::button(page, "start_stop"), Qt::LeftButton);
    EXPECT_EQ(text("title"), "Failed");
    // The configuration file is replaced all the same, so the stored password is gone even though
    // the page reports a failure.
    EXPECT_EQ(rig.root.read("/etc/wpa_supplicant.conf"),
              "ctrl_interface=DIR=/var/run/wpa_supplicant\nupdate_config=1\n");
}

TEST_F(FactorySettingPageTest, WithoutAStationNothingIsTold) {
    // In hotspot mode there is no station to inform. Skipping that step is no failure, so the page
    // still says Completed.
    rig.window->networkMode = MainWindow::WifiHotspot;
    testsupport::installFakeTool(rig.root, {"wpa_cli", "OK"});
    shelltest::TapWhenShown yes("TwoButtonDialog", "ok");
    QTest::mousePress(settingstest::button(page, "start_stop"), Qt::LeftButton);
    EXPECT_THAT(testsupport::fakeToolCalls(rig.root, "wpa_cli"), IsEmpty());
    EXPECT_EQ(text("title"), "Completed");
}

TEST_F(FactorySettingPageTest, AFailedResetSaysSo) {
    fs::remove_all(rig.root.file("/etc"));
    rig.root.write("/etc", "not a folder");
    shelltest::TapWhenShown yes("TwoButtonDialog", "ok");
    QTest::mousePress(settingstest::button(page, "start_stop"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(text("title"), "Failed");
    // The exact wording of the failure is left open; it just must not be the text of a success.
    EXPECT_NE(text("label"), "Restored to factory setting");
}

}  // namespace
