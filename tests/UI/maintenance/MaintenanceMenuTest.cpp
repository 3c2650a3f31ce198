// The maintenance menu opens each page at most once, and every maintenance page gives way to a
// print the same way: its own safe stop at once, nothing from it afterwards.
#include "tests/UI/maintenance/MaintenanceRig.h"
// (first: see there)
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include "Execute/ExecuteGetSerialObject.h"
#include "Execute/OneTimesClicked.h"
#include "Resource/Look.h"
#include "UI/maintenance/Control.h"
#include "UI/maintenance/ExtruderCalibration.h"
#include "UI/maintenance/Home.h"
#include "UI/maintenance/LoadFilament.h"
#include "UI/maintenance/Manual.h"
#include "UI/maintenance/PlatformLevel.h"
#include "UI/maintenance/Preheat.h"
#include "UI/maintenance/UnloadFilament.h"
#include "UI/shell/MainWindow.h"
#include "serial/SerialObject.h"
#include "tests/support/Touch.h"

namespace {

using namespace maintenancetest;

class MaintenanceMenu : public MaintenanceTest {
protected:
    MaintenanceMenu() {
        if (ranElsewhere()) return;
        Control::instControl = new Control(nullptr);
        Control::instControl->show();
        menu = Control::instControl;
    }
    QToolButton* button(const char* name) { return menu->findChild<QToolButton*>(name); }

    QPointer<Control> menu;
};

struct Entry {
    const char* button;
    const char* text;
    const char* icon;
    std::function<QWidget*()> open;
};

const Entry kEntries[] = {
    {"showPreheat", "Preheat", "prePreheat", [] { return Preheat::instPreheat; }},
    {"showManualControl", "Move", "manual_control", [] { return Manual::instManual; }},
    {"showHome", "Home", "home", [] { return Home::instHome; }},
    {"showLoad", "Load", "Load", [] { return LoadFilament::instLoadFilament; }},
    {"showUnload", "Unload", "Unload", [] { return UnloadFilament::instUnloadFilament; }},
    {"showLeveling", "Level", "Level", [] { return PlatformLevel::instPlatformLevel; }},
};

QImage shown(const QToolButton* b) {
    return b->icon().pixmap(56, 56).toImage();
}
QImage icon(const QString& name) {
    return QIcon(look::icon(name)).pixmap(56, 56).toImage();
}

TEST_F(MaintenanceMenu, EachButtonOpensItsPageOnceAndTheMenuStaysBeneath) {
    for (const Entry& entry : kEntries) {
        EXPECT_EQ(button(entry.button)->text(), entry.text);
        // Two taps that came before the page was up: the page then covers the menu.
        shelltest::waitUntilGuardFree();
        testsupport::touch::tapsInOneBatch({button(entry.button), button(entry.button)});
        QWidget* page = entry.open();
        ASSERT_NE(page, nullptr) << entry.button;
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->geometry(), look::pageRect) << entry.button;
        EXPECT_EQ(shelltest::shownCount(page->metaObject()->className()), 1)
            << entry.button << ": no second page";
        EXPECT_TRUE(menu->isVisible());
        delete page;
        rig->deliverDeletes();
    }
}

TEST_F(MaintenanceMenu, APressedButtonShowsItsRedIconUntilReleased) {
    for (const Entry& entry : kEntries) {
        testsupport::touch::press(button(entry.button));
        EXPECT_EQ(shown(button(entry.button)), icon(QString(entry.icon) + "_c")) << entry.button;
        testsupport::touch::releaseOutside();  // the page does not open
        EXPECT_EQ(shown(button(entry.button)), icon(entry.icon)) << entry.button;
    }
}

TEST_F(MaintenanceMenu, BackClosesTheMenuButNotWithinAnotherGuardedTap) {
    shelltest::waitUntilGuardFree();
    ASSERT_TRUE(passTapGuard());  // a guarded tap elsewhere, just now
    testsupport::touch::tap(button("back"));
    rig->deliverDeletes();
    ASSERT_FALSE(menu.isNull());
    shelltest::waitUntilGuardFree();
    testsupport::touch::tap(button("back"));
    rig->deliverDeletes();
    EXPECT_TRUE(menu.isNull());
    EXPECT_EQ(Control::instControl, nullptr);
}

// Before a print: the pages that move or heat are stopped now, and nothing comes from them later.
TEST_F(MaintenanceMenu, APrintClosesEveryMaintenancePageWithItsSafeStopFirst) {
    new Manual(nullptr);
    Home::instHome = new Home(nullptr);
    new LoadFilament(nullptr);
    new UnloadFilament(nullptr);
    new PlatformLevel(nullptr);
    QPointer<Manual> jog = Manual::instManual;
    QPointer<Home> home = Home::instHome;
    QPointer<LoadFilament> load = LoadFilament::instLoadFilament;
    QPointer<UnloadFilament> unload = UnloadFilament::instUnloadFilament;
    QPointer<PlatformLevel> level = PlatformLevel::instPlatformLevel;
    rig->window->machineStatus = MachineStatus::BuildingFromSd;  // as the slicer's start sets it first
    rig->mark();
    rig->window->clearAgoState();
    EXPECT_EQ(Manual::instManual, nullptr);
    EXPECT_EQ(Home::instHome, nullptr);
    EXPECT_EQ(LoadFilament::instLoadFilament, nullptr);
    EXPECT_EQ(UnloadFilament::instUnloadFilament, nullptr);
    EXPECT_EQ(PlatformLevel::instPlatformLevel, nullptr);
    EXPECT_EQ(rig->commands(), (Commands{"M112", "M18",                                     // jog
                                         "M112", "M18",                                     // homing
                                         "M112", "M140 S0", "M104 S0 T0", "M18",            // load
                                         "M112", "M18", "G92 E0", "M140 S0", "M104 S0 T0",  // unload
                                         "M112", "M18"}));                                  // levelling

    ExecuteGetSerialObject()->serial()->serialSendCode("M17");  // the print page's first command
    rig->mark();
    rig->clock.seconds(5);
    rig->runFor(300ms);  // the homing executor's next poll
    rig->deliverDeletes();
    EXPECT_TRUE(jog.isNull() && home.isNull() && load.isNull() && unload.isNull() && level.isNull());
    EXPECT_EQ(rig->commands(), Commands{}) << "nothing from the closed pages inside the print";
    EXPECT_EQ(rig->window->machineStatus, MachineStatus::BuildingFromSd);
}

}  // namespace
