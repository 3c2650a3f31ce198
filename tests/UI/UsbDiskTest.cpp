// The USB disk: the start-up search through fake disk tools, and the main window's handling of
// hot-plug events (delivered from a thread of their own, as the monitor does) with a recording
// mounter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <thread>

#include "Dialog/OneButtonDialog.h"
#include "UI/MainWindow.h"
#include "UI/UsbDisk.h"
#include "serial/SerialObject.h"
#include "tests/UI/ShellTestSupport.h"
#include "tests/support/FakeTools.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

namespace {

using testing::ElementsAre;

// The heading names /dev/sda directly before a colon, while the partition row has /dev/sda1
// followed by blanks. Only the second form counts as a disk to mount, so this text yields
// /dev/sda1.
const char* const kListing =
    "Disk /dev/sda: 7.5 GiB, 8053063680 bytes, 15728640 sectors\n"
    "Device     Boot Start      End  Sectors  Size Id Type\n"
    "/dev/sda1  *     2048 15728639 15726592  7.5G  c W95 FAT32 (LBA)\n";
const char* const kMountedDf =
    "Filesystem     1K-blocks  Used Available Use% Mounted on\n"
    "/dev/sda1        7861248  1024   7860224   1% /media\n";

// The table pins the match: an sd name with no digit or one digit, directly followed by a space or
// a tab. /dev/sdc12 has a second digit where the blank should be, so the search goes on to
// /dev/sdd3. The mmcblk names never match, and a listing without a match gives an empty string.
TEST(UsbDiskListing, TheFirstDiskOrPartitionFollowedByABlankCounts) {
    struct Case {
        const char* listing;
        const char* disk;
    } cases[] = {
        {kListing, "/dev/sda1"},
        {"Disk /dev/sda: 7.5 GiB\n", ""},
        {"Disk /dev/sdb: 2 GiB\n/dev/sdb\t2048 4096 c\n", "/dev/sdb"},
        {"Disk /dev/mmcblk0: 8 GiB\n/dev/mmcblk0p1 2048 4096 83 Linux\n", ""},
        {"/dev/sdc12 2048 4096 c W95\n/dev/sdd3 1 2 c\n", "/dev/sdd3"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(usbdisk::firstDiskInListing(c.listing), c.disk) << c.listing;
}

// A df table that shows only the root file system means the folder has no disk of its own. Empty
// output counts as not mounted as well.
TEST(UsbDiskListing, DfMustNameADeviceOnTheMediaFolder) {
    EXPECT_TRUE(usbdisk::dfShowsMediaMounted(kMountedDf));
    EXPECT_FALSE(
        usbdisk::dfShowsMediaMounted("Filesystem 1K-blocks Used Available Use% Mounted on\n"
                                     "/dev/vda1 81000000 1000 80000000 1% /\n"));
    EXPECT_FALSE(usbdisk::dfShowsMediaMounted(""));
}

// Puts scripted tools under a temporary root, so a test chooses what fdisk and df print and can
// read back the arguments each tool got. A fresh root for each test keeps the recorded calls
// apart.
class UsbStartupSearch : public testing::Test {
protected:
    void install(const char* fdisk, const char* df) {
        testsupport::installFakeTool(root, {"fdisk", fdisk});
        testsupport::installFakeTool(root, {"mount", ""});
        testsupport::installFakeTool(root, {"df", df});
    }
    testsupport::TempRoot root;
};

// ElementsAre with one string demands exactly one call of each tool. The device and the folder
// both carry the temporary root in front, which keeps the search away from the real /dev and
// /media.
TEST_F(UsbStartupSearch, MountsTheListedPartitionOnTheMediaFolderWithoutAShell) {
    install(kListing, kMountedDf);
    EXPECT_TRUE(usbdisk::searchAndMount());
    EXPECT_THAT(testsupport::fakeToolCalls(root, "fdisk"), ElementsAre("-l"));
    EXPECT_THAT(testsupport::fakeToolCalls(root, "mount"),
                ElementsAre("-t vfat -o codepage=936,iocharset=utf8 " + root.file("/dev/sda1") + " " +
                            root.file("/media")));
    EXPECT_THAT(testsupport::fakeToolCalls(root, "df"), ElementsAre(root.file("/media")));
}

// The mount tool is the same one as in the successful case and only the df text differs, so the
// false result has to come from reading df after the mount.
TEST_F(UsbStartupSearch, AFailedMountIsFoundByDf) {
    install(kListing, "Filesystem 1K-blocks Used Available Use% Mounted on\n/dev/vda1 8 1 7 1% /\n");
    EXPECT_FALSE(usbdisk::searchAndMount());
}

// Here df would report a mounted disk, so false can only mean that the search stopped at the
// listing. The empty call lists confirm that neither later tool was run.
TEST_F(UsbStartupSearch, AListingWithOnlyTheDisksHeadingMountsNothing) {
    install("Disk /dev/sda: 7.5 GiB, 8053063680 bytes\n", kMountedDf);
    EXPECT_FALSE(usbdisk::searchAndMount());
    EXPECT_TRUE(testsupport::fakeToolCalls(root, "mount").empty());
    EXPECT_TRUE(testsupport::fakeToolCalls(root, "df").empty());
}

// What a page in the GUI thread sees of the USB signals.
struct UsbWatcher {
    // The slots read the flag when they run, not when the signal is sent, so each entry shows what
    // a page would find if it looked at usbMounted in its own slot.
    explicit UsbWatcher(MainWindow* window) {
        QObject::connect(window, &MainWindow::sig_usbMount, &context, [this, window] {
            seen.push_back(window->usbMounted ? "mount, flag on" : "mount, flag off");
        });
        QObject::connect(window, &MainWindow::sig_usbUnmount, &context, [this, window] {
            seen.push_back(window->usbMounted ? "unmount, flag on" : "unmount, flag off");
        });
    }
    // As the receiver, it makes the slots run in the thread that created the watcher, even for
    // signals sent from the event thread. Its destruction also cuts the connections, so the window
    // may outlive the watcher.
    QObject context;
    std::vector<std::string> seen;
};

class UsbHotPlug : public shelltest::OwnProcessTest {
protected:
    UsbHotPlug() {
        // Leaves the window and the board null, a state the destructor has to cope with.
        if (ranElsewhere()) return;
        shelltest::app();
        shelltest::prepareRoot(root);
        board = std::make_unique<testsupport::Simulator>(root);
        SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131);
        // The lambdas hold this and read mountResult at each call, so a test may set it after the
        // window exists. The unmount always answers with an error, which shows that a removal
        // clears the flag regardless of that result.
        rvsdk::HotPlug::setMounter({[this](const std::string& source, const std::string& target,
                                           const std::string&, const std::string&) {
                                        mounts.push_back(source + " on " + target);
                                        return mountResult;
                                    },
                                    [this](const std::string& target) {
                                        mounts.push_back("unmount " + target);
                                        return -EINVAL;
                                    }});
        window = std::make_unique<MainWindow>();
        shelltest::passStartupProbeCheck(*board);
    }
    // The window goes first, while the mounter it may call is still in place. The mounter is then
    // replaced because its lambdas point into this fixture.
    ~UsbHotPlug() override {
        window.reset();
        rvsdk::HotPlug::setMounter({});
        delete OneButtonDialog::instOneButtonDialog;
    }
    // As the monitor does: on a thread of its own.
    void event(rvsdk::HotPlug::DeviceType type, const char* name, rvsdk::DeviceEvent e) {
        // The join makes capturing by reference valid and orders the handler's writes before the
        // test's reads. It also blocks the GUI thread, so a handler that waited for that thread
        // would hang here.
        std::thread([&] { window->setHotPlugMsg(type, name, e); }).join();
        // Delivers what the event thread queued for objects of the GUI thread; without it the
        // watcher would still be empty when the test looks.
        QCoreApplication::processEvents();
    }

    testsupport::TempRoot root;
    std::unique_ptr<testsupport::Simulator> board;
    std::unique_ptr<MainWindow> window;
    std::vector<std::string> mounts;
    int mountResult = 0;
};

TEST_F(UsbHotPlug, InsertionMountsAndRemovalSignalsBeforeTheUnmount) {
    UsbWatcher watcher(window.get());
    event(rvsdk::HotPlug::UsbDisk, "sda1", rvsdk::DeviceAdded);
    EXPECT_TRUE(window->usbMounted);
    event(rvsdk::HotPlug::UsbDisk, "sda1", rvsdk::DeviceRemoved);
    EXPECT_FALSE(window->usbMounted);
    EXPECT_THAT(watcher.seen, ElementsAre("mount, flag on", "unmount, flag off"));
    EXPECT_THAT(mounts, ElementsAre(root.file("/dev/sda1") + " on " + root.file("/media"),
                                    "unmount " + root.file("/media")));
    // The failing unmount opens no notice; that is kept for failed mounts.
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
}

TEST_F(UsbHotPlug, AFailedMountShowsTheNoticeOnceAndLeavesTheFlagOff) {
    mountResult = -EINVAL;
    UsbWatcher watcher(window.get());
    event(rvsdk::HotPlug::UsbDisk, "sdb1", rvsdk::DeviceAdded);
    EXPECT_FALSE(window->usbMounted);
    EXPECT_TRUE(watcher.seen.empty());
    ASSERT_NE(OneButtonDialog::instOneButtonDialog, nullptr);
    EXPECT_EQ(shelltest::visibleText("OneButtonDialog"), "USB Disk mount error!\nPlease try again.");
    // A second failure reuses the open notice.
    OneButtonDialog* first = OneButtonDialog::instOneButtonDialog;
    event(rvsdk::HotPlug::UsbDisk, "sdb1", rvsdk::DeviceAdded);
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, first);
}

// Both events take the same entry point as the disk events, so the empty lists show that the
// device type decides, not the added or removed state.
TEST_F(UsbHotPlug, NetworkLinkEventsChangeNothing) {
    UsbWatcher watcher(window.get());
    event(rvsdk::HotPlug::NetworkLink, "wlan0", rvsdk::DeviceAdded);
    event(rvsdk::HotPlug::NetworkLink, "wlan0", rvsdk::DeviceRemoved);
    EXPECT_TRUE(mounts.empty());
    EXPECT_TRUE(watcher.seen.empty());
}

// Has no set-up of its own because the test must install its tools before the window is built. No
// recording mounter is set, so the mount shows up as a call of the fake tool.
class UsbAtStartUp : public shelltest::OwnProcessTest {};

TEST_F(UsbAtStartUp, ADiskPresentAtPowerOnShowsTheUsbIcon) {
    shelltest::app();
    testsupport::TempRoot root;
    shelltest::prepareRoot(root);
    testsupport::installFakeTool(root, {"fdisk", kListing});
    testsupport::installFakeTool(root, {"df", kMountedDf});
    testsupport::Simulator board(root);
    SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131);
    MainWindow window;
    // No hot-plug event is sent, so only the start-up search can raise the flag. The wait keeps
    // the event loop running for up to 20 seconds, as the flag need not be set when the
    // constructor returns.
    QTRY_VERIFY_WITH_TIMEOUT(window.usbMounted, 20000);
    QMetaObject::invokeMethod(&window, "updateStatus");
    // isHidden reports the button's own state, whereas isVisible would also need its parent
    // windows to be shown.
    EXPECT_FALSE(window.findChild<QToolButton*>("upan_status")->isHidden());
    EXPECT_THAT(testsupport::fakeToolCalls(root, "mount"),
                ElementsAre("-t vfat -o codepage=936,iocharset=utf8 " + root.file("/dev/sda1") + " " +
                            root.file("/media")));
}

}  // namespace
