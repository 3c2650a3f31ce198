/*
 * Routes the pages' time through one replaceable clock and builds repeating timers from its
 * one-shot calls. A PageTimer does not withdraw a call it has handed over; it numbers each one and
 * ignores those that are out of date. The installed clock is held by a bare pointer, so it must
 * outlive its use.
 */
#include "UI/core/PageClock.h"

#include <QTimer>
#include <thread>

namespace {

class QtClock : public PageClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    void callAfter(Duration delay, QObject* context, std::function<void()> call) override {
        QTimer::singleShot(delay, context, std::move(call));
    }
    void pause(Duration delay) override { std::this_thread::sleep_for(delay); }
};

QtClock qtClock;
PageClock* clockInForce = &qtClock;

}  // namespace

PageClock& pageClock() {
    return *clockInForce;
}

void setPageClock(PageClock* clock) {
    clockInForce = clock ? clock : &qtClock;
}

PageTimer::PageTimer(PageClock::Duration interval, bool singleShot, QObject* parent)
    : QObject(parent), interval(interval), singleShot(singleShot) {}

void PageTimer::start() {
    active = true;
    arm();
}

void PageTimer::stop() {
    active = false;
    ++generation;
}

void PageTimer::arm() {
    // After two quick starts the calls carry 1 and 2; the first finds generation at 2 and returns,
    // so only the second emits timeout().
    const unsigned armed = ++generation;
    pageClock().callAfter(interval, this, [this, armed] {
        if (armed != generation || !active) return;
        // Armed again before the slots run, so that a slot may stop or restart the timer.
        if (singleShot)
            active = false;
        else
            arm();
        emit timeout();
    });
}
