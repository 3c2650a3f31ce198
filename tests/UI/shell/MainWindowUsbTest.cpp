// The main window's handling of the USB disk: hot-plug events (delivered from a thread of their
// own, as the monitor does) with a recording mounter, and a disk present at power-on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <thread>

#include "Dialog/OneButtonDialog.h"
#include "UI/shell/MainWindow.h"
#include "serial/SerialObject.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/UI/support/UsbListings.h"
#include "tests/support/FakeTools.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

namespace {

using testing::ElementsAre;
using usbtest::kListing;
using usbtest::kMountedDf;

// What a page in the GUI thread sees of the USB signals.
struct UsbWatcher {
    // Notes the flag at the moment each signal is handled, which shows whether the window set it
    // before it told its pages. With the context object as receiver, a signal sent from another
    // thread is queued and handled in the thread that made the watcher, and the connections end
    // together with it.
    explicit UsbWatcher(MainWindow* window) {
        QObject::connect(window, &MainWindow::sig_usbMount, &context, [this, window] {
            seen.push_back(window->usbMounted ? "mount, flag on" : "mount, flag off");
        });
        QObject::connect(window, &MainWindow::sig_usbUnmount, &context, [this, window] {
            seen.push_back(window->usbMounted ? "unmount, flag on" : "unmount, flag off");
        });
    }
    QObject context;
    std::vector<std::string> seen;
};

// Gives the window a recording mounter in place of real mounts. An event goes from a short-lived
// thread through setHotPlugMsg() to the mounter, and the resulting signals come back to the test's
// thread, where the watcher and the notices see them.
class UsbHotPlug : public shelltest::OwnProcessTest {
protected:
    UsbHotPlug() {
        if (ranElsewhere()) return;
        shelltest::app();
        shelltest::prepareRoot(root);
        board = std::make_unique<testsupport::Simulator>(root);
        SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131);
        // Installed before the window is made, so no event can reach a real mount. The functions
        // keep a pointer to this fixture and read mountResult at each call, so a test may change
        // the result later.
        rvsdk::HotPlug::setMounter({[this](const std::string& source, const std::string& target,
                                           const std::string&, const std::string&) {
                                        mounts.push_back(source + " on " + target);
                                        return mountResult;
                                    },
                                    [this](const std::string& target) {
                                        mounts.push_back("unmount " + target);
                                        // Each unmount fails, so the removal test also shows that
                                        // the flag goes off when the disk, already pulled out,
                                        // cannot be unmounted properly.
                                        return -EINVAL;
                                    }});
        window = std::make_unique<MainWindow>();
        shelltest::passStartupProbeCheck(*board);
    }
    ~UsbHotPlug() override {
        // The window goes before the mounter is taken away, and both before the members that the
        // mounter's functions use. The notice is deleted last, for the test that leaves one open.
        window.reset();
        rvsdk::HotPlug::setMounter({});
        delete OneButtonDialog::instOneButtonDialog;
    }
    // As the monitor does: on a thread of its own.
    void event(rvsdk::HotPlug::DeviceType type, const char* name, rvsdk::DeviceEvent e) {
        // The join makes sure the window has dealt with the message before the test goes on.
        // Signals queued for the GUI thread are then still waiting, and the next line delivers
        // them.
        std::thread([&] { window->setHotPlugMsg(type, name, e); }).join();
        QCoreApplication::processEvents();
    }

    testsupport::TempRoot root;
    std::unique_ptr<testsupport::Simulator> board;
    std::unique_ptr<MainWindow> window;
    std::vector<std::string> mounts;
    // 0 stands for success and a negative error number for failure.
    int mountResult = 0;
};

TEST_F(UsbHotPlug, InsertionMountsAndRemovalSignalsBeforeTheUnmount) {
    UsbWatcher watcher(window.get());
    event(rvsdk::HotPlug::UsbDisk, "sda1", rvsdk::DeviceAdded);
    EXPECT_TRUE(window->usbMounted);
    event(rvsdk::HotPlug::UsbDisk, "sda1", rvsdk::DeviceRemoved);
    EXPECT_FALSE(window->usbMounted);
    // The flag changes before its signal in both directions, so a page that reads it in its
    // handler gets the new state.
    EXPECT_THAT(watcher.seen, ElementsAre("mount, flag on", "unmount, flag off"));
    EXPECT_THAT(mounts, ElementsAre(root.file("/dev/sda1") + " on " + root.file("/media"),
                                    "unmount " + root.file("/media")));
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
}

TEST_F(UsbHotPlug, AFailedMountShowsTheNoticeOnceAndLeavesTheFlagOff) {
    // Makes the mounter refuse. The flag must stay off and no mount signal may be sent, or pages
    // would list a disk that is not there.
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

TEST_F(UsbHotPlug, NetworkLinkEventsChangeNothing) {
    UsbWatcher watcher(window.get());
    // The same two events as for a disk, but of another type: they must reach neither the mounter
    // nor the pages.
    event(rvsdk::HotPlug::NetworkLink, "wlan0", rvsdk::DeviceAdded);
    event(rvsdk::HotPlug::NetworkLink, "wlan0", rvsdk::DeviceRemoved);
    EXPECT_TRUE(mounts.empty());
    EXPECT_TRUE(watcher.seen.empty());
}

// Sets up nothing itself, because the fake tools have to be in place before the window is made.
class UsbAtStartUp : public shelltest::OwnProcessTest {};

TEST_F(UsbAtStartUp, ADiskPresentAtPowerOnShowsTheUsbIcon) {
    shelltest::app();
    testsupport::TempRoot root;
    shelltest::prepareRoot(root);
    // The window learns of the disk from what these tools print, so no hot-plug event is needed:
    // fdisk gives the listing, df the mounted file systems.
    testsupport::installFakeTool(root, {"fdisk", kListing});
    testsupport::installFakeTool(root, {"df", kMountedDf});
    testsupport::Simulator board(root);
    SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131);
    MainWindow window;
    // Keeps the event loop running until the flag is set, for at most 20 seconds, as the search
    // for a disk need not be over when the constructor returns.
    QTRY_VERIFY_WITH_TIMEOUT(window.usbMounted, 20000);
    // The icon is brought up to date by the refresh, so one is run by hand instead of waiting for
    // the timer.
    QMetaObject::invokeMethod(&window, "updateStatus");
    EXPECT_FALSE(window.findChild<QToolButton*>("upan_status")->isHidden());
    // One mount is expected, with the options for FAT names, from the partition under the test's
    // root to its media folder.
    EXPECT_THAT(testsupport::fakeToolCalls(root, "mount"),
                ElementsAre("-t vfat -o codepage=936,iocharset=utf8 " + root.file("/dev/sda1") + " " +
                            root.file("/media")));
}

}  // namespace
