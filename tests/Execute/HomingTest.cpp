// The homing executor on the simulated board, its single shots driven by the test's event loop.
#include "tests/support/Simulator.h"
// (first: its options name a member that Qt's keyword macro would swallow)
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Execute/ExecuteGetSerialObject.h"
#include "Execute/ExecuteReturnHome.h"
#include "serial/SerialObject.h"
#include "tests/support/TempRoot.h"

namespace {

using namespace std::chrono_literals;
using testsupport::Simulator;
using testsupport::TempRoot;
using Commands = std::vector<std::string>;

struct Listener : ReturnHomeListener {
    void checkReturnHomeDone() override { ++done; }
    void checkReturnHomeFailed() override { ++failed; }
    int done = 0;
    int failed = 0;
};

struct Rig {
    Rig() : sim(root) {
        // A constructor can't use the ASSERT macros, as they return from the function, so an
        // exception ends the test instead.
        if (!link.openLink(QString::fromStdString(sim.ttyPath()), 131)) throw std::runtime_error("no link");
    }
    // Runs the event loop until done() or the time is up.
    template <typename Done>
    bool runUntil(Done done, std::chrono::milliseconds timeout = 10s) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= until) return false;
            // The executor's timers fire only while events are processed here, so sleeping instead
            // would freeze the homing. The 10 ms limit brings the deadline check round again even
            // when events keep coming.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    void runFor(std::chrono::milliseconds time) {
        // A condition that never holds turns the wait into a fixed time, so the false result is
        // expected and dropped.
        runUntil([] { return false; }, time);
    }
    // The frames after the link's probe, each run of "M119" polls folded into one.
    Commands commands() const {
        Commands folded;
        for (const std::string& frame : sim.frames()) {
            if (frame == "<probe>") continue;
            // The number of polls depends on timing. Folding turns M119, M119, M119, M112 into
            // M119, M112, which can be compared exactly; polls with another frame between them
            // stay apart.
            if (frame == "M119" && !folded.empty() && folded.back() == "M119") continue;
            folded.push_back(frame);
        }
        return folded;
    }

    // The order matters: the simulator needs the root, and homing takes the address of link.
    // Destruction runs backwards, so the executor goes before its link, and the link before the
    // simulator.
    TempRoot root;
    Simulator sim;
    SerialObject link;
    CExecuteReturnHome homing{&link};
    Listener listener;
};

// Approach with end stop polls until it is hit, then stop; back off without polling, then stop;
// approach again with polls, then stop.
const Commands kZ = {"G1 Z1000 F300", "M119",          "M112", "G1 Z-1000 F300",
                     "M112",          "G1 Z1000 F300", "M119", "M112"};
// X and Y approach at F2000 first and repeat at F1000, so "G1 X1000 F2000" marks the first
// approach and "G1 X1000 F1000" the second. Tests below look for these two frames.
const Commands kX = {"G1 X1000 F2000", "M119",           "M112", "G1 X-1000 F1000",
                     "M112",           "G1 X1000 F1000", "M119", "M112"};
const Commands kY = {"G1 Y1000 F2000", "M119",           "M112", "G1 Y-1000 F1000",
                     "M112",           "G1 Y1000 F1000", "M119", "M112"};

Commands concat(std::initializer_list<Commands> parts) {
    Commands all;
    for (const Commands& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(Homing, ZAloneBacksOffAndApproachesAgain) {
    Rig rig;
    rig.homing.setObject(&rig.listener);
    const auto started = std::chrono::steady_clock::now();
    // true homes Z alone, false homes all three axes.
    rig.homing.returnHome(true);
    ASSERT_TRUE(rig.runUntil([&] { return rig.listener.done > 0; }));
    // 1.3 s backing off, then as long again coming back at the same rate.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 2500ms);
    // Leaves time for a second report or a stray command to appear before the counts are compared.
    rig.runFor(300ms);
    EXPECT_EQ(rig.listener.done, 1);
    EXPECT_FALSE(rig.homing.homing());
    EXPECT_EQ(rig.commands(), kZ);
}

TEST(Homing, AFullHomingGoesZThenXThenY) {
    Rig rig;
    rig.homing.setObject(&rig.listener);
    rig.homing.returnHome(false);
    ASSERT_TRUE(rig.runUntil([&] { return rig.listener.done > 0; }, 15s));
    rig.runFor(300ms);
    EXPECT_EQ(rig.listener.done, 1);
    EXPECT_EQ(rig.commands(), concat({kZ, kX, kY}));
}

TEST(Homing, ClearingTheListenerStopsAtTheNextPoll) {
    Rig rig;
    rig.homing.setObject(&rig.listener);
    rig.homing.returnHome(false);
    // Waits for the second X approach, so that the listener is cleared in the middle of a polled
    // move.
    ASSERT_TRUE(rig.runUntil([&] {
        const Commands c = rig.commands();
        return std::find(c.begin(), c.end(), "G1 X1000 F1000") != c.end();
    }));
    rig.homing.setObject(nullptr);
    rig.runFor(600ms);
    const Commands stopped = rig.commands();
    // The axis was moving when the listener was cleared, so the last frame has to be a stop;
    // without it the move would go on.
    EXPECT_EQ(stopped.back(), "M112");
    rig.runFor(500ms);
    EXPECT_EQ(rig.commands(), stopped) << "nothing further";
    EXPECT_EQ(rig.listener.done, 0);
    EXPECT_FALSE(rig.homing.homing());
}

TEST(Homing, AnAbandonedHomingEndsAtOnceWithoutALateStop) {
    Rig rig;
    rig.homing.setObject(&rig.listener);
    rig.homing.returnHome(true);  // back from its first back-off, polling for the second approach
    ASSERT_TRUE(rig.homing.homing());
    const Commands before = rig.commands();
    // Unlike setObject(nullptr), which ends with an M112 at the next poll, abandoning takes effect
    // within the call and adds no stop.
    CExecuteReturnHome::abandon(&rig.listener);
    EXPECT_FALSE(rig.homing.homing());
    rig.runFor(500ms);
    EXPECT_EQ(rig.commands(), before) << "no poll and no stop after";
    EXPECT_EQ(rig.listener.done, 0);

    Listener other;
    rig.homing.setObject(&other);
    rig.homing.returnHome(true);
    // abandon() is given only a listener and must compare it with the one the homing under way
    // reports to. That is now other, so this call changes nothing and the next one ends the
    // homing.
    CExecuteReturnHome::abandon(&rig.listener);
    EXPECT_TRUE(rig.homing.homing()) << "another listener's homing is left alone";
    CExecuteReturnHome::abandon(&other);
    EXPECT_FALSE(rig.homing.homing());
}

TEST(Homing, AListenerThatGoesAwayIsNeverCalled) {
    Rig rig;
    auto page = std::make_unique<Listener>();
    rig.homing.setObject(page.get());
    rig.homing.returnHome(true);
    rig.runFor(200ms);
    // The listener is destroyed in mid-homing without setObject(nullptr). The homing must still
    // end with a stop and not call through the old pointer.
    page.reset();
    rig.runFor(600ms);
    EXPECT_FALSE(rig.homing.homing());
    EXPECT_EQ(rig.commands().back(), "M112");
}

TEST(Homing, ASecondRequestReplacesTheHomingUnderWay) {
    Rig rig;
    rig.homing.setObject(&rig.listener);
    rig.homing.returnHome(false);
    rig.runFor(200ms);
    rig.homing.returnHome(true);
    ASSERT_TRUE(rig.runUntil([&] { return rig.listener.done > 0; }));
    rig.runFor(500ms);
    EXPECT_EQ(rig.listener.done, 1);
    const Commands c = rig.commands();
    // The first request would have gone on to X after Z. No fast X approach, together with a
    // single done report, shows that its remaining steps were dropped.
    EXPECT_EQ(std::count(c.begin(), c.end(), "G1 X1000 F2000"), 0)
        << "the Z-only homing replaced the full one";
    const std::vector<std::string> frames = rig.sim.frames();
    EXPECT_EQ(frames.back(), "M112");
}

TEST(Homing, AnEndStopThatNeverReportsStopsHomingInTime) {
    Rig rig;
    ASSERT_EQ(rig.sim.control("garbage-every 1"), "ok");
    // No end stop hit is recognised under this setting, so only the time limit can end the homing.
    // 500 ms keeps the failure well within the 3 s wait.
    rig.homing.setAxisTimeLimit(500ms);
    rig.homing.setObject(&rig.listener);
    rig.homing.returnHome(true);
    ASSERT_TRUE(rig.runUntil([&] { return rig.listener.failed > 0; }, 3s));
    rig.runFor(300ms);
    EXPECT_EQ(rig.listener.done, 0);
    EXPECT_EQ(rig.listener.failed, 1);
    EXPECT_EQ(rig.commands().back(), "M112");
    EXPECT_FALSE(rig.homing.homing());
}

TEST(Homing, WithoutALinkTheListenerIsToldThatHomingFailed) {
    CExecuteReturnHome homing(nullptr);
    Listener listener;
    homing.setObject(&listener);
    homing.returnHome(false);
    // No event loop runs between the call and this check, so the failure is reported from within
    // returnHome().
    EXPECT_EQ(listener.failed, 1);
    EXPECT_EQ(listener.done, 0);
    EXPECT_FALSE(homing.homing());
}

// Fields count from 0: in "ok Endstop: X-max:0 Y-max:0 Z-max:1" index 2 is X and index 4 is Z. A
// doubled blank makes an empty field 1 and shifts the rest, so index 4 then gives Y. An index past
// the last field gives an empty text.
TEST(EndStopField, IsTheTrimmedFieldOfTheSplitAtSingleBlanks) {
    struct Case {
        const char* reply;
        int index;
        const char* field;
    } cases[] = {
        {"ok Endstop: X-max:0 Y-max:0 Z-max:1\n", 4, "Z-max:1"},  // the line end is trimmed away
        {"ok Endstop: X-max:1 Y-max:0 Z-max:0\r\n", 2, "X-max:1"},
        {"ok Endstop: X-max:1 Y-max:1\n", 4, ""},                // fewer than five fields never hit Z
        {"ok  Endstop: X-max:0 Y-max:1 Z-max:1", 4, "Y-max:1"},  // an empty field counts
        {"send failed.", 2, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(endStopField(c.reply, c.index), c.field) << c.reply;
}

TEST(LinkAccessor, TellsTheShellWhenThereIsNoLinkAndHandsTheLinkOnceOpen) {
    QString told;
    setStartupFailureNotice([&](const QString& error) { told = error; });
    {
        CExecuteGetSerialObject missing;
        EXPECT_EQ(missing.serial(), nullptr);
        EXPECT_EQ(told, QString(QChar(0x1001)));
    }
    TempRoot root;
    Simulator sim(root);
    SerialObject* opened = SerialObject::getInstance(QString::fromStdString(sim.ttyPath()), 131);
    ASSERT_NE(opened, nullptr);
    told.clear();
    EXPECT_EQ(ExecuteGetSerialObject()->serial(), opened);
    EXPECT_TRUE(told.isEmpty());
    // The notice refers to the local told, so it is removed before that variable goes out of
    // scope.
    setStartupFailureNotice(nullptr);
}

}  // namespace
