#pragma once
// The head and the extruder: one straight move at a time at constant speed, interpolated on
// demand. X, Y and Z travel 0..200 mm of machine position and stop at either end, where the
// maximum end stops sit; the program's coordinates are the machine position plus the offset that
// "G92" declares. The head starts parked at the maximum end stops, where the program parks it.
#include <array>
#include <optional>

#include "simulator/Clock.h"

namespace sim {

enum Axis { kX = 0, kY = 1, kZ = 2, kE = 3 };
constexpr int kAxisCount = 4;
constexpr int kLinearAxes = 3;

using Position = std::array<double, kAxisCount>;
using AxisValues = std::array<std::optional<double>, kAxisCount>;

class Axes {
public:
    static constexpr double kTravel = 200.0;

    Axes();

    // Coordinates as the program sees them.
    Position position(TimePoint now) const;
    bool atMaximum(Axis axis, TimePoint now) const;

    // Starts a straight move from where the head is at start; returns when it ends.
    TimePoint moveTo(const Position& target, double feedMmPerMinute, TimePoint start);
    // Makes the current position read as the given coordinates (unset axes keep theirs).
    void declare(const AxisValues& coordinates, TimePoint now);
    // Stops a move where it is.
    void stop(TimePoint now);

    // The coordinate at which the axis sits on its maximum end stop.
    double coordinateOfMaximum(Axis axis) const { return kTravel + offset_[axis]; }

private:
    // Machine position of a coordinate, clamped to the travel.
    double machineOf(Axis axis, double coordinate) const;
    Position machine(TimePoint now) const;

    Position from_{};
    Position to_{};
    TimePoint start_{};
    TimePoint end_{};
    Position offset_{};
};

}  // namespace sim
