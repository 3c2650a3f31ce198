// The machine-information page: its values and their formats, the paging, the address refresher
// and the log export onto the USB disk, with and without a disk and with a disk that tries to
// lead the copy elsewhere.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "Config/Config.h"
#include "Dialog/NoButtonDialog.h"
#include "Dialog/OneButtonDialog.h"
#include "UI/core/MachineInfo.h"
#include "UI/settings/About.h"
#include "UI/shell/MainWindow.h"
#include "tests/UI/settings/SettingsRig.h"
#include "tests/support/Touch.h"
#include "tools/Paths.h"

namespace fs = std::filesystem;

namespace {

using settingstest::button;
using settingstest::waitFor;

// The four parts are joined with dashes behind a "v". An empty part still keeps its dash, so the
// second case has two in a row and the later versions stay in their places.
TEST(MachineInfo, TheVersionTextJoinsTheFourVersions) {
    EXPECT_EQ(machineinfo::versionText("1.1.3", "2.0.5", "1.0.0", "1.0.0"), "v1.1.3-2.0.5-1.0.0-1.0.0");
    EXPECT_EQ(machineinfo::versionText("1.1.3", "", "1.0.0", "1.0.0"), "v1.1.3--1.0.0-1.0.0");
}

// Minutes are divided by 60 and the remainder is dropped: 59 gives 0, 60 gives 1, 119 still gives
// 1. One space is put before the unit, so the unit " hours", which brings its own, is shown with
// two.
TEST(MachineInfo, UsageIsInWholeHoursAndFreeSpaceInGigabytes) {
    EXPECT_EQ(machineinfo::usageText(720, " hours"), "12  hours");
    EXPECT_EQ(machineinfo::usageText(59, " hours"), "0  hours");
    EXPECT_EQ(machineinfo::usageText(60, " hours"), "1  hours");
    EXPECT_EQ(machineinfo::usageText(119, "Stunden"), "1 Stunden");
    // A gigabyte is 10^9 bytes here, not 2^30: 3520000000 gives 3.52.
    EXPECT_EQ(machineinfo::freeSpaceText(3520000000ULL), "3.52GB");
    EXPECT_EQ(machineinfo::freeSpaceText(0), "0.00GB");
    // Two decimals, rounded and not cut: 15.999999999 becomes 16.00, 0.006 becomes 0.01 and 0.004
    // becomes 0.00.
    EXPECT_EQ(machineinfo::freeSpaceText(15999999999ULL), "16.00GB");
    EXPECT_EQ(machineinfo::freeSpaceText(6000000ULL), "0.01GB");
    EXPECT_EQ(machineinfo::freeSpaceText(4000000ULL), "0.00GB");
}

class AboutTest : public testing::Test {
protected:
    AboutTest() : rig(R"({ "general" : { "buzzerStatus" : false, "printerTotalTime" : 750 } })") {
        // The padding and the carriage return around AB12 must not reach the label, and neither
        // must the lines after the first.
        rig.root.write("/opt/PROGRAM/config/serial_number", "  AB12 \r\ntrue\n0\n0\n0\n");
        // 1.0.10 must win over 1.0.2, which a plain text comparison would get the wrong way round.
        // "notes" is no version and must not be taken for one, so the library stays at 2.1.0.
        for (const char* dir : {"/opt/PROGRAM/kernel/1.0.2", "/opt/PROGRAM/kernel/1.0.10",
                                "/opt/PROGRAM/library/2.1.0", "/opt/PROGRAM/library/notes"})
            rig.root.mkdirs(dir);
        // The page gets a fixed amount of free space instead of that of the machine running the
        // test, and the path it asked about is kept in queried.
        machineinfo::setAvailableBytesQuery([this](const std::string& path) {
            queried = path;
            return std::optional<std::uint64_t>(3520000000ULL);
        });
    }
    // The query set above captures this, so it has to be withdrawn before the fixture is gone. The
    // members still exist while this body runs.
    ~AboutTest() override { machineinfo::setAvailableBytesQuery(nullptr); }
    // Tests that change files or the query do so before calling this, so that the page is built
    // from the changed sources.
    About* open() {
        page = About::instAbout = new About(nullptr);
        page->show();
        return page;
    }
    // Labels are found by object name. An unknown name gives a null pointer that is dereferenced
    // here, so a renamed label crashes the test instead of failing an expectation.
    QString value(const char* name) { return page->findChild<QLabel*>(name)->text(); }
    // Taps on the serial number, on the second sub-page, once a notice over the page is closed.
    void release(int times) {
        if (OneButtonDialog::instOneButtonDialog && OneButtonDialog::instOneButtonDialog->isVisible()) {
            shelltest::waitUntilGuardFree();
            testsupport::touch::tap(button(OneButtonDialog::instOneButtonDialog, "ok"));
            settingstest::deleteClosed();
        }
        QLabel* serial = page->findChild<QLabel*>("labelSerialNo");
        // Only tapped while the label is hidden, so that release() can be called again when the
        // second sub-page is already open.
        if (!serial->isVisible()) testsupport::touch::tap(button(page, "down"));
        for (int i = 0; i < times; ++i) testsupport::touch::tap(serial);
    }
    // Sets both things the export depends on: the window's own flag and a line in the mount table.
    // The flag alone is not enough, as the test without a disk shows. The mount point has to be
    // the path of /media inside the rig's root.
    void mountDisk() {
        rig.window->usbMounted = true;
        rig.root.mkdirs("/media");
        rig.root.write("/proc/mounts", "/dev/root / ext4 rw 0 0\n/dev/sda1 " + rig.root.file("/media") +
                                           " vfat rw,relatime 0 0\n");
    }

    settingstest::Rig rig;
    std::string queried;
    // Becomes null by itself when the page is deleted, whoever deletes it.
    QPointer<About> page;
};

TEST_F(AboutTest, TheFirstSubPageShowsModelVersionsAndUsage) {
    open();
    EXPECT_THAT(rig.newFrames(), testing::Contains("M901"));
    EXPECT_EQ(value("labelMachineType"), "Vimor");
    EXPECT_EQ(value("labelFirmwareVersion"), "v1.1.3-1.2.0-1.0.10-2.1.0");
    // 750 minutes from the configuration: 750 / 60 = 12, and the remaining 30 minutes are not
    // shown.
    EXPECT_EQ(value("labelUsageCounter"), "12  hours");
    EXPECT_EQ(value("label"), "1/2");
    EXPECT_TRUE(page->findChild<QWidget*>("OnePageWidget")->isVisible());
    EXPECT_FALSE(page->findChild<QWidget*>("twoPageWidget")->isVisible());
    EXPECT_FALSE(button(page, "up")->isEnabled());
    EXPECT_TRUE(button(page, "down")->isEnabled());
}

TEST_F(AboutTest, BackTurnsRedWhilePressedAndBlackWhenReleased) {
    open();
    QToolButton* back = button(page, "back");
    testsupport::touch::press(back);
    EXPECT_EQ(back->styleSheet(), "border: 0px;color:#C2172D;font:16px");
    // A release outside the button ends the press without a click, so the button is still there to
    // be checked afterwards.
    testsupport::touch::releaseOutside();
    EXPECT_EQ(back->styleSheet(), "border: 0px;color:#000000;font:16px");
}

TEST_F(AboutTest, TheSecondSubPageShowsStorageSerialNumberAndAddresses) {
    open();
    testsupport::touch::tap(button(page, "down"));
    EXPECT_EQ(value("label"), "2/2");
    EXPECT_TRUE(page->findChild<QWidget*>("twoPageWidget")->isVisible());
    EXPECT_FALSE(button(page, "down")->isEnabled());
    EXPECT_TRUE(button(page, "up")->isEnabled());
    EXPECT_EQ(value("labelRemain"), "3.52GB");
    // The query is asked about the data folder with a trailing slash.
    EXPECT_EQ(queried, rig.root.file("/data") + "/");
    EXPECT_EQ(value("labelSerialNo"), "AB12");
    EXPECT_FALSE(value("labelWebsite").isEmpty());
    EXPECT_FALSE(value("labelEmail").isEmpty());
    testsupport::touch::tap(button(page, "up"));
    EXPECT_EQ(value("label"), "1/2");
}

TEST_F(AboutTest, MissingSourcesLeaveTheirValuesEmptyOrAtTheirDefault) {
    fs::remove_all(rig.root.file("/opt/PROGRAM/kernel"));
    fs::remove_all(rig.root.file("/opt/PROGRAM/library"));
    fs::remove(rig.root.file("/opt/PROGRAM/config/serial_number"));
    // An empty optional means the amount is unknown. The label then stays empty and does not claim
    // "0.00GB", which is the text for a disk that is really full.
    machineinfo::setAvailableBytesQuery([](const std::string&) { return std::optional<std::uint64_t>(); });
    open();
    // Without their folders the last two versions fall back to 1.0.0. The first two do not come
    // from these folders and stay as they were.
    EXPECT_EQ(value("labelFirmwareVersion"), "v1.1.3-1.2.0-1.0.0-1.0.0");
    EXPECT_EQ(value("labelSerialNo"), "");
    EXPECT_EQ(value("labelRemain"), "");
}

// The loopback interface named before the window starts its threads, and unnamed after they end:
// the environment must not change under a thread that reads it.
struct LoopbackInterface {
    LoopbackInterface() { ::setenv("PRINTER_WIFI_IFACE", "lo", 1); }
    ~LoopbackInterface() { ::unsetenv("PRINTER_WIFI_IFACE"); }
};
// Bases are constructed in the order listed and destroyed in reverse, so the variable is set
// before the rig inside AboutTest exists and cleared after it is gone. Swapping the two bases
// would break that.
class AboutOnLoopback : private LoopbackInterface, public AboutTest {};

TEST_F(AboutOnLoopback, TheRefresherShowsNoNetworkAndTheMacOfTheInterface) {
    open();
    // The address arrives from the refresher some time after the page opens, so it is waited for.
    // The loopback interface has an all-zero hardware address, which makes the expected text the
    // same on every Linux machine.
    EXPECT_TRUE(waitFor([&] { return value("labelMACAddress") == "00:00:00:00:00:00"; }));
    EXPECT_EQ(value("labelIpAddress"), "No network");
    // Closing waits for the refresher; nothing of the page is touched afterwards.
    delete page.data();
    // Delivers whatever the refresher may still have queued, so that a late update aimed at the
    // deleted page would show up here.
    QCoreApplication::processEvents();
}

TEST_F(AboutTest, TheFifthReleaseOnTheSerialNumberAsksForADiskWhenNoneIsMounted) {
    open();
    rig.root.write("/opt/PROGRAM/log/printer-ui.log", "a line\n");
    release(4);
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
    release(1);
    EXPECT_EQ(shelltest::visibleText("OneButtonDialog"), "Please insert USB Disk !");
    // The window believes in a disk, the mount table knows better: nothing is written.
    rig.window->usbMounted = true;
    rig.root.mkdirs("/media");
    // release() first closes the notice of the previous round, so the text checked next belongs to
    // a new one.
    release(5);
    EXPECT_EQ(shelltest::visibleText("OneButtonDialog"), "Please insert USB Disk !");
    EXPECT_FALSE(rig.root.exists("/media/log"));
}

TEST_F(AboutTest, TheLogFolderIsCopiedOntoTheDiskAndSynced) {
    mountDisk();
    rig.root.write("/opt/PROGRAM/log/printer-ui.log", "newest\n");
    rig.root.write("/opt/PROGRAM/log/printer-ui.log.1", std::string(300000, 'x'));
    // Longer than the new file on purpose: if the old contents were overwritten without being cut,
    // their tail would remain and the comparison would fail.
    rig.root.write("/media/log/printer-ui.log", "an older export that is much longer than the new one\n");
    open();
    release(5);
    EXPECT_EQ(shelltest::visibleText("OneButtonDialog"), "export success");
    EXPECT_EQ(rig.root.read("/media/log/printer-ui.log"), "newest\n");
    EXPECT_EQ(rig.root.read("/media/log/printer-ui.log.1"), std::string(300000, 'x'));
    // No name may begin with a dot: rfind with position 0 only matches at the start. This catches
    // a temporary file such as .printer-ui.log.part left behind after the copy.
    for (const auto& entry : fs::directory_iterator(rig.root.file("/media/log")))
        EXPECT_EQ(entry.path().filename().string().rfind('.', 0), std::string::npos) << entry.path();
    // The sixth release counts as the first again.
    delete OneButtonDialog::instOneButtonDialog;
    release(4);
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
}

TEST_F(AboutTest, ADiskWhoseLogLeadsElsewhereGetsNothingWrittenThere) {
    mountDisk();
    rig.root.write("/opt/PROGRAM/log/printer-ui.log", "newest\n");
    rig.root.write("/outside/passwd", "root:x:0:0\n");
    rig.root.mkdirs("/outside/folder");
    open();

    // "log" itself a link out of the disk: refused.
    fs::create_directory_symlink(rig.root.file("/outside/folder"), rig.root.file("/media/log"));
    release(5);
    EXPECT_EQ(shelltest::visibleText("OneButtonDialog"), "export failed");
    EXPECT_TRUE(fs::is_empty(rig.root.file("/outside/folder")));

    // A log file name that is a link out of the disk: the link is replaced, its target untouched.
    fs::remove(rig.root.file("/media/log"));
    // A real folder now, so the export gets past the check that refused the link and reaches the
    // files inside.
    rig.root.mkdirs("/media/log");
    fs::create_symlink(rig.root.file("/outside/passwd"), rig.root.file("/media/log/printer-ui.log"));
    // The temporary name is a link as well. Opening it for writing without care would follow it
    // and overwrite /outside/passwd before any renaming takes place.
    fs::create_symlink(rig.root.file("/outside/passwd"), rig.root.file("/media/log/.printer-ui.log.part"));
    release(5);
    EXPECT_EQ(shelltest::visibleText("OneButtonDialog"), "export success");
    EXPECT_EQ(rig.root.read("/outside/passwd"), "root:x:0:0\n");
    EXPECT_FALSE(fs::is_symlink(rig.root.file("/media/log/printer-ui.log")));
    EXPECT_EQ(rig.root.read("/media/log/printer-ui.log"), "newest\n");
}

TEST_F(AboutTest, TheExportLeavesABusyNoticeOfAnotherPageAlone) {
    mountDisk();
    rig.root.write("/opt/PROGRAM/log/printer-ui.log", "newest\n");
    QPointer<NoButtonDialog> others = new NoButtonDialog("", "Heating...");
    others->show();
    open();
    release(5);
    // Carries out pending deletions, so that a notice which had been closed would now be gone and
    // others would be null.
    settingstest::deleteClosed();
    ASSERT_FALSE(others.isNull());
    EXPECT_TRUE(others->isVisible());
    EXPECT_EQ(NoButtonDialog::instNoButtonDialog, others.data());
    delete others.data();
}

}  // namespace
