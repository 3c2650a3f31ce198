#include <gtest/gtest.h>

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

TEST(ProcessRunner, AMissingToolIsNotStarted) {
    testsupport::TempRoot root;
    auto r = tools::runProcess({"no-such-tool-here"});
    EXPECT_FALSE(r.started);
    EXPECT_FALSE(r.ok());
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
