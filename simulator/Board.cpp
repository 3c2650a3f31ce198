/*
 * Answers command lines and runs the queued ones against a time the caller passes in, so no thread
 * or timer is needed here. handle() first catches up with that time, then either answers a query
 * from the current state or queues the command and catches up again. advance() does the running:
 * it starts the command at the head, keeps its end time and removes it once that time has come.
 * The axes and heaters change only at those start times or on a stop, a reset or a setter.
 */
#include "simulator/Board.h"

#include <algorithm>
#include <cmath>

#include "simulator/Replies.h"

namespace sim {

namespace {

// Indexed by Axis, so the order must match that enum.
constexpr char kAxisLetters[kAxisCount] = {'X', 'Y', 'Z', 'E'};

// The extruder answers to "E" in print files and to "A" in the board's own dialect.
std::optional<double> axisParam(const GCode& code, int axis) {
    if (code.has(kAxisLetters[axis])) return code.get(kAxisLetters[axis]);
    if (axis == kE && code.has('A')) return code.get('A');
    return std::nullopt;
}

int degrees(double c) {
    return static_cast<int>(std::lround(c));
}

// "G4" holds its slot for P milliseconds, or S seconds.
Nanoseconds dwell(const GCode& code) {
    // P wins when both are given; "G4 S2" gives 2000 ms, and neither gives no wait.
    const double ms = code.has('P') ? code.get('P') : code.has('S') ? code.get('S') * 1000 : 0;
    return durationOf(ms / 1000);
}

}  // namespace

Board::Board(TimePoint now)
    : lastFinish_(now),
      nozzle_(Heater::kNozzle, Heater::kAmbient, now),
      bed_(Heater::kBed, Heater::kAmbient, now) {}

int Board::freeSlots() const {
    // Lowering the slot count can leave more commands queued than slots; the reply then says 0,
    // not a negative number.
    return std::max(0, slots_ - static_cast<int>(queue_.size()));
}

bool Board::isMove(const GCode& code) {
    return code.word == "G0" || code.word == "G1" || code.word == "G28";
}

bool Board::anyMoveQueued() const {
    return std::any_of(queue_.begin(), queue_.end(), [](const Queued& q) { return isMove(q.code); });
}

std::string Board::handle(const std::string& command, TimePoint now) {
    // Finished moves leave first, so queries and the free-slot count are true for now.
    advance(now);
    GCode code = parseGCode(command);
    const std::string& w = code.word;
    if (w == "M105")
        return temperatureReply(degrees(nozzle_.temperature(now)), nozzle_.target(),
                                degrees(bed_.temperature(now)), bed_.target());
    if (w == "M114") {
        Position p = axes_.position(now);
        return positionReply(p[kX], p[kY], p[kZ], p[kE]);
    }
    if (w == "M119")
        return endStopReply(axes_.atMaximum(kX, now), axes_.atMaximum(kY, now), axes_.atMaximum(kZ, now));
    if (w == "M121") return flagReply(anyMoveQueued());
    if (w == "M122") return flagReply(!queue_.empty());
    if (w == "M113") return flagReply(true);
    if (w == "M130") return flagReply(probe_);
    if (w == "M901") return versionReply();
    if (w == "M117") return freeSlotsReply(freeSlots());
    if (w == "M112") {
        stop(now);
        return freeSlotsReply(freeSlots());
    }
    // w refers into code, so it must not be read after this move.
    queue_.push_back({std::move(code), now});
    // Starts the command if nothing is ahead of it; one that takes no time is gone again before
    // the free slots are counted.
    advance(now);
    return freeSlotsReply(freeSlots());
}

void Board::advance(TimePoint now) {
    while (!queue_.empty()) {
        Queued& head = queue_.front();
        if (!head.started) {
            // A command starts when its predecessor ended, not when this call happens. If one
            // ended at 12 s and advance() runs at 15 s, the next, which arrived at 10 s, still
            // starts at 12 s.
            head.end = execute(head.code, std::max(head.arrival, lastFinish_));
            head.started = true;
        }
        if (head.end > now) return;
        lastFinish_ = head.end;
        queue_.pop_front();
    }
}

std::optional<TimePoint> Board::nextCompletion() const {
    if (queue_.empty()) return std::nullopt;
    // handle() advances after every push, so the head has been started and its end is set.
    return queue_.front().end;
}

TimePoint Board::execute(const GCode& code, TimePoint start) {
    const std::string& w = code.word;
    if (w == "G0" || w == "G1") return linearMove(code, start);
    if (w == "G28") return home(code, start);
    if (w == "G4") return start + dwell(code);
    if (w == "G90") relative_ = false;
    if (w == "G91") relative_ = true;
    if (w == "G92") {
        AxisValues values;
        bool any = false;
        for (int a = 0; a < kAxisCount; ++a) any |= (values[a] = axisParam(code, a)).has_value();
        // A bare "G92" declares all four axes to be 0.
        if (!any) values.fill(0.0);
        axes_.declare(values, start);
    }
    if ((w == "M104" || w == "M140") && code.has('S')) {
        Heater& heater = w == "M104" ? nozzle_ : bed_;
        heater.setTarget(degrees(code.get('S')), start);
    }
    return start;
}

TimePoint Board::linearMove(const GCode& code, TimePoint start) {
    // The feed rate stays in force for later moves, homing included; a zero or negative F leaves
    // the old one.
    if (code.has('F') && code.get('F') > 0) feed_ = code.get('F');
    Position target = axes_.position(start);
    for (int a = 0; a < kAxisCount; ++a)
        if (auto v = axisParam(code, a)) target[a] = relative_ ? target[a] + *v : *v;
    return axes_.moveTo(target, feed_ * motionSpeed_, start);
}

TimePoint Board::home(const GCode& code, TimePoint start) {
    // Without a letter X, Y and Z all go home; an axis not chosen keeps its current coordinate as
    // target and so stays where it is.
    bool named = code.has('X') || code.has('Y') || code.has('Z');
    Position target = axes_.position(start);
    for (int a = 0; a < kLinearAxes; ++a)
        if (!named || code.has(kAxisLetters[a])) target[a] = axes_.coordinateOfMaximum(static_cast<Axis>(a));
    return axes_.moveTo(target, feed_ * motionSpeed_, start);
}

void Board::stop(TimePoint now) {
    axes_.stop(now);
    queue_.clear();
    lastFinish_ = now;
}

void Board::reset(TimePoint now) {
    stop(now);
    nozzle_.setTarget(0, now);
    bed_.setTarget(0, now);
}

BoardState Board::state(TimePoint now) {
    // Catching up first makes the position, targets and queue length belong to the same moment.
    advance(now);
    return {axes_.position(now),
            nozzle_.temperature(now),
            bed_.temperature(now),
            nozzle_.target(),
            bed_.target(),
            static_cast<int>(queue_.size()),
            slots_,
            relative_};
}

}  // namespace sim
