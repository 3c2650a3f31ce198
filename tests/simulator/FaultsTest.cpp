/*
 * Exercises the fault counters directly, without a simulator process or terminal. A helper asks
 * for the fate of several frames in a row and writes one letter for each, so a test can compare a
 * whole sequence with a short pattern. The counters live in the Faults object and advance with
 * each call to next(), which makes the order of setting and asking matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "simulator/Faults.h"

namespace sim {
namespace {

// One letter a frame: '.' normal, 'L' lost, 'U' unanswered, 'G' garbage, 'N' no number, 'S' slow.
std::string run(Faults& faults, int frames) {
    std::string out;
    for (int i = 0; i < frames; ++i) {
        FrameFate f = faults.next();
        // The first match wins, so a frame with more than one fault shows the letter tested
        // earliest, with lost ahead of the rest.
        out += f.lost                 ? 'L'
               : f.unanswered         ? 'U'
               : f.garbage            ? 'G'
               : f.noNumber           ? 'N'
               : f.extraDelay.count() ? 'S'
                                      : '.';
    }
    return out;
}

TEST(SimFaultCounters, EachEveryFaultHitsEveryNthFrame) {
    struct Case {
        Faults::Kind kind;
        const char* pattern;
    } cases[] = {
        {Faults::kDropReply, "..U..U"}, {Faults::kLoseFrame, "..L..L"}, {Faults::kGarbage, "..G..G"},
        {Faults::kNoNumber, "..N..N"},  {Faults::kSlowReply, "..S..S"},
    };
    for (const Case& c : cases) {
        Faults faults;
        // The slow case is recognised by its delay, so a delay of zero would print '.' instead of
        // 'S'.
        faults.setSlowReplyMs(50);
        faults.setEvery(c.kind, 3);
        EXPECT_EQ(run(faults, 6), c.pattern) << c.kind;
    }
}

TEST(SimFaultCounters, OffByDefaultAndWithZero) {
    Faults faults;
    EXPECT_EQ(run(faults, 5), ".....");
    faults.setEvery(Faults::kGarbage, 1);
    faults.setEvery(Faults::kGarbage, 0);
    EXPECT_EQ(run(faults, 3), "...");
}

TEST(SimFaultCounters, SettingAFaultRestartsItsCount) {
    Faults faults;
    faults.setEvery(Faults::kLoseFrame, 2);
    EXPECT_EQ(run(faults, 3), ".L.");
    // Three frames leave the count at one. Without a restart the next frame would be lost, giving
    // "L." instead of ".L".
    faults.setEvery(Faults::kLoseFrame, 2);
    EXPECT_EQ(run(faults, 2), ".L");
}

TEST(SimFaultCounters, SilentAnswersNothing) {
    Faults faults;
    faults.setSilent(true);
    EXPECT_EQ(run(faults, 3), "UUU");
    faults.setSilent(false);
    EXPECT_EQ(run(faults, 1), ".");
}

// If lost frames advanced the garbage count as well, both faults would meet on frames 2, 4 and 6
// and no G would appear.
TEST(SimFaultCounters, LostFramesAreNotCountedByTheOtherFaults) {
    Faults faults;
    faults.setEvery(Faults::kLoseFrame, 2);
    faults.setEvery(Faults::kGarbage, 2);
    // Frames 2 and 4 are lost; the board reads 1, 3, 5, 7 and garbles its 2nd and 4th of them.
    EXPECT_EQ(run(faults, 7), ".LGL.LG");
}

TEST(SimFaultCounters, SlowReplyCarriesItsDelay) {
    Faults faults;
    faults.setEvery(Faults::kSlowReply, 1);
    faults.setSlowReplyMs(120);
    EXPECT_EQ(faults.next().extraDelay, std::chrono::milliseconds(120));
}

}  // namespace
}  // namespace sim
