#pragma once
// The time of the maintenance pages: their step ticks, hold and repeat timers, delayed closes,
// deliberate pauses and time limits. By default it is Qt's timers and the steady clock; a test
// installs a clock of its own and moves it forward, so that ten minutes at target take no ten
// minutes.
#include <QObject>
#include <chrono>
#include <functional>

class PageClock {
public:
    using Duration = std::chrono::milliseconds;
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~PageClock() = default;
    virtual TimePoint now() const = 0;
    // Runs call once, delay from now, on the GUI thread, unless context is destroyed first.
    virtual void callAfter(Duration delay, QObject* context, std::function<void()> call) = 0;
    // Holds the GUI thread for delay: nothing else runs meanwhile.
    virtual void pause(Duration delay) = 0;
};

// The clock in force.
PageClock& pageClock();
// Puts clock in force (tests); null restores Qt's timers and the steady clock.
void setPageClock(PageClock* clock);

// A timer on the page clock: timeout() after each interval while active (once, when single shot).
class PageTimer : public QObject {
    Q_OBJECT
public:
    PageTimer(PageClock::Duration interval, bool singleShot, QObject* parent);

    // Starts, or starts again with a full interval.
    void start();
    void stop();
    bool isActive() const { return active; }

signals:
    void timeout();

private:
    void arm();

    PageClock::Duration interval;
    bool singleShot;
    bool active = false;
    unsigned generation = 0;  // a call armed before the last start or stop does nothing
};
