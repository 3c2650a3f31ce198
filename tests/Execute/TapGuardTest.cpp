/*
 * Checks the process-wide tap guard: once armed it reports a click for about 100 ms, and handlers
 * that ask it first drop the taps of that time. The page's guarded handlers ask, arm and then
 * count, so the tests send taps and compare the counts. The guard outlives a single test, so the
 * fixture waits until it is free before it makes a new page. Where a slow machine could spoil the
 * timing, the test measures it and repeats the round.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <memory>

#include "Execute/OneTimesClicked.h"
#include "tests/Execute/WidgetTestSupport.h"
#include "tests/support/Touch.h"

namespace {

// The length of the guard's window that the tests assume; the waits are chosen around it, 50 ms to
// stay inside and 150 ms to be past it.
constexpr int windowMs = 100;

using widgettest::waitUntilGuardFree;

// A page with two guarded buttons (as Print and Back) and one unguarded one (a list tap).
class GuardedPage : public QWidget {
public:
    // The buttons are both members and Qt children. Members are destroyed before the QWidget base,
    // and each then leaves its parent, so none is deleted twice.
    GuardedPage() {
        setGeometry(0, 40, 480, 232);
        print.setParent(this);
        back.setParent(this);
        list.setParent(this);
        print.setGeometry(10, 10, 80, 40);
        back.setGeometry(100, 10, 80, 40);
        list.setGeometry(190, 10, 80, 40);
        connect(&print, &QToolButton::clicked, this, [this] { guarded(printRuns); });
        connect(&back, &QToolButton::clicked, this, [this] { guarded(backRuns); });
        connect(&list, &QToolButton::clicked, this, [this] { ++listRuns; });
        show();
    }

    QToolButton print, back, list;
    int printRuns = 0, backRuns = 0, listRuns = 0;

private:
    // Asking has to come before arming, or a handler would be stopped by its own tap. The counter
    // goes up only for taps that got through.
    static void guarded(int& runs) {
        if (OneTimesClicked()->isHasClicked()) return;
        OneTimesClicked()->setOneTimesClicked(nullptr, QStringLiteral("TOOLBUTTON_R25_STYLE"));
        ++runs;
    }
};

// Queues a press and a release without delivering them; the click comes with the release. The
// event queue takes ownership of both events.
void postTap(QWidget* button) {
    const QPointF centre = QRectF(button->rect()).center();
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, centre, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, centre, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

class TapGuard : public ::testing::Test {
protected:
    void SetUp() override {
        waitUntilGuardFree();
        page = std::make_unique<GuardedPage>();
    }
    std::unique_ptr<GuardedPage> page;
};

TEST_F(TapGuard, OneProcessWideGuard) {
    EXPECT_EQ(OneTimesClicked(), OneTimesClicked());
    EXPECT_FALSE(OneTimesClicked()->isHasClicked());
}

TEST_F(TapGuard, ArmedUntilTheWindowHasPassed) {
    QElapsedTimer sinceArmed;
    // Started before arming, so the measured time includes the whole window and the lower bound
    // holds.
    sinceArmed.start();
    OneTimesClicked()->setOneTimesClicked(nullptr, QStringLiteral("TOOLBUTTON_R25_STYLE"));
    EXPECT_TRUE(OneTimesClicked()->isHasClicked());
    waitUntilGuardFree();
    EXPECT_GE(sinceArmed.elapsed(), windowMs);
}

TEST_F(TapGuard, TapsQueuedWhileTheFirstHandlerRunsAreDropped) {
    postTap(&page->print);
    postTap(&page->print);
    postTap(&page->back);
    // All three taps are queued before the first handler runs. The first one arms the guard, and
    // the other two, on either button, then find it armed.
    QCoreApplication::processEvents();
    EXPECT_EQ(page->printRuns, 1);
    EXPECT_EQ(page->backRuns, 0);
}

TEST_F(TapGuard, SecondTapWithinTheWindowIsIgnoredAfterItRuns) {
    // A stalled machine could push the second tap past the window; such a round proves nothing
    // and is repeated.
    bool checkedWithinWindow = false;
    for (int round = 0; round < 5 && !checkedWithinWindow; ++round) {
        waitUntilGuardFree();
        // Rounds that are repeated add to the count, so the checks compare with its value at the
        // start of the round.
        const int before = page->printRuns;
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        testsupport::touch::quickTap(&page->print);
        ASSERT_EQ(page->printRuns, before + 1);
        QTest::qWait(50);
        testsupport::touch::quickTap(&page->print);
        // Read after the second tap, so a value below 100 shows that the tap itself fell inside
        // the window.
        if (sinceFirst.elapsed() >= windowMs) continue;
        checkedWithinWindow = true;
        EXPECT_EQ(page->printRuns, before + 1);

        // Waits until 150 ms after the first tap: with 55 ms gone, it waits another 95.
        QTest::qWait(150 - static_cast<int>(sinceFirst.elapsed()));
        testsupport::touch::tap(&page->print);
        EXPECT_EQ(page->printRuns, before + 2);
    }
    EXPECT_TRUE(checkedWithinWindow);
}

TEST_F(TapGuard, AnotherGuardedButtonWithinTheWindowIsIgnored) {
    testsupport::touch::tap(&page->print);
    testsupport::touch::tap(&page->back);
    EXPECT_EQ(page->printRuns, 1);
    EXPECT_EQ(page->backRuns, 0);
}

TEST_F(TapGuard, UnguardedHandlersAreNeverBlocked) {
    testsupport::touch::tap(&page->print);
    // Without an armed guard the two list taps would show nothing.
    ASSERT_TRUE(OneTimesClicked()->isHasClicked());
    testsupport::touch::tap(&page->list);
    testsupport::touch::tap(&page->list);
    EXPECT_EQ(page->listRuns, 2);
}

TEST_F(TapGuard, ArmingAgainRestartsTheWindow) {
    bool checked = false;
    for (int round = 0; round < 5 && !checked; ++round) {
        waitUntilGuardFree();
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        OneTimesClicked()->setOneTimesClicked(nullptr, QStringLiteral("TOOLBUTTON_R25_STYLE"));
        // Armed at 0 and again at 70 ms, then read at about 120: the first window ended at 100,
        // the second lasts until 170.
        QTest::qWait(70);
        QElapsedTimer sinceSecond;
        sinceSecond.start();
        OneTimesClicked()->setOneTimesClicked(&page->print, QStringLiteral("TOOLBUTTON_DIALOG_YES_STYLE"));
        QTest::qWait(50);
        const bool armed = OneTimesClicked()->isHasClicked();
        // Only a reading past the first window and inside the second tells a restart from a window
        // that kept running. 120 and 50 ms count; 180 and 110 mean another round.
        if (sinceFirst.elapsed() <= windowMs || sinceSecond.elapsed() >= windowMs) continue;
        checked = true;
        EXPECT_TRUE(armed);
    }
    EXPECT_TRUE(checked);
}

TEST_F(TapGuard, RememberedButtonMayBeDestroyedWhileArmed) {
    auto* button = new QToolButton(page.get());
    OneTimesClicked()->setOneTimesClicked(button, QStringLiteral("TOOLBUTTON_DIALOG_YES_STYLE"));
    delete button;
    // There is nothing to compare: the window has to run out without the guard using the deleted
    // button.
    waitUntilGuardFree();
}

}  // namespace
