// The filament load and unload pages on the simulated board, their 1-s ticks on the test's clock:
// full runs, cancel and its question, the over-temperature stop, and pages that go away while
// their question is open.
#include "tests/UI/maintenance/MaintenanceRig.h"
// (first: see there)
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "Dialog/TwoButtonDialog.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "Execute/ExecuteReturnHome.h"
#include "UI/maintenance/LoadFilament.h"
#include "UI/maintenance/MaintenanceTexts.h"
#include "UI/maintenance/UnloadFilament.h"
#include "UI/shell/MainWindow.h"
#include "serial/SerialObject.h"
#include "tests/support/Touch.h"

namespace {

using namespace maintenancetest;

const Commands kZHoming = {"G1 Z1000 F300", "M112", "G1 Z-1000 F300", "M112", "G1 Z1000 F300", "M112"};
const Commands kHeatersOff = {"M140 S0", "M104 S0 T0"};

Commands join(std::initializer_list<Commands> parts) {
    Commands all;
    for (const Commands& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

template <typename Page>
class FilamentPage : public MaintenanceTest {
protected:
    void open() {
        page = new Page(nullptr);
        page->show();
    }
    QToolButton* button(const char* name) { return page->template findChild<QToolButton*>(name); }
    QLabel* label(const char* name) { return page->template findChild<QLabel*>(name); }
    void press(const char* name) { testsupport::touch::tap(button(name)); }
    // Runs step while the page's question is open (the press that opens it returns once the
    // question has closed).
    void whileAsked(const char* buttonName, std::function<void()> step) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ASSERT_NE(TwoButtonDialog::instTwoButtonDialog, nullptr);
            step();
            ran = true;
        });
        press(buttonName);
        EXPECT_TRUE(ran);
    }
    // Until the board has carried out every queued move.
    void movesDone() {
        ASSERT_TRUE(rig->runUntil([&] { return rig->state("queue") == "0"; }, 10s));
    }
    void closed() {
        rig->clock.advance(500ms);
        rig->deliverDeletes();
        EXPECT_TRUE(page.isNull());
    }

    QPointer<Page> page;
};

using LoadPage = FilamentPage<LoadFilament>;
using UnloadPage = FilamentPage<UnloadFilament>;

TEST_F(LoadPage, HeatsAndHomesZThenFeedsFastAndSlowlyAndClosesWithTheHeatersOff) {
    open();
    EXPECT_EQ(LoadFilament::instLoadFilament, page.data());
    EXPECT_EQ(label("label")->text(), "Extruder heating...");
    EXPECT_EQ(rig->commands(), Commands{"M104 S230 T0"});
    rig->setNozzle(229);
    rig->clock.seconds(1);  // homing starts; the nozzle is in its window
    ASSERT_TRUE(rig->homed());
    rig->clock.seconds(1);  // homing seen done
    EXPECT_EQ(rig->commands(), join({{"M104 S230 T0"}, kZHoming, {"M112"}}));
    rig->clock.seconds(1);
    EXPECT_EQ(label("label")->text(), "Preheat completed.\n Begin loading...");
    movesDone();
    rig->clock.seconds(1);
    EXPECT_EQ(button("close")->text(), "ok");
    EXPECT_EQ(label("label")->text(), "Loading,about 1-2 minute\nPress ok when new color appears");
    movesDone();
    EXPECT_EQ(rig->state("e"), "900.00");
    rig->clock.seconds(1);  // slow loading seen done
    rig->clock.seconds(1);  // finishing
    closed();
    EXPECT_EQ(LoadFilament::instLoadFilament, nullptr);
    EXPECT_EQ(rig->commands(), join({{"M104 S230 T0"},
                                     kZHoming,
                                     {"M112"},
                                     {"M112", "G90", "M82", "G92 E0", "G1 E500 F2000", "G1 E900 F180"},
                                     {"M112"},
                                     kHeatersOff,
                                     {"M112", "M18"}}));
}

// A job may leave the extruder relative ("M83"), which "G90" does not change.
TEST_F(LoadPage, AfterAJobThatLeftTheExtruderRelativeTheFeedStillEndsAt900mm) {
    ExecuteGetSerialObject()->serial()->serialSendCode("M83");
    open();
    rig->setNozzle(230);
    rig->clock.seconds(1);
    ASSERT_TRUE(rig->homed());
    rig->clock.seconds(2);
    movesDone();
    rig->clock.seconds(1);
    movesDone();
    EXPECT_EQ(rig->state("extrusion"), "M82");
    EXPECT_EQ(rig->state("e"), "900.00");
}

TEST_F(LoadPage, HomingDoneFirstStartsFeedingOnTheSecondTickAfterTheNozzleIsHot) {
    open();
    rig->clock.seconds(1);
    ASSERT_TRUE(rig->homed());
    rig->setNozzle(251);
    rig->clock.seconds(5);
    EXPECT_EQ(label("label")->text(), "Extruder heating...") << "above the window it waits to cool";
    rig->setNozzle(249);
    rig->clock.seconds(1);  // sees the window
    rig->clock.seconds(1);  // sees the homing done
    EXPECT_EQ(label("label")->text(), "Extruder heating...");
    rig->clock.seconds(1);
    EXPECT_EQ(label("label")->text(), "Preheat completed.\n Begin loading...");
}

TEST_F(LoadPage, TheCancelQuestionAnsweredBackLeavesTheLoadRunningAndOkStopsIt) {
    open();
    whileAsked("close", [&] {
        EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog->findChild<QLabel*>("label")->text(),
                  "Are you sure to\n cancel load?");
        testsupport::touch::tap(TwoButtonDialog::instTwoButtonDialog->findChild<QToolButton*>("cancel"));
    });
    rig->deliverDeletes();
    ASSERT_FALSE(page.isNull());
    rig->mark();
    shelltest::waitUntilGuardFree();
    whileAsked("close", [&] {
        testsupport::touch::tap(TwoButtonDialog::instTwoButtonDialog->findChild<QToolButton*>("ok"));
    });
    rig->clock.advance(50ms);
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(rig->commands(), join({{"M112"}, kHeatersOff, {"M112", "M18"}}));
}

TEST_F(LoadPage, AboveTwoHundredNinetyTheMotionAndHeatersStopAndTheButtonCloses) {
    open();
    rig->setNozzle(230);
    rig->clock.seconds(1);
    ASSERT_TRUE(rig->homed());
    rig->clock.seconds(3);  // feeding fast
    rig->mark();
    rig->setNozzle(291);
    rig->clock.seconds(1);
    EXPECT_EQ(rig->commands(), join({{"M112"}, kHeatersOff}));
    EXPECT_EQ(label("label")->text(), "Abnormal temperature,\nPlease check the extruder.");
    rig->clock.seconds(5);
    EXPECT_EQ(label("extruderTemp")->text(), "291") << "the temperature is still shown";
    EXPECT_FALSE(page.isNull());
    press("close");
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr) << "no question";
    closed();
}

TEST_F(LoadPage, TheOverTemperatureStopDoesNotWaitForAnOpenQuestion) {
    open();
    rig->mark();
    whileAsked("close", [&] {
        rig->setNozzle(291);
        rig->clock.seconds(1);
        const Commands sent = rig->commands();
        ASSERT_GE(sent.size(), 3u);
        EXPECT_EQ(Commands(sent.end() - 3, sent.end()), join({{"M112"}, kHeatersOff}))
            << "at once, under the question";
    });
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr) << "the question has no answer left to give";
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(label("label")->text(), "Abnormal temperature,\nPlease check the extruder.");
}

TEST_F(LoadPage, APageThatFinishesAndGoesWhileItsQuestionIsOpenEndsQuietly) {
    open();
    rig->setNozzle(230);
    rig->clock.seconds(1);
    ASSERT_TRUE(rig->homed());
    rig->clock.seconds(3);
    movesDone();
    rig->clock.seconds(1);  // slow loading
    movesDone();
    whileAsked("close", [&] {
        rig->clock.seconds(2);  // slow loading ends, the page finishes and closes itself
        rig->clock.advance(500ms);
        rig->deliverDeletes();
    });
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr);
    EXPECT_EQ(LoadFilament::instLoadFilament, nullptr);
    EXPECT_EQ(after(rig->commands(), "G1 E900 F180"), join({{"M112"}, kHeatersOff, {"M112", "M18"}}));
}

TEST_F(LoadPage, HomingThatGivesUpStopsTheLoadAndTheButtonCloses) {
    ExecuteReturnHome()->setAxisTimeLimit(300ms);
    rig->board->control("garbage-every 1");
    open();
    rig->clock.seconds(1);
    ASSERT_TRUE(rig->runUntil([&] { return label("label")->text() == maintenancetext::homingFailed(); }, 5s));
    rig->board->control("garbage-every 0");
    EXPECT_EQ(after(rig->commands(), "G1 Z1000 F300"), join({{"M112", "M112"}, kHeatersOff}));
    press("close");
    closed();
    ExecuteReturnHome()->setAxisTimeLimit(CExecuteReturnHome::kAxisTimeLimit);
}

TEST_F(UnloadPage, HeatsPushesRetractsAndEndsWithBack) {
    open();
    EXPECT_EQ(UnloadFilament::instUnloadFilament, page.data());
    EXPECT_EQ(rig->commands(), Commands{"M104 S230 T0"});
    EXPECT_FALSE(button("back")->isVisible());
    rig->setNozzle(240);
    rig->clock.seconds(1);
    EXPECT_FALSE(button("close")->isVisible()) << "no cancel once the nozzle is hot";
    rig->clock.seconds(1);
    EXPECT_EQ(label("label")->text(), "Unloading the filament\n about 1 minute...");
    EXPECT_EQ(rig->commands(), (Commands{"M104 S230 T0", "M112", "G90", "M82", "G92 E0", "G1 E10 F180"}));
    movesDone();
    rig->clock.seconds(1);
    EXPECT_EQ(rig->commands().back(), "G1 E-1200 F4000");
    movesDone();
    rig->clock.seconds(1);
    EXPECT_EQ(label("label")->text(), "Unloading completed");
    EXPECT_FALSE(label("labelTip")->isVisible());
    EXPECT_FALSE(label("extruderTemp")->isVisible());
    EXPECT_FALSE(label("extruderTargetTemp")->isVisible());
    EXPECT_EQ(label("label")->pos(), QPoint(40, 50));
    EXPECT_TRUE(button("back")->isVisible());
    EXPECT_EQ(button("back")->pos(), QPoint(195, 2));
    EXPECT_FALSE(button("close")->isVisible());
    rig->tap(button("back"));
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(UnloadFilament::instUnloadFilament, nullptr);
    EXPECT_EQ(after(rig->commands(), "G1 E-1200 F4000"),
              join({{"M112"}, kHeatersOff, {"M112", "M18", "G92 E0"}, kHeatersOff}));
}

TEST_F(UnloadPage, AfterAJobThatLeftTheExtruderRelativeTheRetractStillEndsAtMinus1200mm) {
    ExecuteGetSerialObject()->serial()->serialSendCode("M83");
    open();
    rig->setNozzle(230);
    rig->clock.seconds(2);
    movesDone();
    rig->clock.seconds(1);
    movesDone();
    EXPECT_EQ(rig->state("e"), "-1200.00");
}

TEST_F(UnloadPage, CancelWhileHeatingAsksThenStopsAndClosesHalfASecondLater) {
    open();
    rig->mark();
    whileAsked("close", [&] {
        EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog->findChild<QLabel*>("label")->text(),
                  "Are you sure to\n cancel unload?");
        testsupport::touch::tap(TwoButtonDialog::instTwoButtonDialog->findChild<QToolButton*>("ok"));
    });
    EXPECT_FALSE(button("close")->isEnabled());
    EXPECT_EQ(rig->commands(), join({{"M112"}, kHeatersOff}));
    closed();
}

TEST_F(UnloadPage, AnOverTemperatureStopAfterHeatingLeavesBackAsTheWayOut) {
    open();
    rig->setNozzle(235);
    rig->clock.seconds(2);
    rig->mark();
    rig->setNozzle(291);
    rig->clock.seconds(1);
    EXPECT_EQ(rig->commands(), join({{"M112"}, kHeatersOff}));
    EXPECT_EQ(label("label")->text(), "Abnormal temperature,\nPlease check the extruder.");
    EXPECT_TRUE(button("back")->isVisible());
    rig->tap(button("back"));
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull());
}

TEST_F(UnloadPage, MovesThatNeverEndStopAfterTheirTimeWithAMessageAndBack) {
    open();
    rig->setNozzle(235);
    rig->clock.seconds(2);
    rig->board->control("garbage-every 1");  // no "M121" answer says the moves ended
    rig->mark();
    rig->clock.seconds(180);
    EXPECT_TRUE(button("back")->isHidden());
    rig->clock.seconds(1);
    rig->board->control("garbage-every 0");
    EXPECT_EQ(label("label")->text(), maintenancetext::movesTimedOut());
    EXPECT_TRUE(inOrder(rig->commands(), join({{"M112"}, kHeatersOff})));
    EXPECT_TRUE(button("back")->isVisible());
}

}  // namespace
