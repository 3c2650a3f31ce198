/*
 * Works out when bytes travel on a simulated serial line, with wireFree_ marking where the last
 * timed burst ends. For replies, send queues them, nextDeadline tells when to wake, and takeDue
 * hands over what is due and moves on to the next reply.
 */
#include "simulator/Wire.h"

#include <algorithm>

namespace sim {

namespace {
constexpr long long kBitsPerByte = 10;  // start bit, 8 data bits, stop bit
constexpr long long kBaud = 115200;
}  // namespace

Nanoseconds wireTime(size_t count) {
    // Multiplying before dividing keeps rounding from adding up: one byte takes 86805 ns, two take
    // 173611.
    return Nanoseconds(static_cast<long long>(count) * kBitsPerByte * 1'000'000'000LL / kBaud);
}

TimePoint RxWire::accept(size_t count, TimePoint readTime) {
    TimePoint start = std::max(readTime, wireFree_);
    wireFree_ = start + wireTime(count);
    return start;
}

void TxWire::send(std::string bytes, TimePoint notBefore) {
    if (bytes.empty()) return;
    queue_.push_back({std::move(bytes), notBefore});
}

TimePoint TxWire::frontStart() const {
    if (frontStart_) return *frontStart_;
    // Needs a non-empty queue, which its callers check first.
    return std::max(queue_.front().notBefore, wireFree_);
}

std::optional<TimePoint> TxWire::nextDeadline() const {
    if (queue_.empty()) return std::nullopt;
    if (!paced_) return queue_.front().notBefore;
    return frontStart() + wireTime(frontSent_ + 1);
}

bool TxWire::nextEndsReply() const {
    return paced_ && !queue_.empty() && frontSent_ + 1 == queue_.front().bytes.size();
}

std::string TxWire::takeDue(TimePoint now) {
    std::string out;
    while (!queue_.empty()) {
        Reply& front = queue_.front();
        if (!paced_) {
            if (front.notBefore > now) break;
            // Skips bytes already sent if pacing was switched off in mid-reply.
            out += front.bytes.substr(frontSent_);
        } else {
            TimePoint start = frontStart();
            frontStart_ = start;
            while (frontSent_ < front.bytes.size() && start + wireTime(frontSent_ + 1) <= now)
                out += front.bytes[frontSent_++];
            if (frontSent_ < front.bytes.size()) break;
            // Uses the calculated end, not now, so a late call does not push back the next reply.
            wireFree_ = start + wireTime(front.bytes.size());
        }
        queue_.pop_front();
        frontSent_ = 0;
        frontStart_.reset();
    }
    return out;
}

}  // namespace sim
