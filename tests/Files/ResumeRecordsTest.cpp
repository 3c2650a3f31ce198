/*
 * Checks the store that keeps two resume counters as decimal text in files under /data. A stored
 * number is read back at once, but its file is written later: by a flush, after a flush interval,
 * or when the store closes. Tests that look at a file therefore flush, wait or close the store
 * first. The temporary root is declared before the store, so the store is destroyed, and writes
 * what is pending, while the root object still exists.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Files/ResumePrintConfigSaveFile.h"
#include "tests/support/PowerCut.h"
#include "tests/support/ProgramStores.h"
#include "tests/support/TempRoot.h"
#include "tools/AtomicFile.h"

using FILESNAMESPACE::CResumePrintConfigSaveFile;
using tools::AtomicWriteStep;
using namespace std::chrono_literals;

namespace {

// Paths as the program names them; the test root maps them to real files, as root.file does for
// the removal below.
const char* const kPrintFile = "/data/resume_print_file";
const char* const kBuildFile = "/data/resume_build_file";

}  // namespace

TEST(ResumeRecords, FirstUseCreatesBothCountersHoldingZero) {
    testsupport::TempRoot root;
    root.mkdirs("/data");
    CResumePrintConfigSaveFile records;
    EXPECT_EQ(root.read(kPrintFile), "0");
    EXPECT_EQ(root.read(kBuildFile), "0");
    EXPECT_EQ(records.getResumePrintNumber(), 0);
    EXPECT_EQ(records.getResumeBuildTime(), 0);
}

TEST(ResumeRecords, ExistingCountersAreLeftAsTheyAre) {
    testsupport::TempRoot root;
    root.write(kPrintFile, "321");
    CResumePrintConfigSaveFile records;
    EXPECT_EQ(root.read(kPrintFile), "321");
    EXPECT_EQ(records.getResumePrintNumber(), 321);
    // The missing counter is created next to the existing one, which keeps its 321.
    EXPECT_EQ(root.read(kBuildFile), "0");
}

TEST(ResumeRecords, StoresLeaveTheExactDecimalText) {
    testsupport::TempRoot root;
    root.mkdirs("/data");
    CResumePrintConfigSaveFile records;
    const struct {
        int value;
        const char* text;
    } cases[] = {{1234, "1234"}, {0, "0"}, {-5, "-5"}, {2147483647, "2147483647"}, {7, "7"}};
    // The order matters: "7" comes after "2147483647", the largest 32-bit int, so a file
    // overwritten in place without being shortened would keep old digits behind the 7.
    for (const auto& c : cases) {
        records.setResumePrintNumber(c.value);
        records.setResumeBuildTime(c.value);
        records.flush();
        EXPECT_EQ(root.read(kPrintFile), c.text);
        EXPECT_EQ(root.read(kBuildFile), c.text);
    }
}

TEST(ResumeRecords, TheLatestStoreIsReadBackAtOnce) {
    testsupport::TempRoot root;
    root.mkdirs("/data");
    CResumePrintConfigSaveFile records;
    // There is no flush, so a read has to give the newest number even while the file still holds
    // an older one.
    for (int line = 1; line <= 500; ++line) {
        records.setResumePrintNumber(line);
        ASSERT_EQ(records.getResumePrintNumber(), line);
    }
    records.setResumeBuildTime(61);
    EXPECT_EQ(records.getResumeBuildTime(), 61);
}

TEST(ResumeRecords, CounterFilesAreReadLeniently) {
    // Blanks before the number, whitespace after it and a single sign are accepted; otherwise the
    // whole text counts as 0. So "12abc" is 0 and not 12, "99999999999" is 0 because it does not
    // fit an int, and a newline is accepted after the number but not before it.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"1234", 1234}, {"1234\n", 1234},   {"  56 \t\n", 56}, {"-3", -3},
                 {"+8", 8},      {"abc", 0},         {"", 0},           {"12abc", 0},
                 {"1 2", 0},     {"99999999999", 0}, {"\n77", 0},       {"+-4", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::TempRoot root;
        root.write(kPrintFile, c.text);
        root.write(kBuildFile, c.text);
        // Made after the files are written, so the store finds them and does not create its own
        // with zero.
        CResumePrintConfigSaveFile records;
        EXPECT_EQ(records.getResumePrintNumber(), c.value);
        EXPECT_EQ(records.getResumeBuildTime(), c.value);
    }
}

TEST(ResumeRecords, ADeletedCounterReadsZeroAndTheNextStoreMakesItAgain) {
    testsupport::TempRoot root;
    root.mkdirs("/data");
    CResumePrintConfigSaveFile records;
    records.setResumePrintNumber(40);
    records.flush();
    // With 40 flushed, nothing is pending any more, so the next read depends on the file, and a
    // missing file gives 0 and not the 40 stored before.
    std::remove(root.file(kPrintFile).c_str());
    EXPECT_EQ(records.getResumePrintNumber(), 0);
    records.setResumePrintNumber(41);
    records.flush();
    EXPECT_EQ(root.read(kPrintFile), "41");
}

TEST(ResumeRecords, AStoreReachesTheFileWithinAFlushIntervalWithoutAFlush) {
    testsupport::TempRoot root;
    root.mkdirs("/data");
    CResumePrintConfigSaveFile records;
    records.setResumePrintNumber(42);
    const auto deadline = std::chrono::steady_clock::now() + 5s;  // generous for a loaded machine
    // The deadline just ends the waiting; the expectation after the loop decides. On a quick
    // machine the loop stops as soon as the number is there.
    while (root.read(kPrintFile) != "42" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(root.read(kPrintFile), "42");
}

TEST(ResumeRecords, StreamedLinesAreWrittenFarLessOftenThanStored) {
    testsupport::TempRoot root;
    root.mkdirs("/data");
    CResumePrintConfigSaveFile records;
    // Counts the renames that put a new file in place. It is made after the store, so the creation
    // of the two counters is not counted.
    testsupport::AtomicWriteCounter replaced(AtomicWriteStep::Renamed);
    const auto start = std::chrono::steady_clock::now();
    for (int line = 1; line <= 20000; ++line) records.setResumePrintNumber(line);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    records.flush();
    EXPECT_EQ(root.read(kPrintFile), "20000");
    // Dividing the durations gives the whole flush intervals that passed. The two extra writes
    // leave room for the interval under way and the final flush: a loop of 2.4 intervals may write
    // at most 4 times, not 20000.
    const int intervals = int(elapsed / ResumeCounterFile::flushInterval);
    EXPECT_LE(replaced.writes(), intervals + 2);
}

TEST(ResumeRecords, PendingStoresAreWrittenWhenTheStoreCloses) {
    testsupport::TempRoot root;
    root.mkdirs("/data");
    {
        // Nothing is flushed in this scope; its end destroys the store, which has to write both
        // pending numbers.
        CResumePrintConfigSaveFile records;
        records.setResumePrintNumber(9);
        records.setResumeBuildTime(600);
    }
    EXPECT_EQ(root.read(kPrintFile), "9");
    EXPECT_EQ(root.read(kBuildFile), "600");
}

TEST(ResumeRecords, PowerCutDuringAStoreLeavesTheOldOrTheNewNumberWhole) {
    const AtomicWriteStep steps[] = {AtomicWriteStep::TempOpened, AtomicWriteStep::TempWritten,
                                     AtomicWriteStep::TempSynced, AtomicWriteStep::Renamed,
                                     AtomicWriteStep::FolderSynced};
    for (const AtomicWriteStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        testsupport::TempRoot root;
        root.write(kPrintFile, "999");
        {
            CResumePrintConfigSaveFile records;
            // Set up after the store is made, so the cut strikes the writing of 1000 and not the
            // creation of the build counter.
            testsupport::PowerCutAfter cut(step);
            records.setResumePrintNumber(1000);
            records.flush();
        }
        // Relies on the steps being declared in the order they happen. The rename is the turning
        // point: a cut after TempSynced still leaves 999, one after Renamed or FolderSynced leaves
        // 1000.
        const bool renamed = step >= AtomicWriteStep::Renamed;
        EXPECT_EQ(root.read(kPrintFile), renamed ? "1000" : "999");
        // Stands for the program after the power is back: it has to read a whole number from what
        // the cut left behind.
        CResumePrintConfigSaveFile restarted;
        EXPECT_EQ(restarted.getResumePrintNumber(), renamed ? 1000 : 999);
    }
}

TEST(ResumeRecords, OneStoreForTheWholeProgram) {
    testsupport::TempRoot root;
    root.mkdirs("/data");
    EXPECT_NE(FILESNAMESPACE::ResumePrintConfigSaveFile(), nullptr);
    // Repeated calls must give the same object, since two stores would hold separate pending
    // numbers for the same files.
    EXPECT_EQ(FILESNAMESPACE::ResumePrintConfigSaveFile(), FILESNAMESPACE::ResumePrintConfigSaveFile());
}

// Tests that run in one process still get counters of their own root each.
TEST(ResumeRecords, EachTestRootHasAStoreOfItsOwn) {
    {
        testsupport::TempRoot first;
        first.mkdirs("/data");
        FILESNAMESPACE::ResumePrintConfigSaveFile()->setResumePrintNumber(4321);
    }
    testsupport::TempRoot second;
    second.mkdirs("/data");
    // The 4321 went to the store of the first root, so a 0 here shows that the shared store was
    // replaced along with the root.
    EXPECT_EQ(FILESNAMESPACE::ResumePrintConfigSaveFile()->getResumePrintNumber(), 0);
    FILESNAMESPACE::ResumePrintConfigSaveFile()->setResumeBuildTime(60);
    // A restart writes what was stored, and the new store reads it from the file.
    testsupport::restartProgramStores();
    EXPECT_EQ(second.read(kBuildFile), "60");
    EXPECT_EQ(FILESNAMESPACE::ResumePrintConfigSaveFile()->getResumeBuildTime(), 60);
}
