// A copy killed at any point (a power cut) leaves the older file of its name whole, or the whole
// copy, and never a torn or missing file under that name; what it left half-way is removed at the
// next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "UI/core/FileCopy.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempRoot.h"

namespace {

constexpr off_t kSourceSize = 256 << 20;

off_t sizeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

class CopyPowerCut : public testing::Test {
protected:
    CopyPowerCut() {
        root.mkdirs("/data");
        // Sparse, so that the test costs no room; the copy writes it out in full.
        root.write("/media/big.gcode", "G28\n");
        ::truncate(root.file("/media/big.gcode").c_str(), kSourceSize);
    }
    std::string src() const { return root.file("/media/big.gcode"); }
    std::string dst() const { return root.file("/data/big.gcode"); }
    std::string temporary() const { return FileCopy::temporaryPath(dst()); }

    // Starts the copy in a child and kills it once the copy under way holds at least cutAt bytes.
    void copyKilledAt(off_t cutAt) {
        const testsupport::ChildProcess child =
            testsupport::startChild({COPY_CHILD_PATH, src(), dst()}, 3, true);
        ::close(child.told);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (;;) {
            const off_t written =
                std::max(sizeOf(temporary()), sizeOf(dst()) == kOldSize ? 0 : sizeOf(dst()));
            if (written >= cutAt || std::chrono::steady_clock::now() > until) break;
            int status = 0;
            if (::waitpid(child.pid, &status, WNOHANG) == child.pid) return;  // done before the cut
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ::kill(child.pid, SIGKILL);
        ::waitpid(child.pid, nullptr, 0);
    }

    static constexpr off_t kOldSize = 5;
    testsupport::TempRoot root;
};

TEST_F(CopyPowerCut, TheOlderFileStaysWholeUntilTheCopyHasArrivedAndLeftoversGoAtTheNextStart) {
    for (off_t cutAt : {off_t(1) << 20, off_t(64) << 20, off_t(200) << 20, kSourceSize}) {
        SCOPED_TRACE(cutAt);
        root.write("/data/big.gcode", "older");
        copyKilledAt(cutAt);
        const off_t left = sizeOf(dst());
        EXPECT_TRUE(left == kOldSize || left == kSourceSize) << left;
        if (left == kOldSize) {
            EXPECT_EQ(testsupport::readFile(dst()), "older");
        }
        FileCopy::removeLeftovers(root.file("/data"));
        EXPECT_EQ(sizeOf(temporary()), -1);
    }
    // Nothing but the copies' own leftovers is removed.
    root.write("/data/.hidden.gcode", "kept");
    root.write("/data/other.copy", "kept");
    root.write("/data/.older.gx.copy", "left by a cut");
    FileCopy::removeLeftovers(root.file("/data"));
    EXPECT_TRUE(root.exists("/data/.hidden.gcode"));
    EXPECT_TRUE(root.exists("/data/other.copy"));
    EXPECT_FALSE(root.exists("/data/.older.gx.copy"));
    EXPECT_TRUE(root.exists("/data/big.gcode"));
}

}  // namespace
