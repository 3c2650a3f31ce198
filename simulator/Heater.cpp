/*
 * Works out a heater's temperature on demand. Reads and changes both run settle first, which moves
 * the temperature up to the given time under the old target; a time no later than the last one
 * changes nothing.
 */
#include "simulator/Heater.h"

#include <algorithm>

namespace sim {

Heater::Heater(HeaterRates rates, double temperature, TimePoint now)
    : rates_(rates), temperature_(temperature), settledAt_(now) {}

double Heater::temperature(TimePoint now) {
    settle(now);
    return temperature_;
}

void Heater::setTarget(int target, TimePoint now) {
    settle(now);
    target_ = std::max(0, target);
}

void Heater::setTemperature(double temperature, TimePoint now) {
    settle(now);
    temperature_ = temperature;
}

void Heater::settle(TimePoint now) {
    if (now <= settledAt_) return;
    double seconds = std::chrono::duration<double>(now - settledAt_).count();
    settledAt_ = now;
    // A heater cannot cool below the room; below it, it warms up passively at the cooling rate.
    double goal = std::max<double>(target_, kAmbient);
    if (temperature_ < goal) {
        double rate = target_ > temperature_ ? rates_.heatingPerSecond : rates_.coolingPerSecond;
        // A nozzle at 25 with target 200 reaches 25 + 2.5 * 10 = 50 after ten seconds; min stops
        // it at the goal.
        temperature_ = std::min(goal, temperature_ + rate * seconds);
    } else {
        temperature_ = std::max(goal, temperature_ - rates_.coolingPerSecond * seconds);
    }
}

}  // namespace sim
