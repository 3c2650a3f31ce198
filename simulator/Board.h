#pragma once
// The motion board's behaviour, driven by explicit time: queries answer at once, every other
// command waits in a queue of a fixed number of slots and occupies one until it has finished.
// Moves take distance / feed rate; anything else finishes as soon as it reaches the head.
#include <deque>
#include <optional>
#include <string>

#include "simulator/Axes.h"
#include "simulator/Clock.h"
#include "simulator/GCode.h"
#include "simulator/Heater.h"

namespace sim {

struct BoardState {
    Position position;
    double nozzle, bed;
    int nozzleTarget, bedTarget;
    int queueLength, slots;
    bool relative;           // "G91" in force for X, Y and Z
    bool relativeExtrusion;  // "M83" in force for the extruder, which "G90"/"G91" leave alone
};

class Board {
public:
    static constexpr int kDefaultSlots = 8;
    static constexpr double kDefaultFeed = 3000.0;  // mm/min until a move sets one

    explicit Board(TimePoint now);

    // Carries out one command received at now and returns its reply line.
    std::string handle(const std::string& command, TimePoint now);
    // Finishes what has finished by now.
    void advance(TimePoint now);
    // When the command at the head of the queue finishes; nothing while the queue is empty.
    std::optional<TimePoint> nextCompletion() const;

    bool full() const { return static_cast<int>(queue_.size()) >= slots_; }
    int freeSlots() const;
    BoardState state(TimePoint now);

    // "M112": the head stops where it is and the queue is emptied.
    void stop(TimePoint now);
    // The reset line: a stop, and the heaters go off.
    void reset(TimePoint now);

    void setSlots(int slots) { slots_ = slots; }
    void setProbe(bool present) { probe_ = present; }
    void setNozzleTemperature(double c, TimePoint now) { nozzle_.setTemperature(c, now); }
    void setBedTemperature(double c, TimePoint now) { bed_.setTemperature(c, now); }
    // Moves run this many times as fast as their feed rate says (tests of long moves).
    void setMotionSpeed(int factor) { motionSpeed_ = factor; }

private:
    struct Queued {
        GCode code;
        TimePoint arrival;
        bool started = false;
        TimePoint end{};
    };
    static bool isMove(const GCode& code);
    // Runs a queued command that reached the head at start; returns when it finishes.
    TimePoint execute(const GCode& code, TimePoint start);
    TimePoint linearMove(const GCode& code, TimePoint start);
    TimePoint home(const GCode& code, TimePoint start);
    bool anyMoveQueued() const;

    std::deque<Queued> queue_;
    TimePoint lastFinish_{};
    int slots_ = kDefaultSlots;
    bool probe_ = true;
    bool relative_ = false;
    bool relativeExtrusion_ = false;
    double feed_ = kDefaultFeed;
    int motionSpeed_ = 1;
    Axes axes_;
    Heater nozzle_;
    Heater bed_;
};

}  // namespace sim
