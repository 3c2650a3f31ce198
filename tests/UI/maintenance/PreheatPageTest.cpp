// The preheat page on the simulated board, its clock in the test's hand: set points held to
// repeat within their bounds, each heater on and off, the tune at target and the switch-off ten
// minutes later.
#include "tests/UI/maintenance/MaintenanceRig.h"
// (first: see there)
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include "Config/Config.h"
#include "UI/maintenance/MaintenanceForPrint.h"
#include "UI/maintenance/Preheat.h"
#include "UI/shell/MainWindow.h"
#include "tests/UI/support/TuneWatch.h"
#include "tests/support/Touch.h"

namespace {

using namespace maintenancetest;

// Pages are opened through the static instPreheat, the pointer the tests expect to be null after
// Back or a starting print. The QPointer beside it tells separately when the object itself has
// been deleted.
class PreheatPage : public MaintenanceTest {
protected:
    void open() {
        Preheat::instPreheat = new Preheat(nullptr);
        Preheat::instPreheat->show();
        page = Preheat::instPreheat;
    }
    QToolButton* button(const char* name) { return page->findChild<QToolButton*>(name); }
    QLabel* label(const char* name) { return page->findChild<QLabel*>(name); }
    // Holds an arrow for the given time on the page clock.
    void hold(const char* arrow, std::chrono::milliseconds time) {
        shelltest::waitUntilGuardFree();
        testsupport::touch::press(button(arrow));
        // The steps fall due here, between press and release. No real time is spent on them, so a
        // hold of 60 s costs next to nothing.
        rig->clock.advance(time);
        testsupport::touch::release();
    }
    void switchOn(const char* heater) { testsupport::touch::tap(button(heater)); }

    QPointer<Preheat> page;
};

TEST_F(PreheatPage, ANewPageShowsTheSetPointsIdleAndSwitchesTheMotorsOff) {
    open();
    // The rig set its mark before the page existed, so this M18 comes from opening the page.
    EXPECT_EQ(rig->commands(), Commands{"M18"});
    EXPECT_EQ(label("extruderTemperature")->text(), "210");
    EXPECT_EQ(label("platformTemperature")->text(), "60");
    EXPECT_EQ(button("nozzleStart")->text(), "Start");
    EXPECT_EQ(button("plateStart")->text(), "Start");
    for (const char* hidden : {"showCurrentExtruder", "showTargetExtruder", "showCurrentPlatform",
                               "showTargetPlatform", "extruderProgressBar", "platformProgressBar"})
        EXPECT_FALSE(page->findChild<QWidget*>(hidden)->isVisible()) << hidden;
}

TEST_F(PreheatPage, HoldingAnArrowStepsEvery120MsAndStopsAtTheBound) {
    open();
    hold("extruderTempPlus", 119ms);
    EXPECT_EQ(label("extruderTemperature")->text(), "210") << "a tap shorter than a step changes nothing";
    // Three steps of 120 ms fit into 360 ms, which takes 210 to 213. The 119 ms of the hold before
    // are not carried over.
    hold("extruderTempPlus", 360ms);
    EXPECT_EQ(label("extruderTemperature")->text(), "213");
    // Time for 500 steps, where 47 are enough to get from 213 to 260: the bound ends the climb,
    // not the release.
    hold("extruderTempPlus", 60s);
    EXPECT_EQ(label("extruderTemperature")->text(), "260");
    EXPECT_FALSE(button("extruderTempPlus")->isEnabled());
    hold("extruderTempMinus", 120ms);
    EXPECT_EQ(label("extruderTemperature")->text(), "259");
    EXPECT_TRUE(button("extruderTempPlus")->isEnabled());

    hold("platformTempPlus", 60s);
    EXPECT_EQ(label("platformTemperature")->text(), "110");
    // From 110 down to 20 takes 90 steps, again far fewer than the 500 the hold has time for.
    hold("platformTempMinus", 60s);
    EXPECT_EQ(label("platformTemperature")->text(), "20");
    EXPECT_FALSE(button("platformTempMinus")->isEnabled());
    EXPECT_EQ(rig->commands(), Commands{"M18"}) << "set points change only on the page";

    delete page;
    open();
    EXPECT_EQ(label("extruderTemperature")->text(), "259") << "the set points outlive the page";
    EXPECT_EQ(label("platformTemperature")->text(), "20");
}

// A tap whose release waits behind its press (the screen was busy) is still a tap: the tap guard
// lets that release through before the hold would begin, and the hold must not begin after it.
TEST_F(PreheatPage, ATapShorterThanAStepChangesNothingEvenWhenItsReleaseIsAlreadyWaiting) {
    open();
    for (const char* arrow :
         {"extruderTempPlus", "extruderTempMinus", "platformTempPlus", "platformTempMinus"}) {
        shelltest::waitUntilGuardFree();
        testsupport::touch::quickTap(button(arrow));
        // Two seconds hold 16 steps, so a hold that began after its release would show plainly, as
        // 226 instead of 210 for the first arrow.
        rig->clock.advance(2s);
        EXPECT_EQ(label("extruderTemperature")->text(), "210") << arrow;
        EXPECT_EQ(label("platformTemperature")->text(), "60") << arrow;
        shelltest::waitUntilGuardFree();
        testsupport::touch::tap(button(arrow));
        rig->clock.advance(2s);
        EXPECT_EQ(label("extruderTemperature")->text(), "210") << arrow;
        EXPECT_EQ(label("platformTemperature")->text(), "60") << arrow;
    }
}

TEST_F(PreheatPage, TheDownArrowAtTheLowestSetPointGreysOutOnItsFirstStep) {
    // Set before the page opens, as the set point is static and the new page takes its label from
    // it.
    Preheat::platformSetTemp = 20;
    open();
    testsupport::touch::press(button("platformTempMinus"));
    EXPECT_TRUE(button("platformTempMinus")->isEnabled());
    // The press alone leaves the arrow enabled. The first step, at 120 ms, finds the value already
    // at its bound, greys the arrow and leaves the 20 as it is.
    rig->clock.advance(120ms);
    EXPECT_FALSE(button("platformTempMinus")->isEnabled());
    testsupport::touch::release();
    EXPECT_EQ(label("platformTemperature")->text(), "20");
}

TEST_F(PreheatPage, AHeaterAtTargetPlaysTheTuneAndGoesOffTenMinutesLater) {
    TuneWatch tunes;
    getConfigFile()->configFile()->setBuzzerStatus(true);
    open();
    // Leaves the M18 of the opening page out of the comparisons below.
    rig->mark();
    switchOn("nozzleStart");
    EXPECT_EQ(rig->commands(), Commands{"M104 S210 T0"});
    EXPECT_EQ(button("nozzleStart")->text(), "Cancel");
    EXPECT_TRUE(label("showCurrentExtruder")->isVisible());
    EXPECT_FALSE(label("extruderTemperature")->isVisible());

    // 150 is far from the target of 210, so these 30 seconds must not count towards the ten
    // minutes.
    rig->setNozzle(150);
    rig->clock.seconds(30);
    EXPECT_EQ(label("showCurrentExtruder")->text(), "150");
    EXPECT_EQ(label("showTargetExtruder")->text(), "/210℃");
    EXPECT_EQ(page->findChild<QProgressBar*>("extruderProgressBar")->value(), 150);

    rig->setNozzle(207);
    rig->clock.seconds(1);  // the first tick within 3 degrees
    EXPECT_TRUE(tunes.firstHeardIs(buzzerPlay::TuneFilamentStart));
    rig->setNozzle(150);  // what the temperature does afterwards does not matter
    // The count began at the tick that saw 207. After 599 more seconds the heater is still on, and
    // the next tick makes the full 600.
    rig->clock.seconds(599);
    EXPECT_EQ(button("nozzleStart")->text(), "Cancel");
    rig->clock.seconds(1);
    EXPECT_EQ(rig->commands(), (Commands{"M104 S210 T0", "M104 S0 T0"}));
    // After a run the button reads "Preheat", not the "Start" of a new page.
    EXPECT_EQ(button("nozzleStart")->text(), "Preheat");
    EXPECT_TRUE(label("extruderTemperature")->isVisible());
}

TEST_F(PreheatPage, TheFirstHeaterAtTargetStartsTheCountAndBothGoOffTogether) {
    open();
    switchOn("nozzleStart");
    switchOn("plateStart");
    // 59 is within 3 degrees of the plate's 60 and starts the count, while the nozzle at 100 is
    // still far from 210.
    rig->setBed(59);
    rig->setNozzle(100);
    rig->clock.seconds(1);
    rig->clock.seconds(300);
    rig->setNozzle(209);  // reaching its target later starts nothing new
    rig->mark();
    // 300 and 299 make 599 seconds since the plate got there. Had the nozzle started a count of
    // its own at 209, it would go off only about 300 seconds after the plate.
    rig->clock.seconds(299);
    EXPECT_EQ(rig->commands(), Commands{});
    rig->clock.seconds(1);
    EXPECT_EQ(rig->commands(), (Commands{"M104 S0 T0", "M140 S0"}));
    EXPECT_EQ(button("nozzleStart")->text(), "Preheat");
    EXPECT_EQ(button("plateStart")->text(), "Preheat");
}

TEST_F(PreheatPage, OneHeaterOffByHandKeepsTheCountBothOffClearIt) {
    open();
    switchOn("nozzleStart");
    switchOn("plateStart");
    rig->setNozzle(210);
    rig->clock.seconds(1);
    switchOn("plateStart");  // off again
    rig->clock.seconds(599);
    // Marked this late so that the plate's own switch-off, sent by the tap above, is not taken for
    // part of the timed one.
    rig->mark();
    rig->clock.seconds(1);
    EXPECT_EQ(rig->commands(), Commands{"M104 S0 T0"}) << "the count ran on for the nozzle";

    switchOn("nozzleStart");
    // The nozzle still stands at 210, so a new count starts within these ten seconds. It is the
    // one that must be gone later.
    rig->clock.seconds(10);
    switchOn("nozzleStart");
    rig->clock.seconds(1);  // both off: the count is cleared
    switchOn("nozzleStart");
    // The temperature drops before the clock moves again, so no tick sees the heater on and at
    // target. A count left over from before would end within the 1000 seconds that follow.
    rig->setNozzle(100);
    rig->clock.seconds(1000);
    EXPECT_EQ(button("nozzleStart")->text(), "Cancel") << "no count runs until a heater reaches its target";
}

TEST_F(PreheatPage, BackSwitchesBothHeatersOffWhateverTheyDo) {
    open();
    rig->mark();
    rig->tap(button("back"));
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(Preheat::instPreheat, nullptr);
    // Neither heater was switched on, yet both get their off command. The plate comes first here,
    // whereas the timed switch-off begins with the nozzle.
    EXPECT_EQ(rig->commands(), (Commands{"M140 S0", "M104 S0 T0"}));
}

TEST_F(PreheatPage, APrintThatStartsTakesTheHeatersAndNoSwitchOffReachesIt) {
    open();
    switchOn("nozzleStart");
    rig->setNozzle(210);
    rig->clock.seconds(1);
    rig->mark();
    closeMaintenancePagesForPrint();
    EXPECT_EQ(Preheat::instPreheat, nullptr);
    // 700 seconds go past the end of the 600 already running. The clock moves before the deferred
    // deletes are delivered, so a page merely waiting for its deletion has to keep quiet too.
    rig->clock.seconds(700);
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(rig->commands(), Commands{});
    EXPECT_EQ(rig->state("nozzle-target"), "210");

    open();
    rig->mark();
    // A page that took over the old one's heating state would answer this first tap with "M104 S0
    // T0".
    switchOn("nozzleStart");
    EXPECT_EQ(rig->commands(), Commands{"M104 S210 T0"}) << "a new page starts both heaters idle";
}

}  // namespace
