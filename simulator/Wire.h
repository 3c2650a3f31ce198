#pragma once
// Byte pacing of the serial wire at 115200 baud, 8N1: ten bits a byte, about 86.8 us.
// Every deadline is absolute and computed from the start of a burst, so rounding and late
// wake-ups never add up across the bytes of a frame or a reply.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "simulator/Clock.h"

namespace sim {

// Time the wire needs for count bytes.
Nanoseconds wireTime(size_t count);

// The direction from the program to the board: when does a received byte have arrived?
class RxWire {
public:
    // Bytes read at readTime start arriving when the wire is free; returns the time their first
    // bit started. Byte i of the burst has arrived at start + wireTime(i + 1).
    TimePoint accept(size_t count, TimePoint readTime);

private:
    TimePoint wireFree_{};
};

// The direction from the board to the program: replies go out in order, never overtaking.
class TxWire {
public:
    void setPaced(bool paced) { paced_ = paced; }
    // Queues a reply that may start leaving at notBefore.
    void send(std::string bytes, TimePoint notBefore);
    // When the next byte (paced) or the next reply (unpaced) is due; nothing when idle.
    std::optional<TimePoint> nextDeadline() const;
    // The bytes whose time has come, in wire order.
    std::string takeDue(TimePoint now);
    // Paced: the next byte due is the last of its reply, the one the program waits for.
    bool nextEndsReply() const;

private:
    struct Reply {
        std::string bytes;
        TimePoint notBefore;
    };
    TimePoint frontStart() const;

    bool paced_ = false;
    std::deque<Reply> queue_;
    size_t frontSent_ = 0;                 // bytes of the front reply already taken
    std::optional<TimePoint> frontStart_;  // paced: when the front reply began to leave
    TimePoint wireFree_{};
};

}  // namespace sim
