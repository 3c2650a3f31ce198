/*
 * Checks the heater model against made-up instants. The temperature is worked out for the time
 * passed in, so the tests start from a zero TimePoint and ask about later moments without
 * sleeping. setTarget takes a time too, and the ramp after it starts from the temperature reached
 * by then.
 */
#include <gtest/gtest.h>

#include "simulator/Heater.h"

namespace sim {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(SimHeater, NozzleHeatsAtItsRateAndHoldsAtTarget) {
    TimePoint t0{};
    Heater nozzle(Heater::kNozzle, 25, t0);
    nozzle.setTarget(200, t0);
    // At 2 to 3 degrees a second the nozzle is near 50 after 10 s, still on its ramp. After 600 s
    // the ramp would be far past 200, so the next check shows it stops there.
    EXPECT_NEAR(nozzle.temperature(t0 + seconds(10)), 25 + 10 * Heater::kNozzle.heatingPerSecond, 1e-9);
    EXPECT_DOUBLE_EQ(nozzle.temperature(t0 + seconds(600)), 200);
    EXPECT_EQ(nozzle.target(), 200);
}

TEST(SimHeater, RatesAreRealistic) {
    EXPECT_GE(Heater::kNozzle.heatingPerSecond, 2.0);
    EXPECT_LE(Heater::kNozzle.heatingPerSecond, 3.0);
    EXPECT_NEAR(Heater::kBed.heatingPerSecond, 1.0, 0.3);
    EXPECT_LT(Heater::kNozzle.coolingPerSecond, Heater::kNozzle.heatingPerSecond);
    EXPECT_LT(Heater::kBed.coolingPerSecond, Heater::kBed.heatingPerSecond);
}

TEST(SimHeater, SwitchedOffCoolsSlowerDownToAmbientAndNoFurther) {
    TimePoint t0{};
    // No target is set, so the bed cools from the start.
    Heater bed(Heater::kBed, 60, t0);
    EXPECT_NEAR(bed.temperature(t0 + seconds(10)), 60 - 10 * Heater::kBed.coolingPerSecond, 1e-9);
    EXPECT_DOUBLE_EQ(bed.temperature(t0 + seconds(3600)), Heater::kAmbient);
}

TEST(SimHeater, LowerTargetCoolsToIt) {
    TimePoint t0{};
    Heater nozzle(Heater::kNozzle, 220, t0);
    nozzle.setTarget(180, t0);
    EXPECT_DOUBLE_EQ(nozzle.temperature(t0 + seconds(3600)), 180);
}

TEST(SimHeater, TargetChangeKeepsTheRampSoFar) {
    TimePoint t0{};
    Heater nozzle(Heater::kNozzle, 25, t0);
    nozzle.setTarget(200, t0);
    nozzle.setTarget(0, t0 + seconds(4));  // heated 10 degrees, then off
    // 35 is 25 plus 4 s at 2.5 degrees a second, so this number must follow any change of the
    // nozzle's heating rate.
    EXPECT_NEAR(nozzle.temperature(t0 + seconds(5)), 35 - Heater::kNozzle.coolingPerSecond, 1e-9);
}

TEST(SimHeater, ColderThanTheRoomWarmsUpPassively) {
    TimePoint t0{};
    Heater nozzle(Heater::kNozzle, 20, t0);
    // With no target set, the rise can only come from the drift toward ambient.
    EXPECT_GT(nozzle.temperature(t0 + milliseconds(1000)), 20);
    EXPECT_DOUBLE_EQ(nozzle.temperature(t0 + seconds(60)), Heater::kAmbient);
}

}  // namespace
}  // namespace sim
