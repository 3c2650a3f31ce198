#include "UI/core/FilamentCounter.h"

namespace {
constexpr float kStep = 20;
constexpr float kWrapAbove = 900;
constexpr float kWrapSize = 1000;
constexpr float kEpsilon = 0.000001f;
}  // namespace

void FilamentCounter::countPosition(float e) {
    const float d = e - lastE;
    if (d > kStep) {
        filamentUsed = e + eWrapOffset;
        lastE = e;
    } else if (d < -kStep) {
        if (lastE - kWrapAbove > kEpsilon) eWrapOffset += kWrapSize;
        lastE = e;
    }
    filamentSaved = false;
}

int FilamentCounter::settle() {
    if (!filamentSaved) {
        filamentSaved = true;
        return static_cast<int>(filamentUsed);
    }
    filamentUsed = 0;
    lastE = 0;
    eWrapOffset = 0;
    return 0;
}
