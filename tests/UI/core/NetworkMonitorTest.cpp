// The connectivity thread's order and pauses, driven through its hooks, and the packet-loss rule.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "UI/core/NetworkMonitor.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A station whose address wants testing until the monitor reports it reachable.
struct Station {
    // Guards the fields below: the hooks lock it on the monitor's side while the test body looks
    // at the same lists from its own thread.
    std::mutex mutex;
    bool wanted = true;
    int checks = 0;
    std::vector<std::string> pinged;
    std::vector<std::string> reachedThrough;
    std::vector<std::string> answering;  // addresses that answer

    NetworkMonitor::Hooks hooks() {
        NetworkMonitor::Hooks h;
        // Counts the question even when the answer is no, so that a test can tell a monitor that
        // asks and is refused from one that is not running.
        h.checkWanted = [this] {
            std::lock_guard<std::mutex> lock(mutex);
            ++checks;
            return wanted;
        };
        // The address is noted before the answer is looked up, so the list holds failed tries as
        // well, in the order they were made.
        h.ping = [this](const std::string& address) {
            std::lock_guard<std::mutex> lock(mutex);
            pinged.push_back(address);
            return std::find(answering.begin(), answering.end(), address) != answering.end();
        };
        // Clearing the wish here makes the next checkWanted answer no. Without it the monitor
        // would be told to go on testing, and the exact lists the tests expect could grow.
        h.reachable = [this](const NetworkMonitor::Resolver& r) {
            std::lock_guard<std::mutex> lock(mutex);
            reachedThrough.push_back(r.tag);
            wanted = false;
        };
        return h;
    }
    // Polls the condition until it holds or the time is up, and returns false in the latter case.
    // The condition is called with the mutex held, so it must not lock it again: std::mutex is not
    // recursive.
    template <typename Condition>
    bool waitUntil(Condition condition, std::chrono::milliseconds timeout = 10s) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            {
                // The lock ends with this inner block, before the sleep, so that the hooks can get
                // in and change what the condition waits for.
                std::lock_guard<std::mutex> lock(mutex);
                if (condition()) return true;
            }
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
};

// Pauses of a few milliseconds let a test see several rounds well within the ten seconds of
// waitUntil.
NetworkMonitor::Waits quick() {
    NetworkMonitor::Waits w;
    w.betweenResolvers = 1ms;
    w.cycle = 5ms;
    return w;
}

// The cases compare the parsed percentage itself. Extra fields before it, such as "+4 errors", do
// not disturb the reading, while a text without a percentage or with a number too large for an int
// gives no value rather than 0.
TEST(NetworkMonitor, ThresholdOfEightyPercentLoss) {
    const struct {
        const char* output;
        std::optional<int> loss;
    } cases[] = {
        {"5 packets transmitted, 3 received, 40% packet loss, time 4005ms", 40},
        {"5 packets transmitted, 0 received, 100% packet loss", 100},
        {"5 packets transmitted, 1 received, +4 errors, 80% packet loss", 80},
        {"ping: connect: Network is unreachable", std::nullopt},
        {"99999999999999999999% packet loss", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(pingPacketLoss(c.output), c.loss) << c.output;
}

TEST(NetworkMonitor, TriesTheResolversInOrderAndStopsAtTheFirstAnswer) {
    Station station;
    station.answering = {"9.9.9.9", "208.67.222.222"};
    {
        // The monitor lives in a block of its own, so that it is destroyed before the lists are
        // read below without the lock.
        NetworkMonitor monitor(station.hooks(), quick());
        monitor.start();
        ASSERT_TRUE(station.waitUntil([&] { return !station.reachedThrough.empty(); }));
    }
    EXPECT_THAT(station.pinged, ElementsAre("8.8.8.8", "1.1.1.1", "9.9.9.9"));
    EXPECT_THAT(station.reachedThrough, ElementsAre("quad9"));
}

TEST(NetworkMonitor, WithoutAnswerItTriesAgainAfterThePause) {
    Station station;
    NetworkMonitor monitor(station.hooks(), quick());
    monitor.start();
    // Eight pings are two full rounds of the four addresses, enough to see the order start over
    // after the pause.
    ASSERT_TRUE(station.waitUntil([&] { return station.pinged.size() >= 8; }));
    {
        std::lock_guard<std::mutex> lock(station.mutex);
        EXPECT_THAT(std::vector<std::string>(station.pinged.begin(), station.pinged.begin() + 8),
                    ElementsAre("8.8.8.8", "1.1.1.1", "9.9.9.9", "208.67.222.222", "8.8.8.8", "1.1.1.1",
                                "9.9.9.9", "208.67.222.222"));
        // Set under the lock, as the ping hook reads it on the other side. Wherever the round
        // stands now, the next address to answer is 1.1.1.1.
        station.answering = {"1.1.1.1"};
    }
    ASSERT_TRUE(station.waitUntil([&] { return !station.reachedThrough.empty(); }));
    EXPECT_THAT(station.reachedThrough, ElementsAre("cloudflare"));
}

TEST(NetworkMonitor, NothingIsPingedWhileNoCheckIsWanted) {
    Station station;
    station.wanted = false;
    NetworkMonitor monitor(station.hooks(), quick());
    monitor.start();
    // Five checks prove that the monitor has been asking; without this wait the empty list would
    // also pass if it had not started yet.
    ASSERT_TRUE(station.waitUntil([&] { return station.checks >= 5; }));
    std::lock_guard<std::mutex> lock(station.mutex);
    EXPECT_TRUE(station.pinged.empty());
}

TEST(NetworkMonitor, StopsDuringItsLongPausesAtOnce) {
    Station station;
    NetworkMonitor::Waits slow;
    slow.betweenResolvers = 60s;
    slow.cycle = 60s;
    const auto begin = std::chrono::steady_clock::now();
    {
        NetworkMonitor monitor(station.hooks(), slow);
        monitor.start();
        // After one unanswered ping the monitor faces the 60 s pause between resolvers, and the
        // call below has to get through during it.
        ASSERT_TRUE(station.waitUntil([&] { return station.pinged.size() == 1; }));
        std::atomic<bool> ran{false};
        EXPECT_TRUE(monitor.runFirstConnection([&ran] { ran = true; }));
        // Refused whether the first job is still waiting or has already run; the test does not fix
        // which of the two it meets.
        EXPECT_FALSE(monitor.runFirstConnection([] {}));
        while (!ran) std::this_thread::sleep_for(1ms);
    }
    // Half of one pause: the bound covers the job and the monitor's destruction, so it fails if
    // either sits out the 60 s.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 30s);
}

}  // namespace
