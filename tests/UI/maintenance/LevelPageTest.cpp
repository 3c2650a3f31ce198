// The manual levelling page on the simulated board: the homing, the three points, the arrows
// that move Z and the offset by the same step, the offset stored and homed with.
#include "tests/UI/maintenance/MaintenanceRig.h"
// (first: see there)
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "Config/Config.h"
#include "Dialog/OneLableDialog.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "Execute/ExecuteReturnHome.h"
#include "UI/maintenance/MaintenanceTexts.h"
#include "UI/maintenance/PlatformLevel.h"
#include "UI/shell/MainWindow.h"
#include "serial/SerialObject.h"
#include "tests/UI/support/TuneWatch.h"

namespace {

using namespace maintenancetest;

const Commands kToPointOne = {"M112", "G90", "G92 X100 Y100 Z212.0", "G1 X5 Y80 F2000", "G1 Z0 F300"};

class LevelPage : public MaintenanceTest {
protected:
    void open() {
        PlatformLevel::instPlatformLevel = new PlatformLevel(nullptr);
        PlatformLevel::instPlatformLevel->show();
        page = PlatformLevel::instPlatformLevel;
    }
    QToolButton* button(const char* name) { return page->findChild<QToolButton*>(name); }
    QString text() { return page->findChild<QLabel*>("label")->text(); }
    QString overlay() {
        return OneLableDialog::instOneLableDialog
                   ? OneLableDialog::instOneLableDialog->findChild<QLabel*>()->text()
                   : QString();
    }
    QString offset() { return button("showLabelZ")->text(); }
    // The moves under way end on the board, and the page's poll sees it.
    void arrive() {
        ASSERT_TRUE(rig->runUntil([&] { return rig->state("queue") == "0"; }, 10s));
        rig->clock.advance(2s);
    }
    void atPointOne() {
        rig->offTheZEndStop();
        open();
        Rig::homeAtOnce(page);
        arrive();
        ASSERT_TRUE(button("Zp")->isVisible());
    }

    QPointer<PlatformLevel> page;
};

TEST_F(LevelPage, LevelsAtThreePointsStoresTheOffsetAndHomesWithIt) {
    TuneWatch tunes;  // the buzzer setting is off: the points are heard all the same
    open();
    EXPECT_EQ(overlay(), "Pre-adjusting, please wait...");
    EXPECT_FALSE(button("back")->isVisible());
    EXPECT_EQ(offset(), "3.0");
    ASSERT_TRUE(rig->homed());
    EXPECT_EQ(after(rig->commands(), "M17").size(), 18u + kToPointOne.size()) << "full homing, then point 1";
    EXPECT_TRUE(inOrder(rig->commands(), kToPointOne));
    arrive();
    EXPECT_EQ(overlay(), QString());
    EXPECT_TRUE(tunes.firstHeardIs(buzzerPlay::TunePrintDone));
    EXPECT_EQ(text(), "Click the arrow to adjust the platform\nso that it just touches the nozzle");
    EXPECT_EQ(button("ok")->text(), "Next");
    EXPECT_TRUE(button("back")->isVisible());

    rig->mark();
    button("Zm")->click();
    EXPECT_EQ(offset(), "2.9");
    rig->tap(button("ok"));
    EXPECT_EQ(overlay(), "Moving to Point 2.\nplease wait...");
    EXPECT_EQ(text(), "Unscrew corresponding nut under platform\nuntil touching the nozzle.");
    EXPECT_FALSE(button("Zp")->isVisible());
    rig->tap(button("ok"));  // under way: nothing
    arrive();
    rig->tap(button("ok"));
    EXPECT_EQ(overlay(), "Moving to Point 3.\nplease wait...");
    arrive();
    EXPECT_EQ(button("ok")->text(), "Complete");
    EXPECT_EQ(rig->commands(),
              (Commands{"G1 Z-0.1 F300", "G1 Z30 F300", "G1 X-65 Y-80 F2000", "G1 Z-0.1 F300", "G1 Z30 F300",
                        "G1 X80 Y-80 F2000", "G1 Z-0.1 F300"}));

    rig->tap(button("ok"));
    EXPECT_EQ(getConfigFile()->configFile()->getExtruderCalibrationValue(), 2.9000000953674316);
    EXPECT_EQ(text(), "Calibration is stored. Extruder is homing...");
    ASSERT_TRUE(rig->homed());
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull()) << "closed after showing the result";
    EXPECT_EQ(rig->commands().back(), "M18");
    EXPECT_TRUE(inOrder(rig->commands(), {"G1 Y1000 F1000", "M112", "G92 X100 Y100 Z212.1", "M112", "M18"}));
}

TEST_F(LevelPage, TheArrowsMoveZAndTheOffsetByOneStepWithAFloorForTheOffset) {
    atPointOne();
    rig->mark();
    button("Zp")->click();
    EXPECT_EQ(offset(), "3.5");
    for (int i = 0; i < 5; ++i) button("Zm")->click();
    EXPECT_EQ(offset(), "3.0");
    EXPECT_EQ(rig->commands(), (Commands{"G1 Z0.5 F300", "G1 Z0.4 F300", "G1 Z0.3 F300", "G1 Z0.2 F300",
                                         "G1 Z0.1 F300", "G1 Z0.0 F300"}));
    for (int i = 0; i < 5; ++i) button("Zm")->click();
    button("Zp")->click();
    EXPECT_EQ(rig->commands().back(), "G1 Z0.0 F300") << "never a negative zero";

    for (int i = 0; i < 90; ++i) button("Zm")->click();
    EXPECT_EQ(offset(), "-6.0");
    button("Zm")->click();  // the offset is still a hair above the floor
    EXPECT_EQ(offset(), "-6.1");
    EXPECT_EQ(rig->commands().back(), "G1 Z-9.1 F300");
    const size_t sent = rig->commands().size();
    button("Zm")->click();
    button("Zm")->click();
    EXPECT_EQ(rig->commands().size(), sent);
    EXPECT_EQ(offset(), "-6.1");
    button("Zp")->click();
    EXPECT_EQ(offset(), "-5.6");
}

TEST_F(LevelPage, BackAtAPointKeepsTheOffsetAndLeavesTheMachineReady) {
    atPointOne();
    button("Zp")->click();
    rig->tap(button("ok"));
    arrive();
    rig->window->machineStatus = MachineStatus::BuildingFromSd;
    rig->mark();
    rig->tap(button("back"));
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(PlatformLevel::instPlatformLevel, nullptr);
    EXPECT_EQ(rig->commands(), (Commands{"M112", "M18"}));
    EXPECT_EQ(getConfigFile()->configFile()->getExtruderCalibrationValue(), 3.0);
    EXPECT_EQ(rig->window->machineStatus, MachineStatus::Ready);
    EXPECT_EQ(rig->window->moveMode, MoveMode::Ready);
}

TEST_F(LevelPage, ABoardLeftRelativeStillReachesPointOne) {
    rig->offTheZEndStop();
    ExecuteGetSerialObject()->serial()->serialSendCode("G91");  // as the slicer may leave it
    ASSERT_EQ(rig->state("positioning"), "G91");
    open();
    Rig::homeAtOnce(page);
    arrive();
    EXPECT_EQ(rig->state("positioning"), "G90");
    EXPECT_EQ(rig->state("x"), "5.00");
    EXPECT_EQ(rig->state("y"), "80.00");
}

TEST_F(LevelPage, HomingThatGivesUpEndsTheOverlayWithAMessageAndBack) {
    ExecuteReturnHome()->setAxisTimeLimit(300ms);
    rig->board->control("garbage-every 1");
    open();
    ASSERT_TRUE(rig->runUntil([&] { return text() == maintenancetext::homingFailed(); }, 5s));
    rig->board->control("garbage-every 0");
    EXPECT_EQ(overlay(), QString());
    EXPECT_TRUE(button("back")->isVisible());
    EXPECT_FALSE(button("ok")->isVisible());
    rig->tap(button("back"));
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull());
    ExecuteReturnHome()->setAxisTimeLimit(CExecuteReturnHome::kAxisTimeLimit);
}

TEST_F(LevelPage, MovesThatNeverEndStopAfterTheirTimeWithAMessageAndBack) {
    rig->offTheZEndStop();
    open();
    Rig::homeAtOnce(page);
    rig->board->control("garbage-every 1");  // no "M121" answer says the moves ended
    rig->mark();
    rig->clock.seconds(180);
    EXPECT_EQ(overlay(), "Pre-adjusting, please wait...");
    rig->clock.seconds(2);
    rig->board->control("garbage-every 0");
    EXPECT_EQ(rig->commands().back(), "M112");
    EXPECT_EQ(overlay(), QString());
    EXPECT_EQ(text(), maintenancetext::movesTimedOut());
    EXPECT_TRUE(button("back")->isVisible());
}

}  // namespace
