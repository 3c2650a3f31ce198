// The nine-point probing page on the simulated board, opened directly as the settings page will:
// its homing, the worker's nine points and park, and Back at any time without waiting for the
// worker.
#include "tests/UI/maintenance/MaintenanceRig.h"
// (first: see there)
#include <gtest/gtest.h>

#include <QLabel>
#include <QStringList>
#include <QToolButton>

#include "Config/Config.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "Execute/ExecuteReturnHome.h"
#include "UI/core/ProbingWorker.h"
#include "UI/maintenance/ExtruderCalibration.h"
#include "UI/maintenance/MaintenanceForPrint.h"
#include "UI/maintenance/MaintenanceTexts.h"
#include "serial/SerialObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Touch.h"
#include "tools/Paths.h"

namespace {

using namespace maintenancetest;

// What the worker sends first for point one. The size of this list is also the number of commands
// a test waits for before it compares them.
const Commands kFirstCycle = {"M141 T219", "G1 Z15 F300", "G1 X-80 Y100 F2000"};
const Commands kClosing = {"M112", "M141 T219"};

// The lines logged so far, for filtering.
QStringList logged(const testsupport::LogCapture& log) {
    QStringList lines;
    for (const std::string& line : log.lines()) lines << QString::fromStdString(line);
    return lines;
}

class ProbingPage : public MaintenanceTest {
protected:
    // The timing is static, so it has to be in place before a page starts its worker, and the
    // destructor puts the default back. The second value limits how long the worker waits for
    // moves to end; a later test cuts it to 300 ms.
    ProbingPage() { ProbingWorker::setTiming({20ms, 180s}); }
    ~ProbingPage() override { ProbingWorker::setTiming({}); }
    void open() {
        ExtruderCalibration::instExtruderCalibration = new ExtruderCalibration(nullptr);
        ExtruderCalibration::instExtruderCalibration->show();
        page = ExtruderCalibration::instExtruderCalibration;
    }
    // Past the homing, which the first test follows.
    void openHomed() {
        rig->offTheZEndStop();
        open();
        // Only the homing moves are skipped: the G92 line that probing() looks for is still sent
        // on this path.
        Rig::homeAtOnce(page);
    }
    QString text() { return page->findChild<QLabel*>("showMessage")->text(); }
    bool shows(const QString& wanted) {
        // The label is sampled, not recorded, so a text that is replaced between two looks can be
        // missed.
        return rig->runUntil([&] { return text() == wanted; }, 20s);
    }
    // The commands from the probing worker on: after the position declared at home.
    Commands probing() { return after(rig->commands(), "G92 X105 Y105 Z212.00 A0 B0"); }

    QPointer<ExtruderCalibration> page;
};

TEST_F(ProbingPage, HomesDeclaresThePositionAndStartsAtPointOne) {
    open();
    EXPECT_EQ(text(), "Pre-adjusting, please wait...");
    const Commands first = rig->commands();
    // Without two commands, begin() + 2 below would point past the end of the list.
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(Commands(first.begin(), first.begin() + 2), (Commands{"M112", "G1 Z1000 F300"}));
    ASSERT_TRUE(shows("Moving to Point 1.please wait..."));
    // The label can name point one before the worker has sent its commands, so their arrival is
    // awaited separately.
    ASSERT_TRUE(rig->runUntil([&] { return probing().size() >= kFirstCycle.size(); }));
    EXPECT_TRUE(
        inOrder(rig->commands(), {"G1 Y1000 F1000", "M112", "M112", "G90", "G92 X105 Y105 Z212.00 A0 B0"}));
    const Commands probed = probing();
    EXPECT_EQ(Commands(probed.begin(), probed.begin() + 3), kFirstCycle);
}

TEST_F(ProbingPage, ProbesTheNinePointsInASerpentineThenParksAtTheHomeHeight) {
    testsupport::LogCapture log;
    openHomed();
    ASSERT_TRUE(shows("Moving to Point 2.please wait..."));
    ASSERT_TRUE(shows("Completed!"));
    // "Completed!" may show before the park move is logged, so the last command is awaited as
    // well. The check for an empty list has to come before back().
    ASSERT_TRUE(rig->runUntil([&] { return !probing().empty() && probing().back() == "G1 Z212.00 F300"; }));
    Commands expected;
    // The row at Y100 runs from X-80 to X100, the row at Y0 runs back and the row at Y-90 runs
    // forward again, so a change of row moves Y alone.
    for (const char* travel : {"G1 X-80 Y100 F2000", "G1 X20 Y100 F2000", "G1 X100 Y100 F2000",
                               "G1 X100 Y0 F2000", "G1 X20 Y0 F2000", "G1 X-80 Y0 F2000",
                               "G1 X-80 Y-90 F2000", "G1 X20 Y-90 F2000", "G1 X100 Y-90 F2000"}) {
        // Nine commands a point: lift to Z15, travel, descend to Z0, ask for the position with
        // M114. Nine points and the two park moves make 81 + 2 = 83 commands in all.
        const Commands point = {"M141 T219",  "G1 Z15 F300", travel, "M112",     "M141 T65",
                                "G1 Z0 F200", "M112",        "M114", "M141 T219"};
        expected.insert(expected.end(), point.begin(), point.end());
    }
    expected.insert(expected.end(), {"G1 X100 Y100 F2000", "G1 Z212.00 F300"});
    EXPECT_EQ(probing(), expected);
    // Each point's height where its descent ended: on the simulated board the platform is level.
    const QStringList heights = logged(log).filter("onePointProcess Z: ");
    ASSERT_EQ(heights.size(), 9);
    // filter() keeps the lines that contain the first one, so nine hits mean that the nine heights
    // read the same.
    EXPECT_EQ(heights.filter(heights.first()).size(), 9);
    EXPECT_EQ(logged(log).filter("Point5").size(), 1);

    EXPECT_TRUE(rig->runUntil([&] { return rig->state("queue") == "0"; }));
    EXPECT_EQ(rig->state("z"), "212.00") << "parked at home, not past the end stop";
    rig->runFor(200ms);
    EXPECT_EQ(probing(), expected) << "nothing more until the page closes";
    rig->mark();
    testsupport::touch::tap(page->findChild<QToolButton*>("back"));
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(ExtruderCalibration::instExtruderCalibration, nullptr);
    EXPECT_EQ(rig->commands(), kClosing);
    EXPECT_EQ(getConfigFile()->configFile()->getExtruderCalibrationValue(), 3.0);
}

TEST_F(ProbingPage, BackMidRunStopsTheWorkerWhichSendsNothingAfterTheClosingCommands) {
    openHomed();
    ASSERT_TRUE(shows("Moving to Point 3.please wait..."));
    testsupport::touch::tap(page->findChild<QToolButton*>("back"));
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull());
    // The page is gone by now, but the worker ends in its own time, so the closing commands have
    // to be waited for.
    ASSERT_TRUE(rig->runUntil([&] {
        const Commands c = rig->commands();
        return c.size() >= 2 && Commands(c.end() - 2, c.end()) == kClosing;
    }));
    const Commands closed = rig->commands();
    // Real time, not the page clock: the worker runs on its own and would need it to send
    // something more.
    rig->runFor(300ms);
    EXPECT_EQ(rig->commands(), closed);
}

TEST_F(ProbingPage, ClosingNeverWaitsForAWorkerCaughtInASlowExchange) {
    openHomed();
    ASSERT_TRUE(shows("Moving to Point 2.please wait..."));
    rig->board->control("latency-us 1500000");  // each answer now takes 1.5 s
    const auto closingSent = [&] {
        const Commands c = rig->commands();
        return c.size() >= 2 && Commands(c.end() - 2, c.end()) == kClosing;
    };
    testsupport::touch::tap(page->findChild<QToolButton*>("back"));
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull()) << "the page is gone at once";
    EXPECT_FALSE(closingSent()) << "while the worker still waits on an answer";
    // Answers come at once again, so the worker can finish its exchange and the closing commands
    // can follow.
    rig->board->control("latency-us 0");
    ASSERT_TRUE(rig->runUntil(closingSent));
}

TEST_F(ProbingPage, ABoardLeftRelativeStillLiftsToAbsoluteZ15) {
    rig->offTheZEndStop();
    // In relative mode "G1 Z15" would add 15 to the declared height, going from 212 up to 227
    // instead of down to 15. The G90 therefore has to come before the lift.
    ExecuteGetSerialObject()->serial()->serialSendCode("G91");
    open();
    Rig::homeAtOnce(page);
    // The worker may run through its points faster than the label can be read: wait for the lift.
    ASSERT_TRUE(rig->runUntil([&] {
        return inOrder(rig->commands(), {"G90", "G92 X105 Y105 Z212.00 A0 B0", "G1 Z15 F300"});
    }));
    EXPECT_EQ(rig->state("positioning"), "G90");
}

TEST_F(ProbingPage, MovesThatNeverEndStopTheRunWithAMessage) {
    // Replaces the 180 s of the fixture before the page opens, so that the time limit is reached
    // within the test.
    ProbingWorker::setTiming({20ms, 300ms});
    openHomed();
    ASSERT_TRUE(shows("Moving to Point 1.please wait..."));
    // With its answers garbled the board can no longer report that a move has ended, so the worker
    // runs into its limit.
    rig->board->control("garbage-every 1");
    ASSERT_TRUE(shows(maintenancetext::movesTimedOut()));
    rig->board->control("garbage-every 0");
    EXPECT_EQ(rig->commands().back(), "M112");
    const Commands stopped = rig->commands();
    rig->runFor(200ms);
    EXPECT_EQ(rig->commands(), stopped);
    testsupport::touch::tap(page->findChild<QToolButton*>("back"));
    rig->deliverDeletes();
    const Commands all = rig->commands();
    // The mark has not moved since the run stopped, so the commands beyond stopped.size() are
    // exactly those that came with Back.
    EXPECT_EQ(Commands(all.begin() + static_cast<long>(stopped.size()), all.end()), kClosing);
}

TEST_F(ProbingPage, APrintThatStartsWaitsForTheWorkersLastCommand) {
    openHomed();
    ASSERT_TRUE(shows("Moving to Point 2.please wait..."));
    closeMaintenancePagesForPrint();
    // Read without any waiting, unlike after Back: the call above must not return until the worker
    // has stopped and the closing commands are out.
    const Commands c = rig->commands();
    EXPECT_EQ(Commands(c.end() - 2, c.end()), kClosing) << "before the print sends anything";
    EXPECT_EQ(ExtruderCalibration::instExtruderCalibration, nullptr);
    rig->runFor(200ms);
    rig->deliverDeletes();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(rig->commands(), c);
}

}  // namespace
