// The command queue seen from the line and the buffer-room GPIO file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/simulator/TtyClient.h"
#include "tests/simulator/Waiting.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

namespace sim::testing {
namespace {

using std::chrono::milliseconds;
using testsupport::Simulator;
using testsupport::SimulatorOptions;
using testsupport::TempRoot;

// Reads the buffer-room value through a descriptor kept open, as the program does.
class BufferLine {
public:
    // The file must exist by now, so a BufferLine is built after the Simulator. If the open fails,
    // value returns '?'.
    BufferLine() : fd_(::open((paths::gpioDir() + "/gpio131/value").c_str(), O_RDONLY)) {}
    ~BufferLine() { ::close(fd_); }
    char value() const {
        char c = '?';
        // pread at offset 0 leaves the file position alone, so each call sees the current first
        // byte without a seek or a reopen. '?' equals neither level, so a failed read can't pass
        // for one.
        return ::pread(fd_, &c, 1, 0) == 1 ? c : '?';
    }

private:
    int fd_;
};

int freeSlots(TtyClient& tty) {
    // Skips "ok " and reads the number. Without a number there stoi throws, which fails the test.
    return std::stoi(tty.exchange("M117").substr(3));
}

TEST(SimQueue, FreeSlotsFallAsMovesQueueAndRiseAsTheyFinish) {
    TempRoot root;
    Simulator sim(root);
    TtyClient tty(sim.ttyPath());
    // 10 mm at 6000 mm/min: 100 ms each.
    EXPECT_EQ(tty.exchange("G1 X190 F6000"), "ok 7\n");
    EXPECT_EQ(tty.exchange("G1 X180"), "ok 6\n");
    EXPECT_EQ(tty.exchange("G1 X170"), "ok 5\n");
    std::vector<int> seen;
    EXPECT_TRUE(waitUntil([&] {
        // Each count is kept, so the whole climb from 5 to 8 can be examined afterwards.
        seen.push_back(freeSlots(tty));
        return seen.back() == 8;
    }));
    // Sorted means the count never fell while the moves ran out.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Seeing a 6 or a 7 shows that slots come free one by one and not all at the end.
    EXPECT_GT(std::count(seen.begin(), seen.end(), 6) + std::count(seen.begin(), seen.end(), 7), 0);
}

TEST(SimQueue, BufferLineReadsOneWhileFullAndZeroOnceASlotFrees) {
    TempRoot root;
    SimulatorOptions options;
    options.slotCount = 2;
    Simulator sim(root, options);
    BufferLine line;
    TtyClient tty(sim.ttyPath());
    EXPECT_EQ(line.value(), '0');
    EXPECT_EQ(tty.exchange("G1 X180 F6000"), "ok 1\n");  // 200 ms
    EXPECT_EQ(line.value(), '0');
    EXPECT_EQ(tty.exchange("G1 X170"), "ok 0\n");
    EXPECT_EQ(line.value(), '1');
    EXPECT_EQ(tty.exchange("M104 S0 T0"), "ok 0\n");  // full: answered 0 and queued all the same
    // Three entries on two slots: the free count stops at 0 and does not go negative.
    EXPECT_EQ(sim.control("state").find("queue=3") != std::string::npos, true);
    // One finished move is not enough, since two entries still fill both slots. The line falls
    // when the second has finished.
    EXPECT_TRUE(waitUntil([&] { return line.value() == '0'; }));
    EXPECT_TRUE(waitUntil([&] { return freeSlots(tty) == 2; }));
}

TEST(SimQueue, StopEmptiesTheQueueAndFreesTheLine) {
    TempRoot root;
    SimulatorOptions options;
    options.slotCount = 2;
    Simulator sim(root, options);
    BufferLine line;
    TtyClient tty(sim.ttyPath());
    tty.exchange("G1 X0 F60");  // minutes
    tty.exchange("G1 X200");
    ASSERT_EQ(line.value(), '1');
    EXPECT_EQ(tty.exchange("M121"), "ok T\n");
    // The reply already counts the emptied queue, so both slots are free again.
    EXPECT_EQ(tty.exchange("M112"), "ok 2\n");
    EXPECT_EQ(line.value(), '0');
    EXPECT_EQ(tty.exchange("M121"), "ok F\n");
    EXPECT_EQ(tty.exchange("M122"), "ok F\n");
    std::string stopped = tty.exchange("M114");
    // At 60 mm a minute, 50 ms of further motion would shift X by 0.05, which the two decimals of
    // M114 would show.
    std::this_thread::sleep_for(milliseconds(50));
    EXPECT_EQ(tty.exchange("M114"), stopped);
}

// A reader that keeps its descriptor open stays with the old inode, so replacing the file would
// leave it reading a stale value.
TEST(SimQueue, BufferLineFileIsRewrittenInPlace) {
    TempRoot root;
    SimulatorOptions options;
    options.slotCount = 1;
    Simulator sim(root, options);
    struct stat before {};
    ASSERT_EQ(::stat((paths::gpioDir() + "/gpio131/value").c_str(), &before), 0);
    TtyClient tty(sim.ttyPath());
    // With a single slot, one long move fills the queue and turns the line from 0 to 1.
    tty.exchange("G1 X0 F60");
    struct stat after {};
    ASSERT_EQ(::stat((paths::gpioDir() + "/gpio131/value").c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
    // The new value proves that a write took place between the two stat calls; without it equal
    // inodes would show nothing.
    EXPECT_EQ(testsupport::readFile(paths::gpioDir() + "/gpio131/value"), "1\n");
}

}  // namespace
}  // namespace sim::testing
