// The main window against the simulated board: the status bar, the once-a-second refresh (driven
// directly), the shared state and the tabs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "Dialog/OneButtonDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "Resource/ResourcePaths.h"
#include "UI/maintenance/Control.h"
#include "UI/maintenance/Manual.h"
#include "UI/maintenance/Preheat.h"
#include "UI/print/BuildPrint.h"
#include "UI/settings/About.h"
#include "UI/settings/Setting.h"
#include "UI/shell/MainWindow.h"
#include "UpdateManager/UpdateManager.h"
#include "serial/SerialObject.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"
#include "tests/support/Touch.h"
#include "tools/Paths.h"
#include "wifi/Wifi.h"
#include "wifiDevice/myServer.h"

namespace {

using testing::ElementsAre;

// Puts a shown window on a simulated board that has passed its start-up check, so a test begins
// with a quiet board. Tests change the board through its control commands, call refresh() in place
// of the timer and compare what the window shows with the frames the board received.
class MainWindowTest : public shelltest::OwnProcessTest {
protected:
    MainWindowTest() {
        if (ranElsewhere()) return;
        shelltest::app();
        shelltest::prepareRoot(root);
        board = std::make_unique<testsupport::Simulator>(root);
        SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131);
        window = std::make_unique<MainWindow>();
        window->show();
        // Needs the window, so it comes last. Passing the check here keeps its notice and its
        // frames out of the tests.
        shelltest::passStartupProbeCheck(*board);
    }
    // The flag is static and some tests set it to 0. The members follow after this body: first the
    // window, then the board it talks to, then the root.
    ~MainWindowTest() override { MainWindow::machineConnectState = 1; }

    // One status refresh, and the frames the board received during it.
    std::vector<std::string> refresh() {
        // The board's list keeps growing, so the count taken before marks where this refresh
        // begins: with 12 frames before and 14 after, the last two are returned. That works
        // because the refresh has finished its queries when the call returns.
        const size_t before = board->frames().size();
        QMetaObject::invokeMethod(window.get(), "updateStatus");
        const std::vector<std::string> all = board->frames();
        return std::vector<std::string>(all.begin() + static_cast<long>(before), all.end());
    }
    QToolButton* statusButton(const char* name) { return window->findChild<QToolButton*>(name); }
    static bool showsIcon(QToolButton* button, const QString& name) {
        const QSize size(40, 40);
        // QIcon has no comparison of its own, so both icons are drawn at the same size and
        // compared pixel by pixel.
        return button->icon().pixmap(size).toImage() ==
               QIcon(ICON_PATH + name + ".png").pixmap(size).toImage();
    }

    testsupport::TempRoot root;
    std::unique_ptr<testsupport::Simulator> board;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, TheStatusBarShowsTheBoardsTemperatures) {
    board->control("nozzle 205");
    board->control("bed 58");
    refresh();
    EXPECT_EQ(statusButton("nozzle_status")->text(), "205");
    EXPECT_EQ(statusButton("platform_status")->text(), "58");
    EXPECT_EQ(window->getCurrentExtruderTemp(), 205);
    EXPECT_EQ(window->getCurrentPlatformTemp(), 58);
    // Setting the simulated temperatures changes what the board measures, not what it is asked to
    // reach, so the targets stay 0.
    EXPECT_EQ(window->getTargetExtruderTemp(), 0);
    EXPECT_EQ(window->getTargetPlatformTemp(), 0);
}

// The two heaters swap sides of the limit between the refreshes, so each is seen at 60 degrees
// with the cool icon and at 61 with the hot one.
TEST_F(MainWindowTest, HeatersShowTheHotIconFrom61Degrees) {
    board->control("nozzle 60");
    board->control("bed 61");
    refresh();
    EXPECT_TRUE(showsIcon(statusButton("nozzle_status"), "top_Nozzle_cool"));
    EXPECT_TRUE(showsIcon(statusButton("platform_status"), "top_Platform_hot"));
    board->control("nozzle 61");
    board->control("bed 60");
    refresh();
    EXPECT_TRUE(showsIcon(statusButton("nozzle_status"), "top_Nozzle_hot"));
    EXPECT_TRUE(showsIcon(statusButton("platform_status"), "top_Platform_cool"));
}

TEST_F(MainWindowTest, AFailedTemperatureQueryKeepsTheLastTemperatures) {
    board->control("nozzle 180");
    board->control("bed 50");
    refresh();
    // From here every answer of the board is garbage. The refresh sends its one query, does not
    // repeat it, and must not replace good values with 0.
    board->control("garbage-every 1");
    EXPECT_THAT(refresh(), ElementsAre("M105"));
    EXPECT_EQ(window->getCurrentExtruderTemp(), 180);
    EXPECT_EQ(window->getCurrentPlatformTemp(), 50);
    EXPECT_EQ(statusButton("nozzle_status")->text(), "180");
}

TEST_F(MainWindowTest, TheRefreshAsksOnlyForTemperaturesWhileNobodyHoldsTheMachine) {
    EXPECT_THAT(refresh(), ElementsAre("M105"));
    EXPECT_TRUE(window->statusTimer->isActive());
    // In milliseconds. The other tests call the refresh themselves so as not to depend on this
    // timing.
    EXPECT_EQ(window->statusTimer->interval(), 1000);
}

TEST_F(MainWindowTest, WhileASlicerHoldsTheMachineTheRefreshReadsTheEndStops) {
    // Start-up read the end stops once already.
    EXPECT_EQ(window->getEndstopText(), "Endstop: X-max:1 Y-max:1 Z-max:1");
    // 0 means that a slicer holds the machine. This alone adds the end stop query to the refresh.
    MainWindow::machineConnectState = 0;
    board->control("garbage-every 0");
    EXPECT_THAT(refresh(), ElementsAre("M105", "M119"));
    EXPECT_EQ(window->getEndstopText(), "Endstop: X-max:1 Y-max:1 Z-max:1");
    // A short answer leaves the text as it was.
    board->control("garbage-every 1");
    // With garbage as the answer, the text from the last good reading has to survive.
    refresh();
    EXPECT_EQ(window->getEndstopText(), "Endstop: X-max:1 Y-max:1 Z-max:1");
}

TEST_F(MainWindowTest, WhileAPrintingPageExistsTheRefreshReadsThePosition) {
    // The page is neither shown nor started; that it exists is enough for the refresh to ask for
    // the position too.
    BuildPrint::instBuildPrint = new BuildPrint("/data/cube.gcode");
    EXPECT_THAT(refresh(), ElementsAre("M105", "M114"));
    // The page's destructor clears the static pointer. Were it left set, the refresh would go on
    // asking for the position.
    delete BuildPrint::instBuildPrint;
    EXPECT_EQ(BuildPrint::instBuildPrint, nullptr);
    EXPECT_THAT(refresh(), ElementsAre("M105"));
}

TEST_F(MainWindowTest, CancellingTheRefreshStopsItForGood) {
    window->cancelUpdateStatus();
    EXPECT_FALSE(window->statusTimer->isActive());
    // Longer than the timer's 1000 ms, so a timer still running would have fired once and left an
    // M105 as the last frame.
    QTest::qWait(1200);
    EXPECT_TRUE(board->frames().back() != "M105");
}

TEST_F(MainWindowTest, TheStatusBarHidesTheUsbAndWifiIconsUntilTheyApply) {
    refresh();
    EXPECT_TRUE(statusButton("wifi_status")->isHidden());
    EXPECT_TRUE(statusButton("upan_status")->isHidden());
    // Sets the flag by hand, without a disk. The icon follows at the next refresh, not at once.
    window->usbMounted = true;
    refresh();
    EXPECT_FALSE(statusButton("upan_status")->isHidden());
    EXPECT_EQ(statusButton("upan_status")->pos(), QPoint(280, 0));
    // The button takes no taps; its icon keeps its colours all the same.
    EXPECT_FALSE(statusButton("upan_status")->isEnabled());
    // Asks for the icon as a disabled button draws it. Qt greys such a picture unless the icon
    // brings its own for that state, so equality with the plain file shows that one was supplied.
    EXPECT_EQ(statusButton("upan_status")->icon().pixmap(QSize(40, 40), QIcon::Disabled).toImage(),
              QIcon(ICON_PATH + "top_USB.png").pixmap(QSize(40, 40)).toImage());
    EXPECT_TRUE(window->getWlanIpAddress().isEmpty());
    EXPECT_FALSE(window->getNetworkConnectedStatus());
}

TEST_F(MainWindowTest, TheServicesItMadeGoWithTheWindow) {
    // A QPointer turns null when its object is destroyed, which a plain pointer would not show.
    const QPointer<QObject> services[] = {window->slicerServer, window->wifiController,
                                          window->updateManager};
    // Checked before the window goes: a service that was never made would otherwise pass the last
    // check for the wrong reason.
    for (const QPointer<QObject>& service : services) ASSERT_FALSE(service.isNull());
    window.reset();
    for (const QPointer<QObject>& service : services) EXPECT_TRUE(service.isNull());
}

TEST_F(MainWindowTest, ATabOpensItsPageOnceAndBackClosesIt) {
    // Two taps before the page was up: one page, which then covers the tabs.
    QToolButton* tab = window->findChild<QToolButton*>("showControl");
    // Both taps are delivered together, so the second arrives before the first one's page can
    // cover the tab. A second page would show up in the count below.
    testsupport::touch::tapsInOneBatch({tab, tab});
    Control* first = Control::instControl;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(shelltest::shownCount("Control"), 1);
    // The page starts 40 pixels down and leaves the status bar in view.
    EXPECT_EQ(first->pos(), QPoint(0, 40));

    // The tap on back has to wait until the guard lets taps through. A fatal failure inside a
    // helper does not end the calling test, so the macro does that here.
    ASSERT_NO_FATAL_FAILURE(shelltest::waitUntilGuardFree());
    testsupport::touch::tap(first->findChild<QToolButton*>("back"));
    // A closed page is deleted later through the event loop; this runs that deletion now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Control::instControl, nullptr);
}

TEST_F(MainWindowTest, SettingsAndInfoTabsOpenTheirPages) {
    testsupport::touch::tap(window->findChild<QToolButton*>("showTool"));
    ASSERT_NE(Setting::instSetting, nullptr);
    delete Setting::instSetting;  // the page covers the tabs
    testsupport::touch::tap(window->findChild<QToolButton*>("showInfo"));
    EXPECT_NE(About::instAbout, nullptr);
    delete About::instAbout;
}

// The page closed before the job is deleted only later; a new one opened meanwhile stays the one.
TEST_F(MainWindowTest, APageReopenedBeforeTheClosedOneIsDeletedStaysTheOpenOne) {
    QToolButton* info = window->findChild<QToolButton*>("showInfo");
    testsupport::touch::tap(info);
    // Follows the first page and tells when it is really gone, while instAbout moves on to the
    // second.
    const QPointer<About> closed = About::instAbout;
    ASSERT_TRUE(closed);
    // Closes the page but leaves its deletion pending, so for a while the old and the new page
    // both exist.
    window->clearAgoState();
    testsupport::touch::tap(info);
    About* reopened = About::instAbout;
    ASSERT_NE(reopened, nullptr);
    // The old page is destroyed while the new one is open. A destructor that cleared instAbout
    // without looking would make the window forget the new page, and the next tap would open
    // another on top.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(closed.isNull());
    EXPECT_EQ(About::instAbout, reopened);
    // The opener once more (the page covers the tab, so no tap reaches it).
    QMetaObject::invokeMethod(window.get(), "on_showInfo_clicked");
    EXPECT_EQ(About::instAbout, reopened);
    delete reopened;
}

// Opens one of each thing that may be in the way of a print and expects a single call to remove
// them all. The static pointers have to be null as soon as the call returns, even where the object
// itself is deleted later.
TEST_F(MainWindowTest, ClearingBeforeASlicerJobClosesDialogsAndTheBusyPages) {
    testsupport::touch::tap(window->findChild<QToolButton*>("showInfo"));
    OneButtonDialog::instOneButtonDialog = new OneButtonDialog("", "notice", "");
    OneButtonDialog::instOneButtonDialog->show();
    TwoButtonDialog::instTwoButtonDialog = new TwoButtonDialog("", "question", "", "");
    Preheat::instPreheat = new Preheat;
    new Manual;
    // Set before the clearing, as for a print about to take the screen. The jog page's late
    // deletion must not put it back to ready.
    window->machineStatus = MachineStatus::BuildingFromSd;
    window->clearAgoState();
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr);
    EXPECT_EQ(Preheat::instPreheat, nullptr);
    EXPECT_EQ(About::instAbout, nullptr);
    EXPECT_EQ(Manual::instManual, nullptr);
    // Closed for the slicer's print, the jog page leaves the print's state alone once it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->machineStatus, MachineStatus::BuildingFromSd);
}

}  // namespace
