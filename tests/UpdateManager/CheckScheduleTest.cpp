#include <gtest/gtest.h>

#include "UpdateManager/CheckSchedule.h"

using updatecheck::CheckSchedule;

namespace {

// Idle ticks until the schedule says the state is to be looked at.
int ticksUntilDue(CheckSchedule& s) {
    for (int ticks = 1; ticks < 100000; ++ticks)
        if (s.idleTick()) return ticks;
    return -1;
}

}  // namespace

TEST(CheckSchedule, TwelveHoursOfTicksAfterACheckTheStateIsLookedAt) {
    CheckSchedule s;
    s.checkStarted();
    // The check's own tick plus 43,200 idle ones: the next check starts on the tick after.
    EXPECT_EQ(ticksUntilDue(s), 43200);
}

TEST(CheckSchedule, AStateThatAllowsNoCheckWaitsAWholePeriodMore) {
    CheckSchedule s;
    s.checkStarted();
    ASSERT_EQ(ticksUntilDue(s), 43200);
    EXPECT_EQ(ticksUntilDue(s), 43201);
}
