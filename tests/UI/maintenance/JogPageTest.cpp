// The jog page on the simulated board: each arrow's move while held, the stop and position read
// on release or after 5 s, and the motors on while the page is open.
#include "tests/UI/maintenance/MaintenanceRig.h"
// (first: see there)
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "UI/maintenance/Control.h"
#include "UI/maintenance/Manual.h"
#include "UI/shell/MainWindow.h"

namespace {

using namespace maintenancetest;

class JogPage : public MaintenanceTest {
protected:
    JogPage() {
        if (ranElsewhere()) return;
        rig->board->control("reset");
        Control::instControl = new Control(nullptr);
        Control::instControl->show();
        rig->tap(button(Control::instControl, "showManualControl"));
        page = Manual::instManual;
    }
    static QToolButton* button(QWidget* on, const char* name) { return on->findChild<QToolButton*>(name); }
    QString box(const char* name) { return button(page, name)->text(); }

    QPointer<Manual> page;
};

TEST_F(JogPage, OpensFromTheMenuWithTheMotorsOnAndShowsWhereTheHeadIs) {
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(rig->commands(), (Commands{"M17", "M114"}));
    EXPECT_EQ(box("labelX"), "X: 200.00");
    EXPECT_EQ(box("labelY"), "Y: 200.00");
    EXPECT_EQ(box("labelZ"), "Z: 200.00");
    rig->tap(button(Control::instControl, "showManualControl"));
    EXPECT_EQ(Manual::instManual, page.data()) << "a second tap opens no second page";
}

TEST_F(JogPage, EachArrowMovesItsAxisUntilReleasedThenReadsThePosition) {
    struct Arrow {
        const char* button;
        const char* move;
    } arrows[] = {
        {"Xp", "G1 X1000 F2000"},  {"Xm", "G1 X-1000 F2000"}, {"Yp", "G1 Y1000 F2000"},
        {"Ym", "G1 Y-1000 F2000"}, {"Zp", "G1 Z-1000 F300"},  {"Zm", "G1 Z1000 F300"},
    };
    for (const Arrow& arrow : arrows) {
        rig->mark();
        QTest::mousePress(button(page, arrow.button), Qt::LeftButton);
        EXPECT_EQ(rig->commands(), Commands{arrow.move}) << arrow.button;
        QTest::mouseRelease(button(page, arrow.button), Qt::LeftButton);
        EXPECT_EQ(rig->commands(), (Commands{arrow.move, "M112", "M114"})) << arrow.button;
    }
}

TEST_F(JogPage, TheUpArrowLowersZAndTheBoxesFollowTheHead) {
    QTest::mousePress(button(page, "Zp"), Qt::LeftButton);
    ASSERT_TRUE(rig->runUntil([&] { return std::stod(rig->state("z")) < 150; }));
    QTest::mouseRelease(button(page, "Zp"), Qt::LeftButton);
    const double shown = box("labelZ").mid(3).toDouble();
    EXPECT_LT(shown, 150);
    EXPECT_NEAR(shown, std::stod(rig->state("z")), 0.01) << "the head stopped where the box says";
}

TEST_F(JogPage, AHoldStopsAfterFiveSecondsAndTheReleaseStopsAndReadsOnceMore) {
    rig->mark();
    QTest::mousePress(button(page, "Xm"), Qt::LeftButton);
    rig->clock.advance(4999ms);
    EXPECT_EQ(rig->commands(), Commands{"G1 X-1000 F2000"});
    rig->clock.advance(1ms);
    EXPECT_EQ(rig->commands(), (Commands{"G1 X-1000 F2000", "M112", "M114"}));
    rig->clock.advance(10s);
    QTest::mouseRelease(button(page, "Xm"), Qt::LeftButton);
    EXPECT_EQ(rig->commands(), (Commands{"G1 X-1000 F2000", "M112", "M114", "M112", "M114"}));
}

TEST_F(JogPage, AnUnreadablePositionShowsAsZero) {
    QTest::mousePress(button(page, "Yp"), Qt::LeftButton);
    rig->board->control("garbage-every 1");
    QTest::mouseRelease(button(page, "Yp"), Qt::LeftButton);
    EXPECT_EQ(box("labelX"), "X: 0.00");
    EXPECT_EQ(box("labelY"), "Y: 0.00");
    EXPECT_EQ(box("labelZ"), "Z: 0.00");
}

TEST_F(JogPage, TappingAPositionBoxSendsNothing) {
    rig->mark();
    rig->tap(button(page, "labelX"));
    EXPECT_EQ(rig->commands(), Commands{});
}

TEST_F(JogPage, BackStopsSwitchesTheMotorsOffAndLeavesTheMachineReady) {
    rig->window->machineStatus = MachineStatus::BuildingFromSd;  // as the slicer would read it meanwhile
    rig->mark();
    rig->tap(button(page, "back"));
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(Manual::instManual, nullptr);
    EXPECT_EQ(rig->commands(), (Commands{"M112", "M18"}));
    EXPECT_EQ(rig->window->machineStatus, MachineStatus::Ready);
    EXPECT_EQ(rig->window->moveMode, MoveMode::Ready);

    rig->mark();
    rig->tap(button(Control::instControl, "showManualControl"));
    EXPECT_EQ(rig->commands(), (Commands{"M17", "M114"}));
}

TEST_F(JogPage, APageClosedWhileAnArrowIsHeldStopsTheMove) {
    QTest::mousePress(button(page, "Ym"), Qt::LeftButton);
    rig->mark();
    page->close();
    rig->deliverDeletes();
    EXPECT_EQ(rig->commands(), (Commands{"M112", "M18"}));
    const std::string y = rig->state("y");
    rig->runFor(100ms);
    EXPECT_EQ(rig->state("y"), y) << "the head stands";
}

}  // namespace
