/*
 * Combines independent frame counters into one fate, so several faults can hit the same frame.
 */
#include "simulator/Faults.h"

namespace sim {

bool Faults::Counter::hit() {
    if (every <= 0) return false;
    return ++count % every == 0;
}

void Faults::setEvery(Kind kind, int n) {
    counters_[kind] = Counter{n, 0};
}

FrameFate Faults::next() {
    FrameFate fate;
    if (counters_[kLoseFrame].hit()) {
        fate.lost = true;
        return fate;
    }
    // hit() stands first in the || so that its counter also advances while silent_ is set.
    fate.unanswered = counters_[kDropReply].hit() || silent_;
    fate.garbage = counters_[kGarbage].hit();
    fate.noNumber = counters_[kNoNumber].hit();
    fate.longReply = counters_[kLongReply].hit();
    if (counters_[kSlowReply].hit()) fate.extraDelay = std::chrono::milliseconds(slowReplyMs_);
    return fate;
}

}  // namespace sim
