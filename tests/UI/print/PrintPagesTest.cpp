// The storage chooser, the file page, the printing page's displays and the checked copy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <thread>

#include "Config/Config.h"
#include "Dialog/OneButtonDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "Resource/Look.h"
#include "UI/core/FileCopy.h"
#include "UI/print/Build.h"
#include "UI/print/BuildFileManage.h"
#include "UI/print/BuildPrint.h"
#include "UI/print/ShowTFCard.h"
#include "UI/shell/MainWindow.h"
#include "tests/UI/print/PrintRoadRig.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/GxFile.h"

namespace {

using printroad::Commands;
using printroad::Rig;
using std::chrono::seconds;

// QIcon has no equality operator, so both icons are rendered at the same size and their pixels
// compared. Different sizes would make equal icons look different.
bool showsIcon(QToolButton* button, const QString& name) {
    const QSize size(80, 80);
    return button->icon().pixmap(size).toImage() == QIcon(look::icon(name)).pixmap(size).toImage();
}

// The label is found by its object name and used without a null check, so a renamed or removed
// label crashes the test instead of failing an expectation.
QString text(QWidget* page, const char* label) {
    return page->findChild<QLabel*>(label)->text();
}

class Pages : public shelltest::OwnProcessTest {
protected:
    // The window starts only when ranElsewhere() is false. A test body that uses rig.window relies
    // on that having happened here.
    Pages() {
        if (!ranElsewhere()) rig.startWindow();
    }
    Rig rig;
};

TEST_F(Pages, TheChooserFollowsTheUsbDisk) {
    QTest::mouseClick(rig.window->findChild<QToolButton*>("showBuild"), Qt::LeftButton);
    ASSERT_NE(Build::instBuild, nullptr);
    auto* upan = Build::instBuild->findChild<QToolButton*>("upan");
    EXPECT_FALSE(upan->isEnabled());
    EXPECT_TRUE(showsIcon(upan, "USBStick_d"));
    // The disk event arrives on a second thread. join() only guarantees that the call has
    // returned; the wait after it runs the event loop, so that work queued for the GUI thread
    // reaches the button before it is checked.
    std::thread([&] { rig.window->usbUp(); }).join();
    QTest::qWait(50);
    EXPECT_TRUE(upan->isEnabled());
    EXPECT_TRUE(showsIcon(upan, "USBStick"));
    std::thread([&] { rig.window->usbDown(); }).join();
    QTest::qWait(50);
    EXPECT_FALSE(upan->isEnabled());
}

TEST_F(Pages, TheChooserOpensOneBrowserOnEachStorageAndBackClosesIt) {
    rig.root.write("/media/usb.gcode", "M104 S200\n");
    // The flag is set directly and before the chooser opens, so the chooser has to take the
    // mounted state at opening, with no usbUp() call to tell it.
    rig.window->usbMounted = true;
    QTest::mouseClick(rig.window->findChild<QToolButton*>("showBuild"), Qt::LeftButton);
    Build* chooser = Build::instBuild;
    ASSERT_TRUE(Rig::tap("Build", "upan"));
    ASSERT_NE(ShowTFCard::instShowTFCard, nullptr);
    EXPECT_EQ(ShowTFCard::instShowTFCard->fromWhere, FromUpan);
    ShowTFCard* first = ShowTFCard::instShowTFCard;
    // This pause keeps the next tap well apart from the last one, so that the open browser, and
    // not the quick succession of taps, is what stops a second one.
    QTest::qWait(150);
    // With a browser open the other storage opens nothing.
    QTest::mouseClick(chooser->findChild<QToolButton*>("memory"), Qt::LeftButton);
    EXPECT_EQ(ShowTFCard::instShowTFCard, first);
    delete first;
    // Two quick taps open one browser.
    QTest::qWait(150);
    QTest::mouseClick(chooser->findChild<QToolButton*>("memory"), Qt::LeftButton);
    QTest::mouseClick(chooser->findChild<QToolButton*>("memory"), Qt::LeftButton);
    ASSERT_NE(ShowTFCard::instShowTFCard, nullptr);
    EXPECT_EQ(ShowTFCard::instShowTFCard->fromWhere, FromMemory);
    delete ShowTFCard::instShowTFCard;
    QTest::qWait(150);
    QTest::mouseClick(chooser->findChild<QToolButton*>("back"), Qt::LeftButton);
    // deleteLater() takes effect only when deferred deletes are processed. Flushing them here
    // makes the closed page go before its instance pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Build::instBuild, nullptr);
}

TEST_F(Pages, TheFilePageShowsAGxFilesHeader) {
    testsupport::GxFile gx;
    gx.gcode = "M104 S200\n";
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds, and the page drops the seconds. The other
    // values are scaled for display too: 7000 becomes 7.00 M and a layer height of 200 becomes
    // 0.20 mm.
    gx.timeUsed = 3725;
    gx.materialUsed = 7000;
    gx.layerHeight = 200;
    gx.speed = 60;
    rig.root.write("/data/bracket.gx", testsupport::gxBytes(gx));
    auto* page = new BuildFileManage(QString::fromStdString(rig.root.file("/data/bracket.gx")));
    EXPECT_EQ(text(page, "labelTatleTime"), "1 h 2 min");
    EXPECT_EQ(text(page, "labelUsedMaterial"), "7.00 M");
    EXPECT_EQ(text(page, "labelLayerHiht"), "0.20 mm");
    EXPECT_EQ(text(page, "labelSpeed"), "60.00mm/s");
    EXPECT_EQ(page->findChild<QLabel*>("printFileName")->pos(), QPoint(0, 150));
    EXPECT_EQ(text(page, "printFileName"), "bracket.gx");
    delete page;

    // Minutes are cut, not rounded: 59 seconds still shows as 0 min.
    gx.timeUsed = 59;
    rig.root.write("/data/short.gx", testsupport::gxBytes(gx));
    page = new BuildFileManage(QString::fromStdString(rig.root.file("/data/short.gx")));
    EXPECT_EQ(text(page, "labelTatleTime"), "0 h 0 min");
    delete page;
}

TEST_F(Pages, TheFilePageOfPlainGcodeShowsNoParametersAndCutsLongNames) {
    rig.root.write("/data/thirtee.gcode", "M104 S200\n");
    // This name has 14 characters, one more than thirtee.gcode. Up to 13 are shown whole; a longer
    // name keeps its first 13, here "fourteen.gcod", followed by three dots.
    rig.root.write("/data/fourteen.gcode", "M104 S200\n");
    auto* page = new BuildFileManage(QString::fromStdString(rig.root.file("/data/thirtee.gcode")));
    // Child widgets also report isHidden() before their parent is first shown. Without show() the
    // hidden checks below would pass even if the page had not hidden anything.
    page->show();
    EXPECT_EQ(text(page, "printFileName"), "thirtee.gcode");
    EXPECT_EQ(page->findChild<QLabel*>("printFileName")->pos(), QPoint(210, 30));
    EXPECT_TRUE(page->findChild<QLabel*>("labelTatleTime")->isHidden());
    EXPECT_TRUE(page->findChild<QToolButton*>("showSpeed")->isHidden());
    delete page;
    page = new BuildFileManage(QString::fromStdString(rig.root.file("/data/fourteen.gcode")));
    EXPECT_EQ(text(page, "printFileName"), "fourteen.gcod...");
    delete page;
}

TEST_F(Pages, DeleteOnTheFilePageAsksFirst) {
    rig.root.write("/data/part.gcode", "M104 S200\n");
    auto* browser = new ShowTFCard(FromMemory);
    browser->show();
    Rig::tapTile("part.gcode");
    ASSERT_NE(BuildFileManage::instBuildFileManage, nullptr);
    QTest::qWait(150);
    {
        // The answer is set up before the tap so that it is already waiting when the dialog
        // appears. The block ends its life before the second answer is set up.
        printroad::AnswerWhenShown cancel("TwoButtonDialog", "cancel");
        ASSERT_TRUE(Rig::tap("BuildFileManage", "deleteFile"));
    }
    EXPECT_TRUE(rig.root.exists("/data/part.gcode"));
    ASSERT_NE(BuildFileManage::instBuildFileManage, nullptr);
    QTest::qWait(150);
    {
        printroad::AnswerWhenShown yes("TwoButtonDialog", "ok");
        ASSERT_TRUE(Rig::tap("BuildFileManage", "deleteFile"));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(BuildFileManage::instBuildFileManage, nullptr);
    EXPECT_FALSE(rig.root.exists("/data/part.gcode"));
    // The browser read its folder again.
    EXPECT_TRUE(browser->findChild<QToolButton*>("toolButton_2")->isHidden());
    delete browser;
}

// The file's place decides: a page on a file under /data survives the removal, while one under
// /media is closed together with the question open over it.
TEST_F(Pages, ARemovalClosesTheFilePageOfAUsbFileOnly) {
    rig.root.write("/media/usb.gcode", "M104 S200\n");
    rig.root.write("/data/internal.gcode", "M104 S200\n");
    auto* internal = new BuildFileManage(QString::fromStdString(rig.root.file("/data/internal.gcode")));
    std::thread([&] { rig.window->usbDown(); }).join();
    QTest::qWait(50);
    EXPECT_EQ(BuildFileManage::instBuildFileManage, internal);
    delete internal;

    // The pointer need not be kept, because the constructor records the page in
    // instBuildFileManage. The dialog below is different: the test assigns its instance pointer
    // itself.
    new BuildFileManage(QString::fromStdString(rig.root.file("/media/usb.gcode")));
    TwoButtonDialog::instTwoButtonDialog = new TwoButtonDialog("", "question", "", "");
    TwoButtonDialog::instTwoButtonDialog->show();
    std::thread([&] { rig.window->usbDown(); }).join();
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(BuildFileManage::instBuildFileManage, nullptr);
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr);
}

TEST_F(Pages, AUsbFileThatCannotBeReadIsNotPrinted) {
    // A folder with a file's name exists but yields no bytes when read, which gives a read error
    // without needing a faulty disk.
    rig.root.mkdirs("/media/folder.gcode");
    auto* page = new BuildFileManage(QString::fromStdString(rig.root.file("/media/folder.gcode")));
    page->show();
    ASSERT_TRUE(Rig::tap("BuildFileManage", "buildPrint"));
    // The failure is reported some time after the tap, so the test polls for up to ten seconds.
    // The pointer is tested first because there may be no dialog yet.
    ASSERT_TRUE(Rig::waitFor(
        [] {
            return OneButtonDialog::instOneButtonDialog &&
                   OneButtonDialog::instOneButtonDialog->findChild<QLabel*>("label")->text() ==
                       "Please retry";
        },
        seconds(10)));
    EXPECT_EQ(BuildPrint::instBuildPrint, nullptr);
    EXPECT_FALSE(rig.root.exists("/data/folder.gcode"));
    // The file page stays open after the failure, so the user can try again from it.
    EXPECT_EQ(BuildFileManage::instBuildFileManage, page);
    delete page;
}

TEST_F(Pages, ARefusedFileShowsTheFormatErrorAndClosesThePage) {
    rig.root.write("/data/huge.gcode", "M104 S200\nM118 X150 Y10 Z10\n");
    BuildPrint::instBuildPrint = new BuildPrint(QString::fromStdString(rig.root.file("/data/huge.gcode")));
    BuildPrint::instBuildPrint->show();
    // No event loop runs between show() and this check, so the refusal must come while the page is
    // being built or shown. Only the page's deletion is deferred.
    ASSERT_NE(OneButtonDialog::instOneButtonDialog, nullptr);
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog->findChild<QLabel*>("label")->text(), "File format error");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(BuildPrint::instBuildPrint, nullptr);
    EXPECT_EQ(rig.window->machineStatus, MachineStatus::Ready);
}

TEST_F(Pages, ThePrintingPageShowsProgressAndTimes) {
    testsupport::GxFile gx;
    gx.gcode = printroad::movesFile(5);
    gx.timeUsed = 7500;
    rig.root.write("/data/part.gx", testsupport::gxBytes(gx));
    auto* page = new BuildPrint(QString::fromStdString(rig.root.file("/data/part.gx")));
    BuildPrint::instBuildPrint = page;
    page->show();
    auto* bar = page->findChild<QProgressBar*>("progressBar");
    // The slot is invoked by name. Page and test share a thread, so the call runs at once and the
    // bar can be read straight after it.
    const auto progress = [&](float p) {
        QMetaObject::invokeMethod(page, "showPrintProgress", Q_ARG(float, p));
        return bar->value();
    };
    EXPECT_EQ(bar->value(), 1);
    // The bar never drops below 1 here: 0.004 is 0.4 percent, which would otherwise show as 0. At
    // the other end, 1.2 is held at 100.
    EXPECT_EQ(progress(0.004f), 1);
    EXPECT_EQ(progress(0.5f), 50);
    QMetaObject::invokeMethod(page, "showExtruderTemp");
    // Half of 7500 seconds leaves 3750, which is 62.5 minutes, shown as 1:2. Minutes are not
    // padded with a zero.
    EXPECT_EQ(text(page, "remainTime"), "1:2");
    EXPECT_EQ(text(page, "buildTime"), "0:0");
    EXPECT_EQ(text(page, "speed"), "100%");
    EXPECT_EQ(text(page, "zValue"), "0.00");
    EXPECT_EQ(progress(1.2f), 100);
    // With progress past the end, the remaining time stops at zero and does not turn negative.
    QMetaObject::invokeMethod(page, "showExtruderTemp");
    EXPECT_EQ(text(page, "remainTime"), "0:0");
    // The offset is kept in hundredths, so -25 shows as -0.25.
    page->printZOffset = -25;
    page->printSpeedPercent = 150;
    QMetaObject::invokeMethod(page, "showExtruderTemp");
    EXPECT_EQ(text(page, "zValue"), "-0.25");
    EXPECT_EQ(text(page, "speed"), "150%");
    EXPECT_EQ(rig.window->machineStatus, MachineStatus::BuildingFromSd);
    EXPECT_EQ(rig.window->moveMode, MoveMode::Moving);
    delete page;
    EXPECT_EQ(BuildPrint::instBuildPrint, nullptr);
}

TEST_F(Pages, ThePositionDeclarationFollowsTheZCalibration) {
    // The calibration must be stored before the print starts. The expected Z of 212.50 is 210 plus
    // the 2.5 set here.
    getConfigFile()->configFile()->setExtruderCalibrationValue(2.5);
    rig.root.write("/data/part.gcode", printroad::movesFile(5));
    // Taking the count before the start limits the search to frames sent from then on, so an
    // earlier command cannot satisfy it.
    const size_t before = rig.frameCount();
    rig.startPrint("memory", "part.gcode");
    EXPECT_TRUE(rig.waitForCommand("G92 X105 Y105 Z212.50 A0 B0", seconds(30), before));
}

class Copy : public testing::Test {
protected:
    // FileCopy needs the real location under the temporary root, while the root's own methods take
    // the fixed path.
    std::string path(const char* fixed) { return root.file(fixed); }
    testsupport::TempRoot root;
    FileCopy copy;
};

TEST_F(Copy, ACheckedCopyIsTheSourcesBytes) {
    std::string bytes;
    // The pattern repeats every 251 bytes, a prime, so it does not line up with power-of-two
    // blocks. A block that is lost, repeated or swapped would change the content.
    for (int i = 0; i < 300000; ++i) bytes += static_cast<char>(i * 7 % 251);
    root.write("/media/a.gcode", bytes);
    root.mkdirs("/data");
    // An older file of the name is replaced.
    root.write("/data/a.gcode", std::string(1 << 20, 'x'));
    // The older file is 1048576 bytes long against 300000 in the source, so without truncation a
    // tail of x characters would remain and the comparison below would fail.
    EXPECT_EQ(copy.copyAndVerify(path("/media/a.gcode"), path("/data/a.gcode"), 3), FileCopy::Copied);
    EXPECT_EQ(root.read("/data/a.gcode"), bytes);
    // An empty file copies too.
    root.write("/media/empty.gcode", "");
    EXPECT_EQ(copy.copyAndVerify(path("/media/empty.gcode"), path("/data/empty.gcode"), 3), FileCopy::Copied);
    EXPECT_TRUE(root.exists("/data/empty.gcode"));
}

TEST_F(Copy, FailedAndCancelledCopiesNeverCountAsDoneAndLeaveNoFile) {
    root.mkdirs("/data");
    root.mkdirs("/media/folder.gcode");
    EXPECT_EQ(copy.copyAndVerify(path("/media/missing.gcode"), path("/data/m.gcode"), 3),
              FileCopy::CannotOpen);
    // The folder opens but cannot be read, so the result differs from that of the missing source
    // above, and no destination file may remain.
    EXPECT_EQ(copy.copyAndVerify(path("/media/folder.gcode"), path("/data/f.gcode"), 3),
              FileCopy::SourceUnreadable);
    EXPECT_FALSE(root.exists("/data/f.gcode"));
    root.write("/media/a.gcode", std::string(100000, 'a'));
    // A cancel made before the copy starts still counts: copyAndVerify() does not clear it, and it
    // holds until reset().
    copy.cancel();
    EXPECT_EQ(copy.copyAndVerify(path("/media/a.gcode"), path("/data/a.gcode"), 3), FileCopy::Cancelled);
    EXPECT_FALSE(root.exists("/data/a.gcode"));
    copy.reset();
    // The copy does not create the missing destination folder. A destination that cannot be opened
    // gives the same result as a missing source.
    EXPECT_EQ(copy.copyAndVerify(path("/media/a.gcode"), path("/data/missing/a.gcode"), 1),
              FileCopy::CannotOpen);
}

}  // namespace
