#pragma once
// Simulated power cuts for the atomic file writer.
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

}  // namespace testsupport
