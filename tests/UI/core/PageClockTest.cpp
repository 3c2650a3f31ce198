// The pages' clock in force when no test installs one: Qt's timers, precise ones.
#include <gtest/gtest.h>
#include <time.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <chrono>

#include "UI/core/PageClock.h"

namespace {

using namespace std::chrono_literals;

long monotonicMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

// A coarse timer may come up to 5% early or late, and does so to meet a round fraction of a
// second: armed 100 ms after one, a 5 s call would come at 4.9 s (and one armed 300 ms after, at
// 5.2 s). The jog page's 5 s hold must last 5 s, never less and no longer than the events take.
TEST(PageClock, ACallFiveSecondsAwayNeverComesEarly) {
    while (monotonicMilliseconds() % 1000 < 100 || monotonicMilliseconds() % 1000 > 120) QThread::usleep(200);
    QObject context;
    QElapsedTimer since;
    since.start();
    qint64 cameAfter = -1;
    pageClock().callAfter(5000ms, &context, [&] { cameAfter = since.elapsed(); });
    while (cameAfter < 0 && since.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(cameAfter, 5000);
}

}  // namespace
