// Copies between the USB disk and internal storage on real files in a temporary root: the copier
// itself (sizes at the block edges, what a stop and a failure leave, the room a copy needs in 64
// bits, a file system that fills up, a process that can start no thread), the browser's selection
// copy and the file page's Copy File, by tapping their widgets.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <thread>

#include "Dialog/OneButtonDialog.h"
#include "Dialog/ProgressDialog.h"
#include "UI/core/FileCopy.h"
#include "UI/print/BuildFileManage.h"
#include "UI/print/CopyWorker.h"
#include "UI/print/ShowTFCard.h"
#include "UI/shell/MainWindow.h"
#include "tests/UI/print/PrintRoadRig.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/SystemCallFilters.h"
#include "tests/support/TempRoot.h"
#include "tests/support/Touch.h"

namespace {

using printroad::Rig;
using std::chrono::seconds;
using testing::ElementsAre;

// Bytes that differ from block to block, so a block out of place shows.
std::string bytes(size_t n, int seed = 1) {
    std::string b(n, '\0');
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<char>((i * 131 + static_cast<size_t>(seed) * 7 + i / 4096) % 251);
    return b;
}

class Copier : public testing::Test {
protected:
    Copier() {
        root.mkdirs("/data");
        root.mkdirs("/media");
    }
    std::string path(const std::string& fixed) const { return root.file(fixed); }
    FileCopy::Item item(const std::string& name) const {
        return {path("/media/" + name), path("/data/" + name)};
    }

    testsupport::TempRoot root;
    FileCopy copy;
};

TEST_F(Copier, EverySizeAtTheBlockEdgesCopiesAndVerifies) {
    const size_t sizes[] = {0, 1, 4095, 4096, 4097, 8192, 300000};
    std::vector<FileCopy::Item> items;
    for (size_t size : sizes) {
        const std::string name = "f" + std::to_string(size) + ".gcode";
        root.write("/media/" + name, bytes(size, static_cast<int>(size)));
        items.push_back(item(name));
    }
    // An older, longer file of a name is replaced whole.
    root.write("/data/f4096.gcode", bytes(1 << 20));
    std::vector<std::string> stamped;
    EXPECT_EQ(copy.copyAll(items, 1, [&](const std::string& dst) { stamped.push_back(dst); }),
              FileCopy::Copied);
    EXPECT_EQ(copy.copiedFiles(), 7);
    for (const FileCopy::Item& i : items)
        EXPECT_EQ(testsupport::readFile(i.dst), testsupport::readFile(i.src)) << i.dst;
    ASSERT_EQ(stamped.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(stamped[i], items[i].dst);
    const FileCopy::Progress done = copy.progress();
    EXPECT_EQ(done.file, 7);
    EXPECT_EQ(done.files, 7);
    EXPECT_EQ(done.size, 300000);
}

// A stop keeps the files copied before it and removes the one under way; neither counts as done.
TEST_F(Copier, AStopKeepsTheEarlierFilesAndRemovesTheOneUnderWay) {
    root.write("/media/big.gcode", std::string(64u << 20, 'x'));
    for (FileCopy::Result reason : {FileCopy::Cancelled, FileCopy::DiskGone}) {
        SCOPED_TRACE(reason);
        FileCopy copy;
        root.write("/media/a.gcode", bytes(5000));
        root.write("/media/c.gcode", bytes(5000));
        const std::vector<FileCopy::Item> items{item("a.gcode"), item("big.gcode"), item("c.gcode")};
        std::atomic<bool> stop{false};
        std::thread stopper([&] {
            while (!stop) {
                const FileCopy::Progress now = copy.progress();
                if (now.file == 2 && now.done > 0) break;
                std::this_thread::yield();
            }
            reason == FileCopy::Cancelled ? copy.cancel() : copy.diskGone();
        });
        int stamps = 0;
        const int result = copy.copyAll(items, 1, [&](const std::string&) { ++stamps; });
        stop = true;
        stopper.join();
        EXPECT_EQ(result, reason);
        EXPECT_EQ(copy.copiedFiles(), 1);
        EXPECT_EQ(stamps, 1);
        EXPECT_TRUE(root.exists("/data/a.gcode"));
        EXPECT_FALSE(root.exists("/data/big.gcode"));
        EXPECT_FALSE(root.exists("/data/c.gcode"));
        ::unlink(path("/data/a.gcode").c_str());
    }
}

TEST_F(Copier, AFailureLeavesNoPartialCopyAndKeepsTheOlderFileAndTheEarlierCopies) {
    root.write("/media/a.gcode", bytes(9000));
    root.mkdirs("/media/folder.gcode");
    root.write("/data/folder.gcode", "an older file of the name");
    EXPECT_EQ(copy.copyAll({item("a.gcode"), item("folder.gcode")}, 1), FileCopy::SourceUnreadable);
    EXPECT_EQ(copy.copiedFiles(), 1);
    EXPECT_TRUE(root.exists("/data/a.gcode"));
    EXPECT_EQ(testsupport::readFile(path("/data/folder.gcode")), "an older file of the name");
    EXPECT_FALSE(root.exists("/data/.folder.gcode.copy"));
    EXPECT_EQ(copy.copyAll({item("missing.gcode")}, 1), FileCopy::CannotOpen);
}

// Sizes in 64 bits: sparse files of several gigabytes cost the test no room.
TEST_F(Copier, TheRoomNeededCountsWhatIsCopiedInSixtyFourBits) {
    const auto sized = [&](const std::string& fixed, off_t size) {
        root.write(fixed, "");
        ASSERT_EQ(::truncate(path(fixed).c_str(), size), 0);
    };
    constexpr std::int64_t kGiB = std::int64_t(1) << 30;
    sized("/media/huge.gcode", 3 * kGiB);
    sized("/media/small.gcode", 1024);
    sized("/data/small.gcode", 4096);  // replaced once its copy lies beside it
    sized("/media/sub/huge.gcode", 2 * kGiB + 1);
    EXPECT_EQ(FileCopy::spaceNeeded({item("huge.gcode"), item("small.gcode")}), 3 * kGiB + 1024);
    EXPECT_EQ(FileCopy::spaceNeeded({item("small.gcode"), item("huge.gcode")}), 3 * kGiB - 3072);
    // Two files of one name: the second lies beside the first, then replaces it.
    EXPECT_EQ(FileCopy::spaceNeeded(
                  {item("huge.gcode"), {path("/media/sub/huge.gcode"), path("/data/huge.gcode")}}),
              5 * kGiB + 1);
    EXPECT_EQ(FileCopy::spaceNeeded(
                  {{path("/media/sub/huge.gcode"), path("/data/huge.gcode")}, item("huge.gcode")}),
              5 * kGiB + 1);
    EXPECT_EQ(FileCopy::spaceNeeded({item("missing.gcode")}), 0);
    EXPECT_EQ(FileCopy::spaceNeeded({item("small.gcode")}), 1024);
}

// A file system that fills up during the copy: the write fails, the partial copy goes. A small
// file system of the test's own, in a mount namespace of its own process's.
class FullFileSystem : public shelltest::OwnProcessTest {};

TEST_F(FullFileSystem, EndsTheCopyInAWriteFailureAndLeavesNoPartialCopy) {
    if (ranElsewhere()) return;
    testsupport::TempRoot root;
    root.mkdirs("/data");
    const auto path = [&](const std::string& fixed) { return root.file(fixed); };
    const auto item = [&](const std::string& name) {
        return FileCopy::Item{path("/media/" + name), path("/data/" + name)};
    };
    FileCopy copy;
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", path("/data").c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no mount namespace here: " << std::strerror(errno);
    root.write("/media/a.gcode", bytes(20000));
    root.write("/media/big.gcode", bytes(1 << 20));
    EXPECT_EQ(copy.copyAll({item("a.gcode"), item("big.gcode")}, 1), FileCopy::WriteFailed);
    EXPECT_TRUE(root.exists("/data/a.gcode"));
    EXPECT_FALSE(root.exists("/data/big.gcode"));
    ::umount2(path("/data").c_str(), MNT_DETACH);
}

int openDescriptors() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                          std::filesystem::directory_iterator()));
}

// With no thread to be had, the digests are made and the copies flushed on the copy's own thread:
// every copy is still checked, and no descriptor stays open.
class WithoutThreads : public shelltest::OwnProcessTest {};

TEST_F(WithoutThreads, ACopyIsStillCheckedAndLeavesNoDescriptorOpen) {
    if (ranElsewhere()) return;
    testsupport::TempRoot root;
    root.mkdirs("/data");
    root.write("/media/a.gcode", bytes(300000));
    root.write("/media/b.gcode", bytes(5000, 2));
    const auto item = [&](const std::string& name) {
        return FileCopy::Item{root.file("/media/" + name), root.file("/data/" + name)};
    };
    if (!testsupport::forbidNewThreads())
        GTEST_SKIP() << "no system call filter here: " << std::strerror(errno);
    EXPECT_THROW(
        {
            std::thread thread([] {});
            thread.join();
        },
        std::system_error);
    const int before = openDescriptors();
    FileCopy copy;
    EXPECT_EQ(copy.copyAll({item("a.gcode"), item("b.gcode")}, 1), FileCopy::Copied);
    EXPECT_EQ(copy.copiedFiles(), 2);
    for (const char* name : {"a.gcode", "b.gcode"})
        EXPECT_EQ(testsupport::readFile(item(name).dst), testsupport::readFile(item(name).src)) << name;
    EXPECT_EQ(openDescriptors(), before);
}

// --- The pages ---------------------------------------------------------------------------------

const char* const kTiles[] = {"toolButton_2", "toolButton_3", "toolButton_4", "toolButton_5"};

class CopyPages : public shelltest::OwnProcessTest {
protected:
    CopyPages() {
        if (ranElsewhere()) return;
        rig.startWindow();
        rig.window->usbMounted = true;
        // The start-up's probe notice out of the way: the copies' notices are looked at.
        shelltest::passStartupProbeCheck(*rig.board);
    }
    ~CopyPages() override {
        CopyWorker::setFreeSpace(nullptr);
        delete ShowTFCard::instShowTFCard;
        delete BuildFileManage::instBuildFileManage;
    }

    // A file with its modification time, seconds after a fixed day: newer files list first.
    void file(const std::string& fixed, const std::string& contents, int age) {
        rig.root.write(fixed, contents);
        const timespec when{1700000000 + age, 0};
        const timespec times[2] = {when, when};
        ::utimensat(AT_FDCWD, rig.root.file(fixed).c_str(), times, 0);
    }
    ShowTFCard* browser(ShowFilesFromWhere where) {
        auto* page = new ShowTFCard(where);
        page->show();
        return page;
    }
    static QToolButton* button(QWidget* page, const char* name) {
        return page->findChild<QToolButton*>(name);
    }
    // Ticks the tiles in this order: a long press on the first when select mode is still off (it
    // switches it on), taps on the others.
    static void tick(ShowTFCard* page, std::initializer_list<int> tiles) {
        for (int tile : tiles) {
            QToolButton* b = button(page, kTiles[tile]);
            if (!inSelectMode(page))
                testsupport::touch::tap(b, std::chrono::milliseconds(650));  // a long press
            else
                testsupport::touch::tap(b);
        }
    }
    // The selection copy, to its end.
    static void copySelection(ShowTFCard* page) {
        closeNotice();
        ASSERT_FALSE(button(page, "copyBtn")->isHidden());
        testsupport::touch::tap(button(page, "copyBtn"));
        ASSERT_TRUE(Rig::waitFor([page] { return !page->isCopying; }, seconds(60)));
    }
    // A notice over the page goes first, as a user closes it.
    static void closeNotice() {
        OneButtonDialog* n = OneButtonDialog::instOneButtonDialog;
        if (!n || !n->isVisible()) return;
        shelltest::waitUntilGuardFree();
        testsupport::touch::tap(button(n, "ok"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString notice() {
        OneButtonDialog* n = OneButtonDialog::instOneButtonDialog;
        return n && n->isVisible() ? n->findChild<QLabel*>("label")->text() : QString();
    }
    static QString noticeButton() {
        return OneButtonDialog::instOneButtonDialog
                   ? button(OneButtonDialog::instOneButtonDialog, "ok")->text()
                   : QString();
    }
    static bool inSelectMode(ShowTFCard* page) {
        return !button(page, "delectBtn")->isHidden() || !page->selectFileList.isEmpty();
    }
    time_t modified(const std::string& fixed) {
        struct stat st {};
        return ::stat(rig.root.file(fixed).c_str(), &st) == 0 ? st.st_mtime : 0;
    }
    std::string same(const std::string& a, const std::string& b) {
        return rig.root.read(a) == rig.root.read(b) ? "same" : "different";
    }

    Rig rig;
};

// From the USB disk: into internal storage's root (folders not kept), each copy checked and
// stamped one second newer than the one before, so that it lists first.
TEST_F(CopyPages, ASelectionCopiesIntoInternalStorageStampedNewestLast) {
    file("/media/empty.gcode", "", 30);
    file("/media/block.gcode", bytes(8192), 20);
    file("/media/part.gcode", bytes(5000), 10);
    rig.root.mkdirs("/data");
    ShowTFCard* page = browser(FromUpan);
    tick(page, {1, 0, 2});  // block, empty, part
    copySelection(page);
    EXPECT_EQ(notice(), "Copy Complete");
    EXPECT_EQ(noticeButton(), "Ok");
    EXPECT_FALSE(inSelectMode(page));
    EXPECT_EQ(ProgressDialog::instProgressDialog, nullptr);
    for (const char* name : {"empty.gcode", "block.gcode", "part.gcode"})
        EXPECT_EQ(same(std::string("/media/") + name, std::string("/data/") + name), "same") << name;
    EXPECT_LT(modified("/data/block.gcode"), modified("/data/empty.gcode"));
    EXPECT_LT(modified("/data/empty.gcode"), modified("/data/part.gcode"));
}

// Onto the USB disk the file system's own times stay.
TEST_F(CopyPages, ASelectionCopiesOntoTheUsbDiskUnstamped) {
    file("/data/part.gcode", bytes(5000), 10);
    rig.root.mkdirs("/media");
    const time_t before = ::time(nullptr);
    ShowTFCard* page = browser(FromMemory);
    tick(page, {0});
    copySelection(page);
    EXPECT_EQ(notice(), "Copy Complete");
    EXPECT_EQ(same("/data/part.gcode", "/media/part.gcode"), "same");
    EXPECT_GE(modified("/media/part.gcode"), before);
}

TEST_F(CopyPages, WithoutADiskTheCopyIsRefusedOrFails) {
    file("/data/part.gcode", bytes(5000), 10);
    file("/media/usb.gcode", bytes(5000), 10);
    ShowTFCard* internal = browser(FromMemory);
    tick(internal, {0});
    rig.window->usbMounted = false;
    testsupport::touch::tap(button(internal, "copyBtn"));
    EXPECT_EQ(notice(), "Please insert USB Disk !");
    EXPECT_TRUE(inSelectMode(internal)) << "the ticks stay";
    EXPECT_FALSE(rig.root.exists("/media/part.gcode"));
    delete internal;
    delete OneButtonDialog::instOneButtonDialog;

    rig.window->usbMounted = true;
    ShowTFCard* usb = browser(FromUpan);
    tick(usb, {0});
    rig.window->usbMounted = false;
    copySelection(usb);
    EXPECT_EQ(notice(), "Copy Failed(0)");
    EXPECT_FALSE(inSelectMode(usb));
    EXPECT_FALSE(rig.root.exists("/data/usb.gcode"));
}

// The whole selection must fit: with one byte too few nothing is copied.
TEST_F(CopyPages, ASelectionThatDoesNotFitIsRefusedWhole) {
    file("/media/a.gcode", bytes(3000), 20);
    file("/media/b.gcode", bytes(2000), 10);
    rig.root.mkdirs("/data");
    long long room = 4999;
    QString asked;
    CopyWorker::setFreeSpace([&](const QString& folder) {
        asked = folder;
        return room;
    });
    ShowTFCard* page = browser(FromUpan);
    tick(page, {0, 1});
    testsupport::touch::tap(button(page, "copyBtn"));
    EXPECT_EQ(asked, ShowTFCard::rootOf(FromMemory));
    EXPECT_EQ(notice(), "Storage space is not enough");
    EXPECT_TRUE(inSelectMode(page));
    EXPECT_FALSE(page->isCopying);
    EXPECT_FALSE(rig.root.exists("/data/a.gcode"));
    room = 5000;
    copySelection(page);
    EXPECT_EQ(notice(), "Copy Complete");
    EXPECT_TRUE(rig.root.exists("/data/b.gcode"));
}

// Cancel during the third of five files: the first two stay, the third goes, no notice.
TEST_F(CopyPages, ACancelMidSelectionKeepsTheEarlierFiles) {
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "/media/f" + std::to_string(i) + ".gcode";
        file(name, i == 3 ? std::string(256u << 20, 'x') : bytes(3000, i), 10 - i);
    }
    rig.root.mkdirs("/data");
    ShowTFCard* page = browser(FromUpan);
    tick(page, {0, 1, 2});
    testsupport::touch::tap(button(page, "down"));
    tick(page, {0});
    testsupport::touch::tap(button(page, "up"));
    tick(page, {3});
    ASSERT_EQ(page->selectFileList.size(), 5);
    shelltest::waitUntilGuardFree();
    testsupport::touch::tap(button(page, "copyBtn"));
    ASSERT_TRUE(Rig::waitFor(
        [] {
            ProgressDialog* d = ProgressDialog::instProgressDialog;
            return d && d->findChild<QLabel*>("label")->text() == "Copy File...(3/5)";
        },
        seconds(20)));
    testsupport::touch::tap(button(ProgressDialog::instProgressDialog, "ok"));
    ASSERT_TRUE(Rig::waitFor([page] { return !page->isCopying; }, seconds(5)));
    EXPECT_TRUE(rig.root.exists("/data/f1.gcode"));
    EXPECT_TRUE(rig.root.exists("/data/f2.gcode"));
    EXPECT_FALSE(rig.root.exists("/data/f3.gcode"));
    EXPECT_FALSE(rig.root.exists("/data/f4.gcode"));
    EXPECT_FALSE(rig.root.exists("/data/f5.gcode"));
    EXPECT_EQ(notice(), "");
    EXPECT_FALSE(inSelectMode(page));
}

TEST_F(CopyPages, AFileThatCannotBeReadEndsTheSelectionAsCopyFailed3) {
    file("/media/a.gcode", bytes(3000), 10);
    rig.root.mkdirs("/media/folder.gcode");
    rig.root.mkdirs("/data");
    ShowTFCard* page = browser(FromUpan);
    tick(page, {1});  // a.gcode, after the folder
    // A folder cannot be ticked; one named like a print file stands for a file that cannot be read.
    page->selectFileList.append(QString::fromStdString(rig.root.file("/media/folder.gcode")));
    ASSERT_EQ(page->selectFileList.size(), 2);
    copySelection(page);
    EXPECT_EQ(notice(), "Copy Failed(3)");
    EXPECT_TRUE(rig.root.exists("/data/a.gcode"));
    EXPECT_FALSE(rig.root.exists("/data/folder.gcode"));
}

// The disk pulled during the copy: the copy ends at once as Copy Failed(0), without its partial
// file, and the USB page stays for the notice.
TEST_F(CopyPages, ADiskPulledDuringTheSelectionEndsItAsCopyFailed0) {
    file("/media/big.gcode", std::string(256u << 20, 'x'), 10);
    rig.root.mkdirs("/data");
    ShowTFCard* page = browser(FromUpan);
    tick(page, {0});
    testsupport::touch::tap(button(page, "copyBtn"));
    ASSERT_TRUE(page->isCopying);
    std::thread([&] { rig.window->usbDown(); }).join();
    ASSERT_TRUE(Rig::waitFor([page] { return !page->isCopying; }, seconds(10)));
    EXPECT_EQ(notice(), "Copy Failed(0)");
    EXPECT_FALSE(rig.root.exists("/data/big.gcode"));
    QTest::qWait(400);
    EXPECT_EQ(ShowTFCard::instShowTFCard, page);
}

// The file page's Copy File, both ways: checked, and stamped only into internal storage.
TEST_F(CopyPages, CopyFileCopiesToTheOtherStorage) {
    file("/data/inside.gcode", bytes(10240), 10);
    file("/media/outside.gcode", bytes(10240, 2), 10);
    const time_t before = ::time(nullptr);
    for (const char* from : {"/data/inside.gcode", "/media/outside.gcode"}) {
        SCOPED_TRACE(from);
        auto* page = new BuildFileManage(QString::fromStdString(rig.root.file(from)));
        page->show();
        shelltest::waitUntilGuardFree();
        testsupport::touch::tap(button(page, "copyFile"));
        ASSERT_TRUE(Rig::waitFor([] { return !notice().isEmpty(); }, seconds(20)));
        EXPECT_EQ(notice(), "Copy completed");
        EXPECT_EQ(ProgressDialog::instProgressDialog, nullptr);
        delete page;
        delete OneButtonDialog::instOneButtonDialog;
    }
    EXPECT_EQ(same("/data/inside.gcode", "/media/inside.gcode"), "same");
    EXPECT_EQ(same("/media/outside.gcode", "/data/outside.gcode"), "same");
    EXPECT_GE(modified("/media/inside.gcode"), before);
    EXPECT_LT(modified("/data/outside.gcode"), before) << "the configuration's file time, not now";
}

// A copy that fails says so and leaves neither dialog nor file; a cancelled one says nothing.
TEST_F(CopyPages, CopyFileFailuresSayPleaseRetryAndACancelNothing) {
    rig.root.mkdirs("/media/folder.gcode");
    auto* page = new BuildFileManage(QString::fromStdString(rig.root.file("/media/folder.gcode")));
    page->show();
    shelltest::waitUntilGuardFree();
    testsupport::touch::tap(button(page, "copyFile"));
    ASSERT_TRUE(Rig::waitFor([] { return !notice().isEmpty(); }, seconds(20)));
    EXPECT_EQ(notice(), "Please retry");
    EXPECT_EQ(ProgressDialog::instProgressDialog, nullptr);
    EXPECT_FALSE(rig.root.exists("/data/folder.gcode"));
    delete page;
    delete OneButtonDialog::instOneButtonDialog;

    file("/media/big.gcode", std::string(256u << 20, 'x'), 10);
    page = new BuildFileManage(QString::fromStdString(rig.root.file("/media/big.gcode")));
    page->show();
    shelltest::waitUntilGuardFree();
    testsupport::touch::tap(button(page, "copyFile"));
    ASSERT_NE(ProgressDialog::instProgressDialog, nullptr);
    shelltest::waitUntilGuardFree();
    testsupport::touch::tap(button(ProgressDialog::instProgressDialog, "ok"));
    ASSERT_TRUE(Rig::waitFor([] { return ProgressDialog::instProgressDialog == nullptr; }, seconds(5)));
    QTest::qWait(300);
    EXPECT_EQ(notice(), "");
    EXPECT_FALSE(rig.root.exists("/data/big.gcode"));

    // No disk, no room.
    rig.window->usbMounted = false;
    shelltest::waitUntilGuardFree();
    testsupport::touch::tap(button(page, "copyFile"));
    EXPECT_EQ(notice(), "Please insert USB Disk !");
    rig.window->usbMounted = true;
    CopyWorker::setFreeSpace([](const QString&) { return 1000LL; });
    closeNotice();
    shelltest::waitUntilGuardFree();
    testsupport::touch::tap(button(page, "copyFile"));
    EXPECT_EQ(notice(), "Storage space is not enough");
    EXPECT_FALSE(rig.root.exists("/data/big.gcode"));
}

}  // namespace
