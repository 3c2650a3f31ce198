/*
 * Stamps files in a temporary root through Config and compares three views of the result: the
 * stored stamp text, the file times on disk and the moment FileStamp computes for that text. Each
 * update takes the successor of the stored stamp, sets it on the file and stores it only if that
 * worked. The last test shares one Config between threads, so reading, advancing and storing a
 * stamp must act as one step.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <thread>
#include <vector>

#include "Config/Config.h"
#include "Config/FileStamp.h"
#include "tests/support/TempRoot.h"

namespace {

struct Times {
    std::time_t access;
    std::time_t modification;
};

// A failed stat is recorded but does not stop the test; the zeroed struct then gives times of 0.
Times timesOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return {st.st_atim.tv_sec, st.st_mtim.tv_sec};
}

// The stamp must be valid, as neither optional is checked, and the result depends on the local
// time zone.
std::time_t momentOf(const char* stamp) {
    return *FileStamp::parse(stamp)->moment();
}

}  // namespace

TEST(ConfigStamp, FirstStampsFollowTheStartingValue) {
    testsupport::TempRoot root;
    root.write("/data/a.gcode", "a");
    root.write("/data/b.gcode", "b");
    Config c;
    // With nothing stored, 202001010101.01 counts as already used, so the first file gets .02.
    c.updateFileModifyTime(root.file("/data/a.gcode"));
    EXPECT_EQ(c.getFileModifyTime(), "202001010101.02");
    const Times a = timesOf(root.file("/data/a.gcode"));
    EXPECT_EQ(a.modification, momentOf("202001010101.02"));
    EXPECT_EQ(a.access, a.modification);
    c.updateFileModifyTime(root.file("/data/b.gcode"));
    EXPECT_EQ(timesOf(root.file("/data/b.gcode")).modification, momentOf("202001010101.03"));
    Config restarted;
    EXPECT_EQ(restarted.getFileModifyTime(), "202001010101.03");
}

TEST(ConfigStamp, StoredStampsAdvanceWithCarryOrRestart) {
    // Seconds carry as a number: .099 is 99 seconds, the next is 100, which is one minute and 40
    // seconds, hence 0102.40. Unreadable stamps start over at the starting value itself.
    const struct {
        const char* stored;
        const char* used;
    } cases[] = {
        {"202001010101.59", "202001010102.00"},  {"202012312359.59", "202101010000.00"},
        {"202001010101.099", "202001010102.40"}, {"no point here", "202001010101.01"},
        {"20200x010101.05", "202001010101.01"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.stored);
        testsupport::TempRoot root;
        root.write("/data/my print (1).gcode", "x");
        Config c;
        c.setFileModifyTime(k.stored);
        c.updateFileModifyTime(root.file("/data/my print (1).gcode"));
        EXPECT_EQ(c.getFileModifyTime(), k.used);
        EXPECT_EQ(timesOf(root.file("/data/my print (1).gcode")).modification, momentOf(k.used));
    }
}

TEST(ConfigStamp, NoAdvanceWhenTheTimeCannotBeSet) {
    testsupport::TempRoot root;
    root.write("/data/a.gcode", "a");
    Config c;
    c.setFileModifyTime("202001010101.05");
    c.updateFileModifyTime(root.file("/data/missing.gcode"));
    EXPECT_EQ(c.getFileModifyTime(), "202001010101.05");
    EXPECT_FALSE(root.exists("/data/missing.gcode"));
    c.updateFileModifyTime(root.file("/data/a.gcode"));
    EXPECT_EQ(c.getFileModifyTime(), "202001010101.06");
}

TEST(ConfigStamp, FilesStampedFromManyThreadsAreStrictlyOrdered) {
    testsupport::TempRoot root;
    const int threads = 6;
    const int perThread = 15;
    for (int t = 0; t < threads; ++t)
        for (int i = 0; i < perThread; ++i)
            root.write("/data/t" + std::to_string(t) + "_" + std::to_string(i), "x");
    Config c;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i)
                c.updateFileModifyTime(root.file("/data/t" + std::to_string(t) + "_" + std::to_string(i)));
        });
    for (auto& w : workers) w.join();

    std::set<std::time_t> all;
    for (int t = 0; t < threads; ++t) {
        // Only files of one thread have a known order, so the comparison starts afresh for each
        // thread.
        std::time_t previous = 0;
        for (int i = 0; i < perThread; ++i) {
            const std::time_t mtime =
                timesOf(root.file("/data/t" + std::to_string(t) + "_" + std::to_string(i))).modification;
            EXPECT_GT(mtime, previous);
            previous = mtime;
            all.insert(mtime);
        }
    }
    EXPECT_EQ(all.size(), size_t(threads * perThread));
    EXPECT_EQ(*all.begin(), momentOf("202001010101.02"));
    // The 90 stamps leave no gap: 89 seconds after 0101.02 is 0102.31.
    EXPECT_EQ(*all.rbegin(), momentOf("202001010101.02") + threads * perThread - 1);
    EXPECT_EQ(*FileStamp::parse(c.getFileModifyTime())->moment(), *all.rbegin());
}
