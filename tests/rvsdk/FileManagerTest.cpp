#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>
#include <utility>

#include "rvsdk/src/FileManager.h"
#include "tests/support/TempRoot.h"

namespace fs = std::filesystem;
using rvsdk::FileInfo;
using rvsdk::FileManager;
using Names = std::vector<std::string>;

namespace {

const std::vector<std::string> kPrintSuffixes = {".gcode", ".g", ".gx"};

// Sets access and modification time alike, without following a link. A failed assertion leaves
// only this helper, and the calling test goes on.
void setMtime(const std::string& path, time_t seconds) {
    timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Paths of the records relative to base, in listing order.
Names relativePaths(const std::vector<FileInfo>& list, const std::string& base) {
    Names names;
    // The extra one skips the slash after base, so base must come without a trailing slash:
    // /data/sub/inner.gx below /data gives sub/inner.gx.
    for (const FileInfo& info : list) names.push_back(info.path.substr(base.size() + 1));
    return names;
}

// An unsorted listing comes in whatever order the file system returns, so tests that do not check
// the order compare sorted copies.
Names sortedCopy(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

std::string bytes(size_t size) {
    std::string data(size, '\0');
    // The i * 7 part repeats after 256 bytes; adding i / 251 shifts it, so a block copied to the
    // wrong place shows. Byte 0 is 0, while byte 16384, the start of the second copy block, is 65.
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return data;
}

// A gate a worker waits at until the test opens it.
class Gate {
public:
    void open() {
        std::lock_guard<std::mutex> hold(mutex_);
        // The gate never closes again, so a worker that waits at it repeatedly, or arrives after
        // it was opened, passes at once.
        open_ = true;
        changed_.notify_all();
    }
    void wait() {
        std::unique_lock<std::mutex> hold(mutex_);
        changed_.wait(hold, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

}  // namespace

TEST(RvsdkFileManager, EmptyAndUnopenableDirectories) {
    testsupport::TempRoot root;
    root.mkdirs("/media");
    // Stale records go in to show that the list is cleared, and below that this also happens when
    // the directory cannot be opened.
    std::vector<FileInfo> out(3);
    // The three flags mean: descend into subdirectories, list files only, sort newest first. They
    // are followed by the name prefix and the accepted suffixes.
    EXPECT_EQ(FileManager::entryList(out, root.file("/media"), false, false, true, "", kPrintSuffixes), 0);
    EXPECT_TRUE(out.empty());

    out.resize(2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(FileManager::entryList(out, root.file("/nowhere"), false, false, true, "", kPrintSuffixes),
              -ENOENT);
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("]: open dir (" + root.file("/nowhere") + ") fail: "),
        std::string::npos);
    EXPECT_TRUE(out.empty());
}

TEST(RvsdkFileManager, SuffixesAndPrefixFilterFilesIgnoringAsciiCaseButNotDirectories) {
    testsupport::TempRoot root;
    const std::string media = root.file("/media");
    // The name gcode lacks the dot and so does not match .gcode, notes.txt has no accepted suffix,
    // and the hidden file is listed like the others. The directory folder.txt shows that
    // directories skip the filter.
    for (const char* name :
         {"PART.GCODE", "b.gx", "c.G", "notes.txt", "gcode", ".hidden.gx", "pre_\xC3\xA9.gx"})
        root.write(std::string("/media/") + name, "G28\n");
    root.mkdirs("/media/folder.txt");

    std::vector<FileInfo> out;
    ASSERT_EQ(FileManager::entryList(out, media, false, false, false, "", kPrintSuffixes), 0);
    EXPECT_EQ(sortedCopy(relativePaths(out, media)),
              (Names{".hidden.gx", "PART.GCODE", "b.gx", "c.G", "folder.txt", "pre_\xC3\xA9.gx"}));

    ASSERT_EQ(FileManager::entryList(out, media, false, true, false, "", kPrintSuffixes), 0);
    EXPECT_EQ(sortedCopy(relativePaths(out, media)),
              (Names{".hidden.gx", "PART.GCODE", "b.gx", "c.G", "pre_\xC3\xA9.gx"}));

    // Without suffixes every file counts; the prefix applies to files only.
    ASSERT_EQ(FileManager::entryList(out, media, false, false, false, "PRE", {}), 0);
    EXPECT_EQ(sortedCopy(relativePaths(out, media)), (Names{"folder.txt", "pre_\xC3\xA9.gx"}));

    // A name matching several suffixes is listed once.
    ASSERT_EQ(FileManager::entryList(out, media, false, true, false, "b", {".gx", ".x", "gx"}), 0);
    // b.gx ends in both .gx and gx, but not in .x; the files-only flag keeps folder.txt out.
    EXPECT_EQ(relativePaths(out, media), Names{"b.gx"});
}

TEST(RvsdkFileManager, RecordsCarryTypeSizeTimePathAndOwner) {
    testsupport::TempRoot root;
    root.write("/data/cube.gcode", std::string(1234, 'G'));
    root.mkdirs("/data/sub");
    setMtime(root.file("/data/cube.gcode"), 1600000000);
    std::vector<FileInfo> out;
    ASSERT_EQ(FileManager::entryList(out, root.file("/data"), false, false, true, "", {}), 0);
    ASSERT_EQ(out.size(), 2u);
    // The test does not rely on the order of the two records: the file is found by its path and
    // the directory is the other one.
    const FileInfo& file = out[0].path == root.file("/data/cube.gcode") ? out[0] : out[1];
    const FileInfo& dir = &file == &out[0] ? out[1] : out[0];
    EXPECT_EQ(file.type, 1);
    EXPECT_EQ(file.size, 1234);
    EXPECT_EQ(file.mtime, 1600000000);
    EXPECT_EQ(dir.type, 2);
    EXPECT_EQ(dir.path, root.file("/data/sub"));
    EXPECT_FALSE(file.owner.empty());
}

TEST(RvsdkFileManager, SortedListingIsNewestFirstSubdirectoriesIncluded) {
    testsupport::TempRoot root;
    const std::string data = root.file("/data");
    root.write("/data/old.gx", "a");
    root.write("/data/new.gx", "b");
    root.write("/data/mid.gx", "c");
    root.write("/data/sub/inner.gx", "d");
    setMtime(data + "/old.gx", 1000);
    setMtime(data + "/new.gx", 5000);
    setMtime(data + "/mid.gx", 3000);
    setMtime(data + "/sub/inner.gx", 4000);
    // Times are set after the files exist, because creating inner.gx renews the time of sub.
    setMtime(data + "/sub", 2000);

    std::vector<FileInfo> out;
    ASSERT_EQ(FileManager::entryList(out, data, true, false, true, "", kPrintSuffixes), 0);
    // One sort covers the whole tree, by times 5000, 4000, 3000, 2000 and 1000, so inner.gx stands
    // before mid.gx and apart from sub.
    EXPECT_EQ(relativePaths(out, data), (Names{"new.gx", "sub/inner.gx", "mid.gx", "sub", "old.gx"}));

    // Unsorted, a subdirectory's records follow the record of the subdirectory itself.
    ASSERT_EQ(FileManager::entryList(out, data, true, false, false, "", kPrintSuffixes), 0);
    Names unsorted = relativePaths(out, data);
    auto sub = std::find(unsorted.begin(), unsorted.end(), "sub");
    ASSERT_NE(sub, unsorted.end());
    // The search covers only the records before sub; getting sub back, the end of that range,
    // means inner.gx was not among them.
    EXPECT_EQ(std::find(unsorted.begin(), sub, "sub/inner.gx"), sub);
}

// A FAT disk holds dates up to 2107; on the board's 32-bit ARM such a file could not be looked at
// unless the program's time_t has 64 bits.
TEST(RvsdkFileManager, AFileDatedAfter2038IsListed) {
    testsupport::TempRoot root;
    root.write("/media/later.gx", "a");
    root.write("/media/now.gx", "b");
    ASSERT_TRUE(testsupport::setModificationTime(root.file("/media/later.gx"), 2208988800));  // 2040
    std::vector<FileInfo> out;
    ASSERT_EQ(FileManager::entryList(out, root.file("/media"), false, false, false, "", kPrintSuffixes), 0);
    EXPECT_EQ(sortedCopy(relativePaths(out, root.file("/media"))), (Names{"later.gx", "now.gx"}));
}

TEST(RvsdkFileManager, EntriesWhoseStatusCannotBeReadAreLeftOutWithAMessage) {
    testsupport::TempRoot root;
    root.write("/media/good.gx", "x");
    fs::create_symlink(root.file("/media/gone.gx"), root.file("/media/dangling.gx"));
    std::vector<FileInfo> out;
    testing::internal::CaptureStderr();
    // The link exists but its target does not, so reading the status through it fails. That costs
    // one record and a message, while the listing still returns 0.
    ASSERT_EQ(FileManager::entryList(out, root.file("/media"), false, false, true, "", kPrintSuffixes), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("stat file (" + root.file("/media/dangling.gx") +
                                                          ") fail: "),
              std::string::npos);
    EXPECT_EQ(relativePaths(out, root.file("/media")), Names{"good.gx"});
}

TEST(RvsdkFileManager, RecursiveListingEndsAtALinkBackUp) {
    testsupport::TempRoot root;
    const std::string data = root.file("/data");
    root.write("/data/a/b/deep.gx", "x");
    fs::create_directory_symlink(data, data + "/a/b/up");
    fs::create_directory_symlink(data + "/a", data + "/a/b/side");
    std::vector<FileInfo> out;
    ASSERT_EQ(FileManager::entryList(out, data, true, false, false, "", kPrintSuffixes), 0);
    // Both links lead to a directory above them. They are listed as entries but not entered,
    // otherwise paths such as a/b/up/a would follow, over and over.
    EXPECT_EQ(sortedCopy(relativePaths(out, data)), (Names{"a", "a/b", "a/b/deep.gx", "a/b/side", "a/b/up"}));
}

TEST(RvsdkFileManager, FileNameAndFilePathSplitAtTheLastSeparator) {
    // Slash and backslash both separate. A path without either gives ./ as its directory, and one
    // ending in a separator gives an empty name.
    struct Case {
        const char* path;
        const char* name;
        const char* directory;
    } cases[] = {
        {"/media/a/b.gx", "b.gx", "/media/a"},
        {"b.gx", "b.gx", "./"},
        {"", "", "./"},
        {"C:\\prints\\cube.gcode", "cube.gcode", "C:\\prints"},
        {"/media/dir/", "", "/media/dir"},
        {"/media/\xC3\xA9t\xC3\xA9.gx", "\xC3\xA9t\xC3\xA9.gx", "/media"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileManager::fileName(c.path), c.name) << c.path;
        EXPECT_EQ(FileManager::filePath(c.path), c.directory) << c.path;
    }
}

TEST(RvsdkFileManager, TypeExistsAndMkdir) {
    testsupport::TempRoot root;
    root.write("/data/f", "x");
    EXPECT_EQ(FileManager::type(root.file("/data")), 2);
    EXPECT_EQ(FileManager::type(root.file("/data/f")), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(FileManager::type(root.file("/data/none")), 0);
    EXPECT_FALSE(FileManager::exists(root.file("/data/none")));
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("stat fileName(" + root.file("/data/none") + ") error: "), std::string::npos);
    EXPECT_NE(messages.find("access file(" + root.file("/data/none") + ") fail: "), std::string::npos);
    EXPECT_TRUE(FileManager::exists(root.file("/data/f")));

    EXPECT_EQ(FileManager::mkdir(root.file("/data/new")), 0);
    EXPECT_TRUE(fs::is_directory(root.file("/data/new")));
    // An existing directory counts as success, so the call can be repeated; an existing file or a
    // missing parent gives -1.
    EXPECT_EQ(FileManager::mkdir(root.file("/data/new")), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(FileManager::mkdir(root.file("/data/f")), -1);
    EXPECT_EQ(FileManager::mkdir(root.file("/data/x/y")), -1);  // one level only
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is already exist, but not direction type.\n"),
              std::string::npos);
}

TEST(RvsdkFileManager, RemoveFilesAndWholeTrees) {
    testsupport::TempRoot root;
    testing::internal::CaptureStderr();
    // A path that is already gone is a success with a message, so callers need not check first.
    EXPECT_EQ(FileManager::remove(root.file("/data/none")), 0);
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("fileName(" + root.file("/data/none") + ") not exist\n"),
        std::string::npos);

    root.write("/data/one.gx", "x");
    EXPECT_EQ(FileManager::remove(root.file("/data/one.gx")), 0);
    EXPECT_FALSE(root.exists("/data/one.gx"));

    root.write("/data/tree/a.gx", "x");
    root.write("/data/tree/sub/b.gx", "x");
    // A hidden file left behind would keep sub from being empty, and removing sub would then fail.
    root.write("/data/tree/sub/.hidden", "x");
    root.mkdirs("/data/tree/empty");
    EXPECT_EQ(FileManager::remove(root.file("/data/tree")), 0);
    EXPECT_FALSE(root.exists("/data/tree"));
    EXPECT_TRUE(root.exists("/data"));
}

TEST(RvsdkFileManager, RemoveDirKeepsTheRootOnRequestAndRefusesFiles) {
    testsupport::TempRoot root;
    root.write("/data/tree/a.gx", "x");
    root.write("/data/tree/sub/b.gx", "x");
    EXPECT_EQ(FileManager::removeDir(root.file("/data/tree"), true), 0);
    EXPECT_TRUE(fs::is_directory(root.file("/data/tree")));
    EXPECT_TRUE(fs::is_empty(root.file("/data/tree")));

    root.write("/data/file", "x");
    testing::internal::CaptureStderr();
    EXPECT_EQ(FileManager::removeDir(root.file("/data/file"), false), -1);
    // A missing directory returns 0, but a file is refused with -1 and left in place.
    EXPECT_EQ(FileManager::removeDir(root.file("/data/none"), false), 0);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("removeDir: dir(" + root.file("/data/file") + ") not dir type\n"),
              std::string::npos);
    EXPECT_NE(messages.find("removeDir: dir(" + root.file("/data/none") + ") not exist\n"),
              std::string::npos);
    EXPECT_TRUE(root.exists("/data/file"));
}

TEST(RvsdkFileManager, RemovingNeverFollowsSymbolicLinks) {
    testsupport::TempRoot root;
    root.write("/keep/precious.gcode", "x");
    root.write("/keep/inner/more.gcode", "x");
    root.write("/data/tree/a.gx", "x");
    // The links stand at three places: a directory link and a file link inside the tree, and a
    // directory link given as the path itself. In each case the link goes and its target under
    // /keep stays.
    fs::create_directory_symlink(root.file("/keep"), root.file("/data/tree/link"));
    fs::create_symlink(root.file("/keep/precious.gcode"), root.file("/data/tree/filelink.gcode"));
    fs::create_directory_symlink(root.file("/keep"), root.file("/data/toplink"));

    EXPECT_EQ(FileManager::remove(root.file("/data/tree")), 0);
    EXPECT_FALSE(root.exists("/data/tree"));
    EXPECT_EQ(FileManager::remove(root.file("/data/toplink")), 0);
    EXPECT_FALSE(fs::is_symlink(root.file("/data/toplink")));
    EXPECT_EQ(root.read("/keep/precious.gcode"), "x");
    EXPECT_EQ(root.read("/keep/inner/more.gcode"), "x");

    // A dangling link is removed too.
    fs::create_symlink(root.file("/nothing"), root.file("/data/dangling"));
    EXPECT_EQ(FileManager::remove(root.file("/data/dangling")), 0);
    // is_symlink() looks at the link itself; a check that follows links would report the path as
    // absent even if the link remained.
    EXPECT_FALSE(fs::is_symlink(root.file("/data/dangling")));
}

TEST(RvsdkFileManager, Rename) {
    testsupport::TempRoot root;
    root.write("/data/a.gx", "x");
    EXPECT_EQ(FileManager::rename(root.file("/data/a.gx"), root.file("/data/b.gx")), 0);
    EXPECT_EQ(root.read("/data/b.gx"), "x");
    testing::internal::CaptureStderr();
    EXPECT_EQ(FileManager::rename(root.file("/data/a.gx"), root.file("/data/c.gx")), -ENOENT);
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("rename old (" + root.file("/data/a.gx") + ") to new ("),
        std::string::npos);
}

TEST(RvsdkFileManager, CopyReportsProgressPerBlockAndReplacesALongerDestination) {
    testsupport::TempRoot root;
    const std::string data = bytes(40000);
    root.write("/media/cube.gcode", data);
    // The old destination is longer and starts with the same 40000 bytes, so the final comparison
    // fails if its old tail survives.
    root.write("/data/cube.gcode", bytes(100000));
    std::vector<std::pair<int, int>> progress;
    EXPECT_EQ(FileManager::copy(root.file("/media/cube.gcode"), root.file("/data/cube.gcode"),
                                [&](int copied, int total) { progress.emplace_back(copied, total); }),
              0);
    // Copying goes in blocks of 16384 bytes and reports the running total after each: two full
    // blocks, then the last 7232.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{16384, 40000}, {32768, 40000}, {40000, 40000}}));
    EXPECT_EQ(root.read("/data/cube.gcode"), data);

    // Without a progress callback, and for an empty file.
    root.write("/media/empty.gx", "");
    // An empty source still has to create its destination, although there is no block to write.
    EXPECT_EQ(FileManager::copy(root.file("/media/empty.gx"), root.file("/data/empty.gx"), nullptr), 0);
    EXPECT_TRUE(root.exists("/data/empty.gx"));
    EXPECT_EQ(root.read("/data/empty.gx"), "");
}

TEST(RvsdkFileManager, CopyOntoItselfLeavesTheFileWhole) {
    testsupport::TempRoot root;
    const std::string data = bytes(20000);
    root.write("/data/a.gx", data);
    fs::create_hard_link(root.file("/data/a.gx"), root.file("/data/hard.gx"));
    fs::create_symlink(root.file("/data/a.gx"), root.file("/data/soft.gx"));
    root.mkdirs("/data/sub");
    // The four paths lead to one file, and three differ in text from the source path, so comparing
    // strings is not enough. Opening the destination for truncation would empty the source before
    // it was read.
    for (const char* destination : {"/data/a.gx", "/data/sub/../a.gx", "/data/hard.gx", "/data/soft.gx"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(FileManager::copy(root.file("/data/a.gx"), root.file(destination), nullptr), -EINVAL)
            << destination;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("are the same file"), std::string::npos);
        EXPECT_EQ(root.read("/data/a.gx"), data) << destination;
    }
}

TEST(RvsdkFileManager, CopyOfAMissingSourceLeavesTheDestinationAlone) {
    testsupport::TempRoot root;
    root.write("/data/dest.gx", "before");
    testing::internal::CaptureStderr();
    // The source has to be opened before the destination is truncated, or a failed copy would
    // destroy the old contents.
    EXPECT_EQ(FileManager::copy(root.file("/media/none.gx"), root.file("/data/dest.gx"), nullptr), -ENOENT);
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("open file (" + root.file("/media/none.gx") + ") fail: "),
        std::string::npos);
    EXPECT_EQ(root.read("/data/dest.gx"), "before");

    root.write("/media/a.gx", "x");
    testing::internal::CaptureStderr();
    // Here the source can be opened but the destination's directory is missing, so the message
    // names the destination.
    EXPECT_EQ(FileManager::copy(root.file("/media/a.gx"), root.file("/nodir/a.gx"), nullptr), -ENOENT);
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("open file (" + root.file("/nodir/a.gx") + ") fail: "),
        std::string::npos);

    // A directory is not copied; nothing is created for it.
    root.mkdirs("/media/dir");
    testing::internal::CaptureStderr();
    EXPECT_EQ(FileManager::copy(root.file("/media/dir"), root.file("/data/dir"), nullptr), -EINVAL);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(root.exists("/data/dir"));
}

TEST(RvsdkFileManager, MembersActOnTheHeldName) {
    testsupport::TempRoot root;
    root.write("/data/a.gx", "abc");
    FileManager file(root.file("/data/a.gx"));
    EXPECT_EQ(file.fileName(), root.file("/data/a.gx"));
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.type(), 1);
    // copy() leaves the held name at a.gx, so the rename() that follows moves a.gx, and b.gx
    // remains as the copy.
    EXPECT_EQ(file.copy(root.file("/data/b.gx"), nullptr), 0);
    EXPECT_EQ(file.rename(root.file("/data/c.gx")), 0);
    EXPECT_EQ(root.read("/data/c.gx"), "abc");

    FileManager dir;
    dir.setFileName(root.file("/data"));
    std::vector<FileInfo> out;
    EXPECT_EQ(dir.entryList(out, false, true, false, "", {".gx"}), 0);
    EXPECT_EQ(sortedCopy(relativePaths(out, root.file("/data"))), (Names{"b.gx", "c.gx"}));
    FileManager(root.file("/data/b.gx")).remove();
    EXPECT_FALSE(root.exists("/data/b.gx"));
}

TEST(RvsdkFileManager, AsyncCopyRunsOnTheWorkerAndReports) {
    testsupport::TempRoot root;
    const std::string data = bytes(40000);
    root.write("/media/a.gx", data);
    std::string destination = root.file("/data/a.gx");
    root.mkdirs("/data");
    FileManager file(root.file("/media/a.gx"));
    std::promise<std::pair<int, bool>> done;
    std::atomic<int> progressCalls{0};
    const std::thread::id caller = std::this_thread::get_id();
    ASSERT_EQ(file.asyncCopy(
                  destination, [&](int, int) { ++progressCalls; },
                  [&](int result) {
                      // The callback runs on the worker, so its result goes back through the
                      // promise; comparing thread ids shows that it did not run on the caller.
                      done.set_value({result, std::this_thread::get_id() != caller});
                  }),
              0);
    destination = "changed afterwards";  // the worker has its own copy
    // The worker uses the name held when asyncCopy() was called, so changing it now must not
    // affect the running copy.
    file.setFileName("changed too");
    const auto [result, onWorker] = done.get_future().get();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(onWorker);
    EXPECT_EQ(progressCalls, 3);
    EXPECT_EQ(root.read("/data/a.gx"), data);
}

TEST(RvsdkFileManager, SecondAsyncCallWhileTheFirstRunsIsRefused) {
    testsupport::TempRoot root;
    root.write("/media/a.gx", bytes(40000));
    FileManager file(root.file("/media/a.gx"));
    Gate inProgress;
    Gate release;
    std::promise<int> copyDone;
    ASSERT_EQ(file.asyncCopy(
                  root.file("/media/b.gx"),
                  [&](int, int) {
                      // The first progress call proves that the copy is under way, then blocks it
                      // until the refused calls have been made.
                      inProgress.open();
                      release.wait();
                  },
                  [&](int result) { copyDone.set_value(result); }),
              0);
    inProgress.wait();

    bool listed = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(file.asyncEntryList([&](int, const std::vector<FileInfo>&) { listed = true; }, false, false,
                                  false, "", {}),
              -16);
    EXPECT_EQ(file.asyncCopy(root.file("/media/c.gx"), nullptr, nullptr), -16);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("FileManager: async thread is already running\n"),
              std::string::npos);

    // Must come before the wait for copyDone, which would otherwise never end. The later progress
    // calls pass the open gate.
    release.open();
    EXPECT_EQ(copyDone.get_future().get(), 0);
    EXPECT_FALSE(listed);
    EXPECT_FALSE(root.exists("/media/c.gx"));
}

TEST(RvsdkFileManager, SecondAsyncCallAfterTheFirstEndedRuns) {
    testsupport::TempRoot root;
    root.write("/data/a.gx", "x");
    root.write("/data/b.gx", "y");
    FileManager dir(root.file("/data"));
    for (int round = 0; round < 3; ++round) {
        std::promise<std::pair<int, size_t>> listed;
        ASSERT_EQ(dir.asyncEntryList(
                      [&](int result, const std::vector<FileInfo>& list) {
                          listed.set_value({result, list.size()});
                      },
                      false, true, true, "", {".gx"}),
                  0)
            << "round " << round;
        // The future becomes ready inside the callback, so the next round may start before that
        // callback has returned, and must still be accepted.
        EXPECT_EQ(listed.get_future().get(), (std::pair<int, size_t>{0, 2}));
    }
    std::promise<int> copied;
    dir.setFileName(root.file("/data/a.gx"));
    ASSERT_EQ(dir.asyncCopy(root.file("/data/c.gx"), nullptr, [&](int result) { copied.set_value(result); }),
              0);
    EXPECT_EQ(copied.get_future().get(), 0);
    EXPECT_EQ(root.read("/data/c.gx"), "x");
}

TEST(RvsdkFileManager, ACallbackMayStartTheNextWorker) {
    testsupport::TempRoot root;
    root.write("/data/a.gx", "x");
    FileManager dir(root.file("/data"));
    std::promise<int> chained;
    std::promise<int> second;
    ASSERT_EQ(dir.asyncEntryList(
                  [&](int, const std::vector<FileInfo>&) {
                      // This call runs on the worker thread itself, so it cannot wait for that
                      // thread to end before starting the next one. Its return value goes through
                      // chained to be checked in the test body.
                      chained.set_value(dir.asyncEntryList(
                          [&](int result, const std::vector<FileInfo>&) { second.set_value(result); }, false,
                          false, false, "", {}));
                  },
                  false, false, false, "", {}),
              0);
    ASSERT_EQ(chained.get_future().get(), 0);
    EXPECT_EQ(second.get_future().get(), 0);
}

TEST(RvsdkFileManager, DestructionWaitsForTheWorker) {
    testsupport::TempRoot root;
    // 50000 bytes make four blocks, and at 5 ms a block the copy takes at least 20 ms, so the
    // object is normally destroyed while the copy runs.
    root.write("/media/a.gx", bytes(50000));
    // Declared outside the inner block, so the callback can still write to it while the destructor
    // of file waits.
    std::atomic<bool> finished{false};
    {
        FileManager file(root.file("/media/a.gx"));
        ASSERT_EQ(file.asyncCopy(
                      root.file("/media/b.gx"),
                      [](int, int) { std::this_thread::sleep_for(std::chrono::milliseconds(5)); },
                      [&](int) { finished = true; }),
                  0);
    }
    EXPECT_TRUE(finished);
}
