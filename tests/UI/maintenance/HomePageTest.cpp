// The homing page on the simulated board: a full homing as it opens, the home position declared
// from the stored offset, Back only once homing has ended or given up.
#include "tests/UI/maintenance/MaintenanceRig.h"
// (first: see there)
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "Config/Config.h"
#include "Execute/ExecuteReturnHome.h"
#include "UI/maintenance/Control.h"
#include "UI/maintenance/Home.h"
#include "UI/maintenance/MaintenanceTexts.h"
#include "UI/shell/MainWindow.h"
#include "tests/UI/support/TuneWatch.h"

namespace {

using namespace maintenancetest;

class HomePage : public MaintenanceTest {
protected:
    void open() {
        Home::instHome = new Home(nullptr);
        Home::instHome->show();
        page = Home::instHome;
    }
    QToolButton* back() { return page->findChild<QToolButton*>("yes"); }
    QString text() { return page->findChild<QLabel*>("label")->text(); }

    QPointer<Home> page;
};

const Commands kFullHoming = {"G1 Z1000 F300",  "M112", "G1 Z-1000 F300",  "M112", "G1 Z1000 F300",  "M112",
                              "G1 X1000 F2000", "M112", "G1 X-1000 F1000", "M112", "G1 X1000 F1000", "M112",
                              "G1 Y1000 F2000", "M112", "G1 Y-1000 F1000", "M112", "G1 Y1000 F1000", "M112"};

TEST_F(HomePage, HomesAllAxesThenDeclaresTheHomePositionAndFreesBack) {
    TuneWatch tunes;
    getConfigFile()->configFile()->setBuzzerStatus(true);
    open();
    EXPECT_EQ(text(), "Homing, please wait...");
    EXPECT_FALSE(back()->isEnabled());
    rig->tap(back());
    EXPECT_FALSE(page.isNull()) << "Back does nothing while homing runs";

    ASSERT_TRUE(rig->homed());
    Commands expected = {"M17"};
    expected.insert(expected.end(), kFullHoming.begin(), kFullHoming.end());
    expected.insert(expected.end(), {"G90", "G92 X105 Y105 Z212.00 A0 B0"});
    EXPECT_EQ(rig->commands(), expected);
    EXPECT_EQ(text(), "Homing completed");
    EXPECT_TRUE(back()->isEnabled());
    EXPECT_TRUE(tunes.firstHeardIs(buzzerPlay::TuneStartup));

    rig->window->machineStatus = MachineStatus::BuildingFromSd;
    rig->mark();
    rig->tap(back());
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(Home::instHome, nullptr);
    EXPECT_EQ(rig->commands(), (Commands{"M112", "M18"}));
    EXPECT_EQ(rig->window->machineStatus, MachineStatus::Ready);
    EXPECT_EQ(rig->window->moveMode, MoveMode::Ready);
}

TEST_F(HomePage, TheDeclaredZIs215LessTheStoredOffset) {
    const struct {
        double offset;
        const char* declaration;
    } cases[] = {
        {3.0, "G92 X105 Y105 Z212.00 A0 B0"},
        {2.5, "G92 X105 Y105 Z212.50 A0 B0"},
        {0.0, "G92 X105 Y105 Z215.00 A0 B0"},
    };
    for (const auto& c : cases) {
        getConfigFile()->configFile()->setExtruderCalibrationValue(c.offset);
        open();
        ExecuteReturnHome()->setObject(nullptr);  // the homing itself is tested above
        rig->mark();
        page->checkReturnHomeDone();
        EXPECT_EQ(rig->commands(), (Commands{"G90", c.declaration})) << c.offset;
        delete page;
    }
}

TEST_F(HomePage, HomingThatGivesUpSaysSoAndBackCloses) {
    ExecuteReturnHome()->setAxisTimeLimit(300ms);
    rig->board->control("garbage-every 1");  // the end stops never read as hit
    open();
    ASSERT_TRUE(rig->runUntil([&] { return back()->isEnabled(); }, 5s));
    EXPECT_EQ(text(), maintenancetext::homingFailed());
    rig->board->control("garbage-every 0");
    rig->tap(back());
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull());
    ExecuteReturnHome()->setAxisTimeLimit(CExecuteReturnHome::kAxisTimeLimit);
}

TEST_F(HomePage, AnOpenPageOpensNoSecond) {
    open();
    Home* first = page;
    Control* menu = new Control(nullptr);
    menu->show();
    rig->tap(menu->findChild<QToolButton*>("showHome"));
    EXPECT_EQ(Home::instHome, first);
}

}  // namespace
