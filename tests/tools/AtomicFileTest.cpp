#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/support/PowerCut.h"
#include "tests/support/TempRoot.h"
#include "tools/AtomicFile.h"

using tools::AtomicWriteStep;

namespace {

const AtomicWriteStep allSteps[] = {AtomicWriteStep::TempOpened, AtomicWriteStep::TempWritten,
                                    AtomicWriteStep::TempSynced, AtomicWriteStep::Renamed,
                                    AtomicWriteStep::FolderSynced};

bool renamed(AtomicWriteStep step) {
    return step >= AtomicWriteStep::Renamed;
}

}  // namespace

TEST(AtomicFile, WritesTheExactBytesAndLeavesNoTemporaryFile) {
    testsupport::TempRoot root;
    root.mkdirs("/data");
    const std::string path = root.file("/data/record");
    const std::string bytes("12\n\0x", 5);
    ASSERT_TRUE(tools::writeFileAtomically(path, bytes));
    EXPECT_EQ(testsupport::readFile(path), bytes);
    ASSERT_TRUE(tools::writeFileAtomically(path, "7"));
    EXPECT_EQ(testsupport::readFile(path), "7");
    EXPECT_FALSE(root.exists("/data/.record.tmp"));
}

TEST(AtomicFile, TemporaryFileIsAHiddenNeighbourOfTheRecord) {
    EXPECT_EQ(tools::atomicWriteTempPath("/r/data/resume_print_file"), "/r/data/.resume_print_file.tmp");
    EXPECT_EQ(tools::atomicWriteTempPath("config.json"), ".config.json.tmp");
}

TEST(AtomicFile, MissingFolderFailsAndCreatesNothing) {
    testsupport::TempRoot root;
    EXPECT_FALSE(tools::writeFileAtomically(root.file("/data/record"), "1"));
    EXPECT_FALSE(root.exists("/data"));
}

TEST(AtomicFile, FailedRenameKeepsTheOldRecordAndRemovesTheTemporaryFile) {
    testsupport::TempRoot root;
    root.write("/data/record/inside", "x");  // the record's name is taken by a folder
    EXPECT_FALSE(tools::writeFileAtomically(root.file("/data/record"), "1"));
    EXPECT_EQ(root.read("/data/record/inside"), "x");
    EXPECT_FALSE(root.exists("/data/.record.tmp"));
}

TEST(AtomicFile, PowerCutAtAnyStepLeavesTheOldOrTheNewRecordWhole) {
    for (const AtomicWriteStep step : allSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        testsupport::TempRoot root;
        root.write("/data/record", "999");
        const std::string path = root.file("/data/record");
        {
            testsupport::PowerCutAfter cut(step);
            EXPECT_FALSE(tools::writeFileAtomically(path, "1000"));
        }
        EXPECT_EQ(testsupport::readFile(path), renamed(step) ? "1000" : "999");
        // The next write after the restart goes through, whatever the cut left behind.
        ASSERT_TRUE(tools::writeFileAtomically(path, "1001"));
        EXPECT_EQ(testsupport::readFile(path), "1001");
        EXPECT_FALSE(root.exists("/data/.record.tmp"));
    }
}

TEST(AtomicFile, PowerCutBeforeTheRenameOfAFirstWriteLeavesNoRecord) {
    for (const AtomicWriteStep step : allSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        testsupport::TempRoot root;
        root.mkdirs("/data");
        {
            testsupport::PowerCutAfter cut(step);
            tools::writeFileAtomically(root.file("/data/record"), "5");
        }
        if (renamed(step))
            EXPECT_EQ(root.read("/data/record"), "5");
        else
            EXPECT_FALSE(root.exists("/data/record"));
    }
}

TEST(AtomicFile, ConcurrentWritersEachLeaveAWholeRecord) {
    testsupport::TempRoot root;
    root.mkdirs("/data");
    const std::string path = root.file("/data/record");
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&, t] {
            const std::string bytes(100 + t, static_cast<char>('a' + t));
            for (int i = 0; i < 20; ++i) EXPECT_TRUE(tools::writeFileAtomically(path, bytes));
        });
    for (auto& w : writers) w.join();
    const std::string result = testsupport::readFile(path);
    ASSERT_GE(result.size(), 100u);
    const int writer = result.size() - 100;
    EXPECT_EQ(result, std::string(100 + writer, static_cast<char>('a' + writer)));
}
