#pragma once
// When the update check comes again: the check thread ticks once a second; twelve hours of ticks
// after each started check it looks whether the last outcome allows a new one.
namespace updatecheck {

class CheckSchedule {
public:
    static constexpr int kPeriodTicks = 43200;

    // A check has just started.
    void checkStarted() { counter = kPeriodTicks - 1; }

    // A tick without a pending request: true when the period is over and the state is to be
    // looked at; the period then starts again, whatever the state says.
    bool idleTick() {
        if (counter <= 0) {
            counter = kPeriodTicks;
            return true;
        }
        --counter;
        return false;
    }

private:
    int counter = kPeriodTicks;
};

}  // namespace updatecheck
