#pragma once
// Simulated power cuts for the atomic file writer.
#include <atomic>

#include "tools/AtomicFile.h"

namespace testsupport {

// Cuts the power right after the given step of every atomic write while it lives.
class PowerCutAfter {
public:
    explicit PowerCutAfter(tools::AtomicWriteStep step) {
        tools::setAtomicWriteStepHook([step](tools::AtomicWriteStep done) { return done != step; });
    }
    ~PowerCutAfter() { tools::setAtomicWriteStepHook({}); }
    PowerCutAfter(const PowerCutAfter&) = delete;
    PowerCutAfter& operator=(const PowerCutAfter&) = delete;
};

// Counts the atomic writes that reach the given step while it lives: by default those begun.
class AtomicWriteCounter {
public:
    explicit AtomicWriteCounter(tools::AtomicWriteStep counted = tools::AtomicWriteStep::TempOpened) {
        tools::setAtomicWriteStepHook([this, counted](tools::AtomicWriteStep done) {
            if (done == counted) ++writes_;
            return true;
        });
    }
    ~AtomicWriteCounter() { tools::setAtomicWriteStepHook({}); }
    AtomicWriteCounter(const AtomicWriteCounter&) = delete;
    AtomicWriteCounter& operator=(const AtomicWriteCounter&) = delete;
    int writes() const { return writes_.load(); }

private:
    std::atomic<int> writes_{0};
};

}  // namespace testsupport
