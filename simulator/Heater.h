#pragma once
// A heater that ramps linearly toward its target (or toward ambient when off), evaluated lazily
// from the time that has passed, so no timer runs for it.
#include "simulator/Clock.h"

namespace sim {

struct HeaterRates {
    double heatingPerSecond;
    double coolingPerSecond;
};

class Heater {
public:
    static constexpr double kAmbient = 25.0;
    static constexpr HeaterRates kNozzle{2.5, 1.0};
    static constexpr HeaterRates kBed{1.0, 0.4};

    Heater(HeaterRates rates, double temperature, TimePoint now);

    double temperature(TimePoint now);
    int target() const { return target_; }
    void setTarget(int target, TimePoint now);
    void setTemperature(double temperature, TimePoint now);

private:
    void settle(TimePoint now);

    HeaterRates rates_;
    double temperature_;
    int target_ = 0;  // 0: off
    TimePoint settledAt_;
};

}  // namespace sim
