// The main window goes with every page and dialog open, as the program ends while they are: the
// pages go first, their threads joined, then the services those threads use; afterwards no
// instance pointer names anything.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <vector>

#include "Dialog/Keyboard.h"
#include "Dialog/NoButtonDialog.h"
#include "Dialog/OneButtonDialog.h"
#include "Dialog/OneLableDialog.h"
#include "Dialog/ProgressDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "Execute/ExecuteReturnHome.h"
#include "UI/core/ProbingWorker.h"
#include "UI/maintenance/Control.h"
#include "UI/maintenance/ExtruderCalibration.h"
#include "UI/maintenance/Home.h"
#include "UI/maintenance/LoadFilament.h"
#include "UI/maintenance/Manual.h"
#include "UI/maintenance/PlatformLevel.h"
#include "UI/maintenance/Preheat.h"
#include "UI/maintenance/UnloadFilament.h"
#include "UI/print/Build.h"
#include "UI/print/BuildFileManage.h"
#include "UI/print/BuildPrint.h"
#include "UI/print/ChangFilament.h"
#include "UI/print/PrintCtl.h"
#include "UI/print/PrintDetail.h"
#include "UI/print/ShowTFCard.h"
#include "UI/settings/About.h"
#include "UI/settings/FactorySetting.h"
#include "UI/settings/Language.h"
#include "UI/settings/Setting.h"
#include "UI/settings/WIFIPage.h"
#include "UI/shell/MainWindow.h"
#include "UI/update/Update.h"
#include "UpdateManager/UpdateManager.h"
#include "tests/UI/settings/SettingsRig.h"
#include "tests/support/FakeTools.h"
#include "tests/support/GxFile.h"
#include "tools/Paths.h"
#include "wifi/Wifi.h"
#include "wifiDevice/myServer.h"

namespace {

using namespace std::chrono_literals;

// The station on, so that the Wi-Fi page scans as it opens; each scan takes half a second, so
// that one still runs in the Wi-Fi controller when the window goes.
const char kStationOn[] =
    "{ \"general\" : { \"buzzerStatus\" : false }, \"network\" : { \"wifiStationStatus\" : true } }\n";

class Shutdown : public ::testing::Test {
protected:
    Shutdown() { ProbingWorker::setTiming({20ms, 180s}); }
    ~Shutdown() override { ProbingWorker::setTiming({}); }
};

// Every page and dialog that deletes on close, open or closed.
std::vector<QPointer<QWidget>> pagesAndDialogs(const QWidget* window) {
    std::vector<QPointer<QWidget>> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != window && widget->testAttribute(Qt::WA_DeleteOnClose)) found.emplace_back(widget);
    return found;
}

TEST_F(Shutdown, TheWindowGoesWithEveryPageOpenAndTheirThreadsRunning) {
    settingstest::Rig rig(kStationOn, [](const testsupport::TempRoot& root) {
        testsupport::installFakeToolAt(root, "/sbin/iwlist", {"iwlist", "", 1, 0.5});
    });
    testsupport::GxFile gx;
    gx.gcode = "M104 S0 T0\nG28\n";
    rig.root.write("/data/part.gx", testsupport::gxBytes(gx));
    const QString part = QString::fromStdString(rig.root.file("/data/part.gx"));

    // The print page first: it closes the maintenance pages as it opens.
    openOnce(BuildPrint::instBuildPrint, part, nullptr);
    openOnce(PrintCtl::instHandle, true, 0, 0, 0);
    openOnce(PrintDetail::instPrintDetail, false, true, 0);
    openOnce(ChangFilament::instHandle, nullptr);
    openOnce(Build::instBuild, nullptr);
    openOnce(ShowTFCard::instShowTFCard, FromMemory, nullptr);
    openOnce(BuildFileManage::instBuildFileManage, part);
    openOnce(Control::instControl, nullptr);
    openOnce(Preheat::instPreheat, nullptr);
    openOnce(Manual::instManual, nullptr);
    openOnce(Home::instHome, nullptr);
    openOnce(LoadFilament::instLoadFilament, nullptr);
    openOnce(UnloadFilament::instUnloadFilament, nullptr);
    openOnce(PlatformLevel::instPlatformLevel, nullptr);
    openOnce(Setting::instSetting, nullptr);
    openOnce(Language::instLanguage, nullptr);
    openOnce(Update::instUpdate, false, nullptr);
    openOnce(FactorySetting::instFactorySetting, nullptr);
    openOnce(About::instAbout, nullptr);
    openOnce(WIFIPage::instWIFIPage, nullptr);
    ExtruderCalibration* probing = openOnce(ExtruderCalibration::instExtruderCalibration, nullptr);
    // Homed at once: the probe run's worker starts on its thread.
    CExecuteReturnHome::abandon(probing);
    probing->checkReturnHomeDone();
    openOnce(NoButtonDialog::instNoButtonDialog, "", "Waiting...");
    openOnce(OneButtonDialog::instOneButtonDialog, "", "A notice", "");
    openOnce(TwoButtonDialog::instTwoButtonDialog, "", "A question", "", "");
    openOnce(ProgressDialog::instProgressDialog, "", "Copying...");
    openOnce(Keyboard::instKeyboard, false, "");
    rig.window->dialogShow("Receiving...");
    // The Wi-Fi page's scan thread is in the controller, the tool still running.
    ASSERT_TRUE(
        settingstest::waitFor([&] { return !testsupport::fakeToolCalls(rig.root, "iwlist").empty(); }, 10s));

    const std::vector<QPointer<QWidget>> open = pagesAndDialogs(rig.window.get());
    EXPECT_GE(open.size(), 28u);
    const QPointer<QObject> services[] = {rig.window->slicerServer, rig.window->wifiController,
                                          rig.window->updateManager};
    rig.window.reset();

    for (const QPointer<QWidget>& page : open) EXPECT_TRUE(page.isNull()) << page->metaObject()->className();
    for (const QPointer<QObject>& service : services) EXPECT_TRUE(service.isNull());
    EXPECT_EQ(ProbingWorker::liveWorkers(), 0);
    EXPECT_EQ(MainWindow::instMainWindow, nullptr);
    const void* const instances[] = {
        BuildPrint::instBuildPrint,
        PrintCtl::instHandle,
        PrintDetail::instPrintDetail,
        ChangFilament::instHandle,
        Build::instBuild,
        ShowTFCard::instShowTFCard,
        BuildFileManage::instBuildFileManage,
        Control::instControl,
        Preheat::instPreheat,
        Manual::instManual,
        Home::instHome,
        LoadFilament::instLoadFilament,
        UnloadFilament::instUnloadFilament,
        PlatformLevel::instPlatformLevel,
        Setting::instSetting,
        Language::instLanguage,
        Update::instUpdate,
        FactorySetting::instFactorySetting,
        About::instAbout,
        WIFIPage::instWIFIPage,
        ExtruderCalibration::instExtruderCalibration,
        NoButtonDialog::instNoButtonDialog,
        OneButtonDialog::instOneButtonDialog,
        TwoButtonDialog::instTwoButtonDialog,
        OneLableDialog::instOneLableDialog,
        ProgressDialog::instProgressDialog,
        Keyboard::instKeyboard,
    };
    for (const void* instance : instances) EXPECT_EQ(instance, nullptr);
    EXPECT_TRUE(pagesAndDialogs(nullptr).empty());
}

}  // namespace
