/*
 * Keeps the latest straight move as two machine positions and two times, and works out any
 * position between them on request. Starting, stopping and declaring all first fix where the axes
 * are at the given time. Program coordinates differ from machine ones only by a per-axis offset.
 */
#include "simulator/Axes.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {
constexpr double kEndStopTolerance = 1e-6;
}

Axes::Axes() {
    for (int a = 0; a < kLinearAxes; ++a) from_[a] = to_[a] = kTravel;
}

Position Axes::machine(TimePoint now) const {
    // Tested first, so a move of zero length never reaches the division below.
    if (now >= end_) return to_;
    if (now <= start_) return from_;
    double f = std::chrono::duration<double>(now - start_) / std::chrono::duration<double>(end_ - start_);
    Position p;
    for (int a = 0; a < kAxisCount; ++a) p[a] = from_[a] + (to_[a] - from_[a]) * f;
    return p;
}

Position Axes::position(TimePoint now) const {
    Position p = machine(now);
    for (int a = 0; a < kAxisCount; ++a) p[a] += offset_[a];
    return p;
}

bool Axes::atMaximum(Axis axis, TimePoint now) const {
    return machine(now)[axis] >= kTravel - kEndStopTolerance;
}

double Axes::machineOf(Axis axis, double coordinate) const {
    double m = coordinate - offset_[axis];
    return axis == kE ? m : std::clamp(m, 0.0, kTravel);
}

TimePoint Axes::moveTo(const Position& target, double feedMmPerMinute, TimePoint start) {
    // Must come first: machine() still reads the old move's ends and times.
    from_ = machine(start);
    for (int a = 0; a < kAxisCount; ++a) to_[a] = machineOf(static_cast<Axis>(a), target[a]);
    double squared = 0;
    for (int a = 0; a < kLinearAxes; ++a) squared += (to_[a] - from_[a]) * (to_[a] - from_[a]);
    // X 30 and Y 40 make 50 mm, one second at 3000 mm/min; E counts only when the head stays put.
    double distance = squared > 0 ? std::sqrt(squared) : std::abs(to_[kE] - from_[kE]);
    double seconds = feedMmPerMinute > 0 ? distance / (feedMmPerMinute / 60.0) : 0;
    start_ = start;
    end_ = start + durationOf(seconds);
    return end_;
}

// Declaring X as 0 at machine 200 stores the offset -200, so machine 150 then reads -50.
void Axes::declare(const AxisValues& coordinates, TimePoint now) {
    Position m = machine(now);
    for (int a = 0; a < kAxisCount; ++a)
        if (coordinates[a]) offset_[a] = *coordinates[a] - m[a];
}

void Axes::stop(TimePoint now) {
    from_ = to_ = machine(now);
    start_ = end_ = now;
}

}  // namespace sim
