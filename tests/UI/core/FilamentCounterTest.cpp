/*
 * Pins FilamentCounter's arithmetic by feeding E positions to a fresh counter and reading used and
 * settle.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "UI/core/FilamentCounter.h"

namespace {

FilamentCounter countedThrough(std::initializer_list<float> positions) {
    FilamentCounter counter;
    for (float e : positions) counter.countPosition(e);
    return counter;
}

TEST(FilamentCounter, HoldsBackStepsOfTwentyOrLess) {
    // 100 counts from 0; 115 is only 15 further and is held back, while 125 is 25 further and
    // counts.
    EXPECT_FLOAT_EQ(countedThrough({100, 115}).used(), 100);
    EXPECT_FLOAT_EQ(countedThrough({100, 125}).used(), 125);
}

TEST(FilamentCounter, AddsAThousandWhenThePositionWrapsFromNearTheTop) {
    // 950 then 10: wrapped; the next step counts on top of the thousand.
    EXPECT_FLOAT_EQ(countedThrough({950, 10, 40}).used(), 1040);
    // 500 then 0 is a plain drop: only the reference moves.
    EXPECT_FLOAT_EQ(countedThrough({500, 0, 30}).used(), 30);
}

TEST(FilamentCounter, SettlesTheTruncatedAmountOnceAfterAPrint) {
    FilamentCounter counter = countedThrough({99.6f});
    // 99.6 is cut to 99, not rounded, and the remaining 0.6 is dropped.
    EXPECT_EQ(counter.settle(), 99);
    EXPECT_EQ(counter.settle(), 0);
    EXPECT_FLOAT_EQ(counter.used(), 0);
    EXPECT_EQ(counter.settle(), 0);
}

TEST(FilamentCounter, SettlesNothingWithoutAPrint) {
    FilamentCounter counter;
    EXPECT_EQ(counter.settle(), 0);
}

}  // namespace
