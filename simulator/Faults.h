#pragma once
// Injected link faults. Each "every N" fault has its own frame counter, restarted whenever the
// fault is set, so the Nth frame after setting it is the first one hit; 0 switches it off.
#include <chrono>

namespace sim {

struct FrameFate {
    bool lost = false;        // discarded before the board reads it: not logged, run or answered
    bool unanswered = false;  // run and logged, but no reply goes out
    bool garbage = false;     // the reply is a line of noise
    bool noNumber = false;    // the reply is "ok" without a number
    bool longReply = false;   // a line of noise longer than the program's reply buffer comes first
    std::chrono::milliseconds extraDelay{0};
};

class Faults {
public:
    enum Kind { kDropReply, kLoseFrame, kGarbage, kSlowReply, kNoNumber, kLongReply, kKindCount };

    void setEvery(Kind kind, int n);
    void setSilent(bool silent) { silent_ = silent; }
    void setSlowReplyMs(int ms) { slowReplyMs_ = ms; }
    bool silent() const { return silent_; }

    // Counts one received frame and says what happens to it. A lost frame is counted only by
    // the lost-frame fault: the others count the frames the board actually reads.
    FrameFate next();

private:
    struct Counter {
        int every = 0;
        long long count = 0;
        bool hit();
    };
    Counter counters_[kKindCount];
    bool silent_ = false;
    int slowReplyMs_ = 0;
};

}  // namespace sim
