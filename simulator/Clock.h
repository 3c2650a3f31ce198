#pragma once
// One clock for the whole simulator: steady_clock is CLOCK_MONOTONIC, the clock of the timerfd.
#include <chrono>

namespace sim {

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;
using Nanoseconds = std::chrono::nanoseconds;

}  // namespace sim
