// The start-up offers: the serial-number file, the bed-probe notice, the resume question and what
// its answers do to the records; the window against the simulated board.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <memory>

#include "Config/Config.h"
#include "Dialog/OneButtonDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "Files/ResumePrintConfigSaveFile.h"
#include "Files/printdetail_config.h"
#include "UI/print/BuildPrint.h"
#include "UI/settings/Scanner.h"
#include "UI/shell/MainWindow.h"
#include "UI/shell/StartupOffers.h"
#include "serial/SerialObject.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/PowerCut.h"
#include "tests/support/Simulator.h"
#include "tests/support/SystemCallFilters.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

namespace {

TEST(SerialNumberSync, TheFileIsRewrittenOnlyForARealNumberNotYetSynchronised) {
    struct Case {
        const char* configured;
        const char* before;  // nullptr: no file
        const char* after;
    } cases[] = {
        {"SN0001", "OLD\nfalse\n0\n0\n0\n", "SN0001\ntrue\n0\n0\n0\n"},
        {"SN0001", "OLD\ntrue\n0\n0\n0\n", "OLD\ntrue\n0\n0\n0\n"},
        {"SN0001", "OLD\n  true  \n", "OLD\n  true  \n"},
        {"123456", "OLD\nfalse\n", "OLD\nfalse\n"},
        {"", "OLD\nfalse\n", "OLD\nfalse\n"},
        {"SN0002", "A VERY LONG OLD NUMBER\nfalse\n1\n2\n3\n4\n5\n6\n7\n", "SN0002\ntrue\n0\n0\n0\n"},
        {"SN0003", nullptr, "SN0003\ntrue\n0\n0\n0\n"},
        {"123456", nullptr, ""},
    };
    for (const Case& c : cases) {
        testsupport::TempRoot root;
        root.mkdirs("/opt/PROGRAM/config");
        if (c.before) root.write("/opt/PROGRAM/config/serial_number", c.before);
        EXPECT_TRUE(startupoffers::syncSerialNumberFile(c.configured)) << c.configured;
        EXPECT_EQ(root.read("/opt/PROGRAM/config/serial_number"), c.after) << c.configured;
    }
    // A flag cut at a zero byte still reads "true".
    testsupport::TempRoot root;
    root.write("/opt/PROGRAM/config/serial_number", std::string("OLD\ntrue\0junk\n", 14));
    EXPECT_TRUE(startupoffers::syncSerialNumberFile("SN0001"));
    EXPECT_EQ(root.read("/opt/PROGRAM/config/serial_number"), std::string("OLD\ntrue\0junk\n", 14));
}

// What the check writes reaches storage by itself, with its folder; nothing unchanged is written,
// and no file system is flushed as a whole.
TEST(SerialNumberSync, OnlyARewrittenFileIsFlushedAndNeverEveryFileSystem) {
    if (!testsupport::countSyncCalls()) GTEST_SKIP() << "no system call filter here";
    struct Case {
        const char* configured;
        const char* before;  // nullptr: no file
        int writes;
    } cases[] = {
        {"SN0001", "OLD\nfalse\n0\n0\n0\n", 1},
        {"SN0001", "OLD\ntrue\n0\n0\n0\n", 0},
        {"123456", "OLD\nfalse\n", 0},
        {"SN0003", nullptr, 1},
        {"123456", nullptr, 1},
    };
    for (const Case& c : cases) {
        testsupport::TempRoot root;
        root.mkdirs("/opt/PROGRAM/config");
        if (c.before) root.write("/opt/PROGRAM/config/serial_number", c.before);
        const int syncs = testsupport::syncCallsOfThisThread();
        testsupport::AtomicWriteCounter counter;
        EXPECT_TRUE(startupoffers::syncSerialNumberFile(c.configured)) << c.configured;
        EXPECT_EQ(counter.writes(), c.writes) << c.configured;
        EXPECT_EQ(testsupport::syncCallsOfThisThread(), syncs) << c.configured;
    }
}

TEST(ResumeAdjustments, OutOfRangeValuesFallBackToNeutralOnes) {
    struct Case {
        _printcfg_t saved;
        startupoffers::RestoredAdjustments expected;
    } cases[] = {
        {{150, 100, 70, 220, 20, 1}, {150, 20, 70, 220}},
        {{40, 100, 60, 210, 0, 1}, {100, 0, 60, 210}},
        {{300, 100, 60, 210, 0, 1}, {300, 0, 60, 210}},
        {{50, 100, 350, -5, 0, 1}, {50, 0, 60, 210}},
        {{301, 100, 300, 300, 0, 1}, {100, 0, 300, 300}},
        // A damaged record: zero targets never resume.
        {{100, 100, 0, 0, 0, 1}, {100, 0, 60, 210}},
        {{100, 100, 60, 210, -100, 1}, {100, -100, 60, 210}},
        {{100, 100, 60, 210, 101, 1}, {100, 0, 60, 210}},
    };
    for (const Case& c : cases) {
        const startupoffers::RestoredAdjustments r = startupoffers::restoredAdjustments(c.saved);
        EXPECT_EQ(r.speed, c.expected.speed);
        EXPECT_EQ(r.zOffset, c.expected.zOffset);
        EXPECT_EQ(r.platform, c.expected.platform);
        EXPECT_EQ(r.nozzle, c.expected.nozzle);
    }
}

// The main window on the simulated board, started with a chosen configuration.
class StartupOffersTest : public shelltest::OwnProcessTest {
protected:
    StartupOffersTest() {
        if (ranElsewhere()) return;
        shelltest::app();
        shelltest::prepareRoot(root);
        root.mkdirs("/data");
    }
    ~StartupOffersTest() override {
        if (ranElsewhere()) return;
        window.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QDialog") || w->inherits("Scanner")) delete w;
    }
    void start(const std::string& general, bool probe = true) {
        root.write("/opt/PROGRAM/config/config.json",
                   "{ \"general\" : { \"buzzerStatus\" : false " + general + " } }\n");
        testsupport::SimulatorOptions options;
        options.probe = probe;
        board = std::make_unique<testsupport::Simulator>(root, options);
        SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131);
        window = std::make_unique<MainWindow>();
    }
    void resumeRecords(int line) {
        FILESNAMESPACE::ResumePrintConfigSaveFile()->setResumePrintNumber(line);
        FILESNAMESPACE::ResumePrintConfigSaveFile()->setResumeBuildTime(600);
        _printcfg_t saved{150, 100, 70, 220, 10, 1};
        printdetail_write_config(&saved);
    }
    bool recordsCleared() {
        _printcfg_t saved{};
        printdetail_read_config(&saved);
        return getConfigFile()->configFile()->getPowerOffResumePrintFileName().empty() &&
               FILESNAMESPACE::ResumePrintConfigSaveFile()->getResumePrintNumber() == 0 &&
               FILESNAMESPACE::ResumePrintConfigSaveFile()->getResumeBuildTime() == 0 && saved.set_flag == 0;
    }

    testsupport::TempRoot root;
    std::unique_ptr<testsupport::Simulator> board;
    std::unique_ptr<MainWindow> window;
};

TEST_F(StartupOffersTest, ANewlyFoundProbeIsAnnouncedOnceAndRecorded) {
    start("");
    QTRY_VERIFY_WITH_TIMEOUT(window->bltouchDetected, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(OneButtonDialog::instOneButtonDialog, 10000);
    EXPECT_EQ(shelltest::visibleText("OneButtonDialog"),
              "BL-Touch is detected, please go\nto the setting page to calibrate.");
    EXPECT_TRUE(getConfigFile()->configFile()->getAutoSwitch());
    // Already recorded: no second notice.
    delete OneButtonDialog::instOneButtonDialog;
    QMetaObject::invokeMethod(window.get(), "checkBLtouch");
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
}

TEST_F(StartupOffersTest, WithoutAProbeTheFlagIsStoredOff) {
    start("", false);
    getConfigFile()->configFile()->setAutoSwitch(true);
    QMetaObject::invokeMethod(window.get(), "checkBLtouch");
    EXPECT_FALSE(window->bltouchDetected);
    EXPECT_FALSE(getConfigFile()->configFile()->getAutoSwitch());
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
}

TEST_F(StartupOffersTest, NoClearsEveryRecordAndTheNextStartOffersNothing) {
    root.write("/data/job.gcode", "M104 S200\nG1 X1\n");
    resumeRecords(42);
    shelltest::TapWhenShown no("TwoButtonDialog", "cancel");
    start(", \"powerOffResumePrintFileName\" : \"" + root.file("/data/job.gcode") + "\"");
    QTRY_COMPARE_WITH_TIMEOUT(no.taps(), 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(recordsCleared(), 10000);
    EXPECT_EQ(BuildPrint::instBuildPrint, nullptr);
    QMetaObject::invokeMethod(window.get(), "powerOffResumePrint");
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr);
}

TEST_F(StartupOffersTest, AQuestionClosedBySomebodyElseKeepsTheRecords) {
    resumeRecords(42);
    start(", \"powerOffResumePrintFileName\" : \"/data/job.gcode\"");
    // The question runs modally: what closes it acts from inside its event loop, as a slicer job
    // starting would.
    bool closed = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!TwoButtonDialog::instTwoButtonDialog || !TwoButtonDialog::instTwoButtonDialog->isVisible())
            return;
        window->clearAgoState();
        closed = true;
        closer.stop();
    });
    closer.start(20);
    QTRY_VERIFY_WITH_TIMEOUT(closed, 15000);
    QTest::qWait(100);
    EXPECT_EQ(getConfigFile()->configFile()->getPowerOffResumePrintFileName(), "/data/job.gcode");
    EXPECT_EQ(FILESNAMESPACE::ResumePrintConfigSaveFile()->getResumePrintNumber(), 42);
}

TEST_F(StartupOffersTest, ALineBelowOneDropsTheFileNameWithoutAQuestion) {
    resumeRecords(0);
    start(", \"powerOffResumePrintFileName\" : \"/data/job.gcode\"");
    QTRY_VERIFY_WITH_TIMEOUT(getConfigFile()->configFile()->getPowerOffResumePrintFileName().empty(), 15000);
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr);
}

TEST_F(StartupOffersTest, WithResumeOffNoQuestionIsAsked) {
    resumeRecords(42);
    start(", \"powerOffResumePrintStatus\" : false, \"powerOffResumePrintFileName\" : \"/data/job.gcode\"");
    QMetaObject::invokeMethod(window.get(), "powerOffResumePrint");
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr);
    EXPECT_EQ(FILESNAMESPACE::ResumePrintConfigSaveFile()->getResumePrintNumber(), 42);
}

TEST_F(StartupOffersTest, WithAScannerTheMachineSideWaitsForTheSerialNumber) {
    root.write("/dev/input/event1", "");
    start("");
    QTRY_VERIFY_WITH_TIMEOUT(shelltest::shownCount("Scanner") > 0, 5000);
    EXPECT_FALSE(window->statusTimer->isActive());
    EXPECT_FALSE(root.exists("/opt/PROGRAM/config/serial_number"));
}

}  // namespace
