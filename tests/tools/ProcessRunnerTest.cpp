#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "tests/support/FakeTools.h"
#include "tests/support/TempRoot.h"
#include "tools/ProcessRunner.h"

using namespace std::chrono_literals;
using testsupport::FakeTool;

TEST(ProcessRunner, ArgumentsReachTheToolUnchangedWithoutAShell) {
    testsupport::TempRoot root;
    testsupport::installFakeTool(root, {"touch", "", 0});
    auto r = tools::runProcess({"touch", "-t", "a b; rm -rf /", "$(x)"});
    EXPECT_TRUE(r.ok());
    auto calls = testsupport::fakeToolCalls(root, "touch");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "-t a b; rm -rf / $(x)");
}

TEST(ProcessRunner, CapturesOutputAndExitStatus) {
    testsupport::TempRoot root;
    testsupport::installFakeTool(root, {"df", "Filesystem 1K\n/dev/sda1 100\n", 3});
    auto r = tools::runProcess({"df"}, {0ms, true, ""});
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitStatus, 3);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.output, "Filesystem 1K\n/dev/sda1 100\n");
}

TEST(ProcessRunner, FeedsStandardInput) {
    auto r = tools::runProcess({"cat"}, {0ms, true, "hello\n"});
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.output, "hello\n");
}

TEST(ProcessRunner, AMissingToolIsNotStartedAndSaysWhy) {
    testsupport::TempRoot root;
    auto r = tools::runProcess({"no-such-tool-here"});
    EXPECT_FALSE(r.started);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error, ENOENT);
    EXPECT_EQ(tools::runProcess({"/no/such/tool"}).error, ENOENT);
    EXPECT_EQ(tools::runProcess({"true"}).error, 0);
}

TEST(ProcessRunner, TimeLimitKillsAHungTool) {
    testsupport::TempRoot root;
    FakeTool hung{"IAPCommand", "", 0, 30};
    testsupport::installFakeTool(root, hung);
    auto start = std::chrono::steady_clock::now();
    auto r = tools::runProcess({"IAPCommand"}, {300ms, true, ""});
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.ok());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(ProcessRunner, AbsoluteToolPathsResolveUnderTheRoot) {
    testsupport::TempRoot root;
    root.mkdirs("/sbin");
    testsupport::installFakeToolAt(root, "/sbin/iwlist", {"iwlist", "scan result", 0});
    auto r = tools::runProcess({"/sbin/iwlist", "wlan0", "scan"}, {0ms, true, ""});
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.output, "scan result");
    EXPECT_EQ(testsupport::fakeToolCalls(root, "/sbin/iwlist"), std::vector<std::string>{"wlan0 scan"});
    // A path that was resolved already is not resolved twice.
    EXPECT_TRUE(tools::runProcess({root.file("/sbin/iwlist"), "wlan0"}).ok());
}

TEST(ProcessRunner, ACancelDescriptorEndsALongRunAndItsChildren) {
    testsupport::TempRoot root;
    int wake[2];
    ASSERT_EQ(::pipe(wake), 0);
    std::thread canceller([&] {
        std::this_thread::sleep_for(100ms);
        ASSERT_EQ(::write(wake[1], "x", 1), 1);
    });
    const auto start = std::chrono::steady_clock::now();
    // The shell waits for its child; both belong to the run's process group.
    auto r = tools::runProcess({"sh", "-c", "sleep 30; echo late"}, {0ms, true, "", wake[0]});
    canceller.join();
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.output.find("late"), std::string::npos);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    // The runner never reads the descriptor: its owner sees the wake-up still.
    char c = 0;
    EXPECT_EQ(::read(wake[0], &c, 1), 1);
    ::close(wake[0]);
    ::close(wake[1]);

    // A run that ends by itself is not cancelled.
    int idle[2];
    ASSERT_EQ(::pipe(idle), 0);
    auto quick = tools::runProcess({"true"}, {0ms, false, "", idle[0]});
    EXPECT_TRUE(quick.ok());
    ::close(idle[0]);
    ::close(idle[1]);
}

TEST(ProcessStream, ReadsAToolWhileItRunsAndEndsIt) {
    tools::ProcessStream stream;
    EXPECT_FALSE(stream.running());
    ASSERT_TRUE(stream.start({"sh", "-c", "echo first; sleep 30"}));
    EXPECT_TRUE(stream.running());
    pollfd p{stream.fd(), POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1);
    char buffer[64];
    const ssize_t got = stream.read(buffer, sizeof buffer);
    ASSERT_GT(got, 0);
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(got)), "first\n");
    const auto start = std::chrono::steady_clock::now();
    stream.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_FALSE(stream.running());
    EXPECT_EQ(stream.fd(), -1);
}

TEST(ProcessStream, AToolThatEndsGivesEndOfFile) {
    tools::ProcessStream stream;
    ASSERT_TRUE(stream.start({"true"}));
    pollfd p{stream.fd(), POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1);
    char buffer[8];
    EXPECT_EQ(stream.read(buffer, sizeof buffer), 0);
    EXPECT_FALSE(stream.start({"no-such-tool-here"}));
    EXPECT_FALSE(stream.running());
}
