#pragma once
// One clock for the whole simulator: steady_clock is CLOCK_MONOTONIC, the clock of the timerfd.
#include <algorithm>
#include <chrono>

namespace sim {

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;
using Nanoseconds = std::chrono::nanoseconds;

// Seconds as the clock's nanoseconds, for moves and dwells. A time that is not a number or not
// positive is none; one beyond a year (an infinite extrusion, a feed rate next to zero) is a year,
// which no run outlives and which the clock's range still holds.
inline Nanoseconds durationOf(double seconds) {
    constexpr double kLongest = 365.0 * 24 * 3600;
    if (!(seconds > 0)) return Nanoseconds(0);
    return std::chrono::duration_cast<Nanoseconds>(
        std::chrono::duration<double>(std::min(seconds, kLongest)));
}

}  // namespace sim
