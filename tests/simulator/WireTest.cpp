#include <gtest/gtest.h>

#include "simulator/Wire.h"

namespace sim {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(SimWire, ByteTimeIsTenBitsAt115200) {
    EXPECT_EQ(wireTime(1).count(), 86805);
    // Computed from the byte count, not summed per byte: no drift over long runs.
    EXPECT_EQ(wireTime(115200).count(), 10'000'000'000LL);
}

TEST(SimRxWire, BurstsQueueBehindEachOther) {
    RxWire rx;
    TimePoint t0{};
    EXPECT_EQ(rx.accept(10, t0), t0);
    EXPECT_EQ(rx.accept(5, t0 + microseconds(100)), t0 + wireTime(10));  // wire still busy
    TimePoint later = t0 + milliseconds(5);
    EXPECT_EQ(rx.accept(1, later), later);  // idle wire: starts at once
}

TEST(SimTxWire, UnpacedRepliesLeaveWholeWhenDue) {
    TxWire tx;
    TimePoint t0{};
    tx.send("ok 8\n", t0);
    tx.send("ok 7\n", t0 + milliseconds(1));
    EXPECT_EQ(tx.takeDue(t0), "ok 8\n");
    EXPECT_EQ(tx.nextDeadline(), t0 + milliseconds(1));
    EXPECT_EQ(tx.takeDue(t0 + microseconds(999)), "");
    EXPECT_EQ(tx.takeDue(t0 + milliseconds(1)), "ok 7\n");
    EXPECT_FALSE(tx.nextDeadline());
}

TEST(SimTxWire, PacedBytesLeaveOneByOneOnAbsoluteDeadlines) {
    TxWire tx;
    tx.setPaced(true);
    TimePoint t0{};
    tx.send("ok 8\n", t0);
    EXPECT_EQ(tx.nextDeadline(), t0 + wireTime(1));
    EXPECT_EQ(tx.takeDue(t0 + wireTime(1)), "o");
    // Waking late sends what is overdue together; the schedule does not slip.
    EXPECT_EQ(tx.takeDue(t0 + wireTime(3) + microseconds(10)), "k ");
    EXPECT_EQ(tx.nextDeadline(), t0 + wireTime(4));
    EXPECT_FALSE(tx.nextEndsReply());
    EXPECT_EQ(tx.takeDue(t0 + wireTime(4)), "8");
    EXPECT_TRUE(tx.nextEndsReply());
    EXPECT_EQ(tx.takeDue(t0 + wireTime(5)), "\n");
    EXPECT_FALSE(tx.nextDeadline());
}

TEST(SimTxWire, PacedRepliesNeverOverlap) {
    TxWire tx;
    tx.setPaced(true);
    TimePoint t0{};
    tx.send("ab", t0);
    tx.send("cd", t0);  // ready at once, but the wire is busy with "ab"
    EXPECT_EQ(tx.takeDue(t0 + wireTime(3)), "abc");
    EXPECT_EQ(tx.nextDeadline(), t0 + wireTime(4));
}

TEST(SimTxWire, PacedReplyWaitsForItsOwnTime) {
    TxWire tx;
    tx.setPaced(true);
    TimePoint t0{};
    tx.send("x", t0 + milliseconds(2));
    EXPECT_EQ(tx.nextDeadline(), t0 + milliseconds(2) + wireTime(1));
}

}  // namespace
}  // namespace sim
