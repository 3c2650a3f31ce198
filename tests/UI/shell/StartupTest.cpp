// Start-up against the simulated board: the frames a healthy board receives, the firmware repair
// for a board whose firmware does not run, and a link that cannot be opened.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextCodec>
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Config/Config.h"
#include "Dialog/NoButtonDialog.h"
#include "Dialog/OneButtonDialog.h"
#include "UI/shell/FirmwareCheck.h"
#include "UI/shell/MainWindow.h"
#include "UI/shell/Startup.h"
#include "serial/BoardCommands.h"
#include "serial/SerialObject.h"
#include "serial/StartupErrors.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/FakeTools.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs the start-up and firmware-repair code against a simulated board and a temporary root, with
// scripts standing in for the real programming tool. Startup prepares the root and the application
// object; FirmwareRepair adds a board that sends noise and an open link to it. A repair asks its
// question in a modal dialog, so a test sets up its tapper, recorder and watcher before it calls
// checkAndRepairFirmware. The outcome is then read from the returned state, the visible dialogs,
// the tool's recorded calls and the frames the board received.
const char* const kProblemText = "There was a problem\nwith the firmware update.\nPlease try again.";
const char* const kRepairedText = "Repair is complete,\nplease restart the printer";

class Startup : public shelltest::OwnProcessTest {
protected:
    Startup() {
        // When several tests run together, SetUp hands this one to a child process, so no
        // application object or prepared root is needed here. Derived constructors repeat the
        // check, because this return ends only this constructor.
        if (ranElsewhere()) return;
        shelltest::app();
        shelltest::prepareRoot(root);
    }
    testsupport::TempRoot root;
};

TEST_F(Startup, AHealthyBoardReceivesTheStartupFramesInOrder) {
    // The simulator must exist before initSerialAndMachine, which opens the link to it.
    testsupport::Simulator board(root);
    initSerialAndMachine();
    initTranslator();
    MainWindow window;
    // ElementsAre fixes order and count alike: an additional, missing or swapped frame fails, so a
    // changed start-up sequence has to be changed here too.
    EXPECT_THAT(board.frames(), ElementsAre("<probe>", "M103", "M103", "M103", "M112", "M112", "M18",
                                            "M141 T219", "M119", "M145"));
}

// The run command's configuration: the screen comes up without the start-up tune's wait, no
// Wi-Fi tool runs, the texts are English.
TEST_F(Startup, TheRunConfigurationHasNoTuneNoWifiAndEnglish) {
    // Replaces the configuration that prepareRoot wrote. It has to happen before getConfigFile()
    // is first used, since the process holds its configuration once.
    root.write("/opt/PROGRAM/config/config.json", testsupport::readFile(RUN_CONFIG));
    Config* config = getConfigFile()->configFile();
    EXPECT_FALSE(config->getBuzzerStatus());
    EXPECT_FALSE(config->getWifiStationStatus());
    EXPECT_FALSE(config->getWifiHotspotStatus());
    EXPECT_EQ(config->getPrinterLanguage(), "english");
}

// A board that answers with noise: its firmware does not run, and no 24 s silence is waited for.
class FirmwareRepair : public Startup {
protected:
    // The member board is built even when the test runs elsewhere; only the link is left closed
    // then. In the openLink call, board:: still finds the namespace, because a name before :: is
    // never looked up as a variable.
    FirmwareRepair() : board(root, noiseBoard()) {
        if (ranElsewhere()) return;
        if (!serial.openLink(QString::fromStdString(board.ttyPath()), board::kBufferRoomLine))
            throw std::runtime_error("no link to the simulator");
    }
    // Static because it runs in the initialiser list, before the members of this class exist.
    static testsupport::SimulatorOptions noiseBoard() {
        testsupport::SimulatorOptions options;
        options.extraArgs = {"--garbage-every", "1"};
        return options;
    }
    // An older control package whose tool must not run, and a newer one with its own tool.
    void installControlPackages(const testsupport::FakeTool& newestTool) {
        // As text "1.9.0" sorts after "1.10.0", as numbers 9 comes before 10, so only a numeric
        // comparison picks the right package. This script leaves a file of its own, /old-tool,
        // which shows a wrong choice apart from the recorded calls of the newest tool.
        const std::string oldTool = root.file("/opt/PROGRAM/control/1.9.0/IAPCommand");
        testsupport::writeFile(oldTool, "#!/bin/sh\necho old >> " + root.file("/old-tool") + "\n");
        ::chmod(oldTool.c_str(), 0755);
        root.write("/opt/PROGRAM/control/1.9.0/Vimor_old.bin", "old");
        // A folder name that is no version must be passed over, although it sorts after the
        // digits.
        root.mkdirs("/opt/PROGRAM/control/not-a-version");
        // Written before Vimor_a.bin, so that taking the files in order of creation would give the
        // wrong one.
        root.write("/opt/PROGRAM/control/1.10.0/Vimor_b.bin", "b");
        root.write("/opt/PROGRAM/control/1.10.0/Vimor_a.bin", "a");
        root.write("/opt/PROGRAM/control/1.10.0/readme.txt", "");
        testsupport::installFakeToolAt(root, "/opt/PROGRAM/control/1.10.0/IAPCommand", newestTool);
    }
    std::vector<std::string> toolRuns() { return testsupport::fakeToolCalls(root, "IAPCommand"); }

    // Declared before serial, so it is destroyed after it: the link closes while the simulator
    // still runs.
    testsupport::Simulator board;
    SerialObject serial;
};

TEST_F(FirmwareRepair, ARunningBoardNeedsNoRepair) {
    // Switches the noise off, which leaves a board that answers normally.
    board.control("garbage-every 0");
    EXPECT_EQ(checkAndRepairFirmware(serial), FirmwareState::Runs);
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
}

// A healthy board's "ok" passes however the flow control fares: without a slot count, or when no
// slot comes in time (the stop needs none).
TEST_F(FirmwareRepair, AnyOkOfTheBoardPasses) {
    board.control("garbage-every 0");
    board.control("no-number-every 1");
    EXPECT_EQ(checkAndRepairFirmware(serial), FirmwareState::Runs);

    board.control("no-number-every 0");
    board.control("slots 1");
    // A dwell of 3000 ms takes the only slot. With the wait limited to 200 ms, no slot comes free
    // in time for the check that follows. An assertion, because without this "ok" the rest would
    // prove nothing.
    ASSERT_THAT(serial.serialSendCode("G4 P3000").toStdString(), testing::StartsWith("ok"));
    serial.setSlotWaitLimit(std::chrono::milliseconds(200));
    EXPECT_EQ(checkAndRepairFirmware(serial), FirmwareState::Runs);
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
}

// Stops the board's noise once the repair tool has run: the reprogrammed board answers.
class BoardRepairedByTheTool {
public:
    // Keeps references to board and root, so both must outlive this object; as a local of the test
    // body it is gone before the fixture's members.
    BoardRepairedByTheTool(testsupport::Simulator& board, const testsupport::TempRoot& root) {
        watcher_ = std::thread([&board, &root, this] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!stop_ && testsupport::fakeToolCalls(root, "IAPCommand").empty() &&
                   std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Also reached when the 20 s are over or the destructor sets stop_, so the noise ends
            // in those cases too.
            board.control("garbage-every 0");
        });
    }
    ~BoardRepairedByTheTool() {
        // Ends the polling early, so that join() returns soon even if the tool never ran. A thread
        // still joinable at its destruction would terminate the process.
        stop_ = true;
        watcher_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread watcher_;
};

TEST_F(FirmwareRepair, RunsTheNewestControlPackagesToolWithItsFirstFirmwareFileAndResetsTheBoard) {
    installControlPackages({"IAPCommand", "", 0, 0});
    root.mkdirs("/sys/class/gpio/gpio137");
    shelltest::FileWriteRecorder resetLine(root.file("/sys/class/gpio/gpio137/value"));
    // The call below does not return until its question is answered; this timer fires inside the
    // dialog's own event loop and taps "ok".
    shelltest::TapWhenShown tapOk("OneButtonDialog", "ok");
    BoardRepairedByTheTool repaired(board, root);

    EXPECT_EQ(checkAndRepairFirmware(serial), FirmwareState::Repaired);
    // The tapper stops its timer at the first tap, so the count is 0 or 1, and 1 proves that the
    // question was shown.
    EXPECT_EQ(tapOk.taps(), 1);
    EXPECT_THAT(toolRuns(), ElementsAre(root.file("/opt/PROGRAM/control/1.10.0/Vimor_a.bin")));
    EXPECT_FALSE(root.exists("/old-tool"));
    EXPECT_THAT(resetLine.values(), ElementsAre("0", "1"));
    EXPECT_EQ(shelltest::visibleText("OneLableDialog"), kRepairedText);
    // Two "M112" asked before the repair, unanswered, and one after it, answered.
    const std::vector<std::string> frames = board.frames();
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "M112"), 3);
}

// Nothing stops the noise here: the tool succeeds, yet the board stays unanswering.
TEST_F(FirmwareRepair, ABoardThatStillDoesNotAnswerAfterTheRepairShowsTheProblem) {
    installControlPackages({"IAPCommand", "", 0, 0});
    shelltest::TapWhenShown tapOk("OneButtonDialog", "ok");
    EXPECT_EQ(checkAndRepairFirmware(serial), FirmwareState::RepairFailed);
    EXPECT_EQ(toolRuns().size(), 1u);
    EXPECT_EQ(shelltest::visibleText("OneLableDialog"), kProblemText);
    const std::vector<std::string> frames = board.frames();
    // Two unanswered before the repair and two after it: 2 + 2 = 4.
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "M112"), 4);
}

TEST_F(FirmwareRepair, AFailingToolShowsTheProblemNotSuccess) {
    // The tool ends with status 1, which alone must lead to RepairFailed; the single run below
    // shows that it is not tried again.
    installControlPackages({"IAPCommand", "flash error", 1, 0});
    shelltest::TapWhenShown tapOk("OneButtonDialog", "ok");
    EXPECT_EQ(checkAndRepairFirmware(serial), FirmwareState::RepairFailed);
    EXPECT_EQ(toolRuns().size(), 1u);
    EXPECT_EQ(shelltest::visibleText("OneLableDialog"), kProblemText);
}

TEST_F(FirmwareRepair, AHungToolIsStoppedAtTheTimeLimit) {
    installControlPackages({"IAPCommand", "", 0, 30});
    shelltest::TapWhenShown tapOk("OneButtonDialog", "ok");
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(checkAndRepairFirmware(serial, std::chrono::milliseconds(300)), FirmwareState::RepairFailed);
    // The tool would take 30 s and its limit is 300 ms. The 10 s bound leaves time for the
    // unanswered checks but stays well below the tool's own end.
    EXPECT_LT(elapsed.elapsed(), 10000);
    EXPECT_EQ(shelltest::visibleText("OneLableDialog"), kProblemText);
}

TEST_F(FirmwareRepair, WithoutToolOrFirmwareThereIsNoQuestion) {
    root.write("/opt/PROGRAM/control/1.0.0/Vimor_a.bin", "a");  // no tool next to it
    EXPECT_EQ(checkAndRepairFirmware(serial), FirmwareState::RepairImpossible);
    // No question is asked when a repair cannot start, but the problem text is still shown.
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
    EXPECT_EQ(shelltest::visibleText("OneLableDialog"), kProblemText);
    EXPECT_THAT(toolRuns(), IsEmpty());
}

TEST_F(FirmwareRepair, AToolWithoutFirmwareFileIsNotRun) {
    testsupport::installFakeToolAt(root, "/opt/PROGRAM/control/1.0.0/IAPCommand", {"IAPCommand", "", 0, 0});
    EXPECT_EQ(checkAndRepairFirmware(serial), FirmwareState::RepairImpossible);
    EXPECT_THAT(toolRuns(), IsEmpty());
}

TEST(FirmwareAnswer, OnlyTheBoardsOwnReplyLineCounts) {
    // The number after "ok" is optional, as for a board that reports no slot count.
    EXPECT_TRUE(boardAnswered("ok 7\n"));
    EXPECT_TRUE(boardAnswered("ok\n"));
    EXPECT_FALSE(boardAnswered("send failed."));
    EXPECT_FALSE(boardAnswered("Send failed for parseResult."));
    EXPECT_FALSE(boardAnswered("read data failed,please retry\n"));
    EXPECT_FALSE(boardAnswered("m_gpio_mutex timeout"));
    EXPECT_FALSE(boardAnswered("statusCheck failed"));
    // Contains "ok" inside the line, so a plain search for those letters would wrongly accept it.
    EXPECT_FALSE(boardAnswered("boot: looking for ok flag\n"));
    EXPECT_FALSE(boardAnswered(""));
}

TEST_F(Startup, ALinkThatCannotBeOpenedShowsItsErrorThenMachineStoppage) {
    // No simulator is created in this test, so the link has nothing to open; the error dialog
    // waits for this tap before the step returns false.
    shelltest::TapWhenShown tapOk("OneButtonDialog", "ok");
    EXPECT_FALSE(runStartupStep(InitSerialUnknownError, initSerialAndMachine));
    EXPECT_EQ(tapOk.taps(), 1);

    showMachineStoppage();
    ASSERT_NE(NoButtonDialog::instNoButtonDialog, nullptr);
    // No event loop runs here, so a few turns are made by hand to let the dialog show.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(NoButtonDialog::instNoButtonDialog->isVisible());
    EXPECT_EQ(shelltest::visibleText("NoButtonDialog", "title"), "Machine stoppage");
    EXPECT_EQ(shelltest::visibleText("NoButtonDialog"), "Please reboot the machine");
}

TEST(StartupCodecs, FileNamesAreUtf8WhateverTheLocaleSays) {
    // A board whose environment names no locale.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    setUtf8Codecs();
    // 106 is the registered MIB number of UTF-8.
    EXPECT_EQ(QTextCodec::codecForLocale()->mibEnum(), 106);
    // "ü" is the two bytes C3 BC in UTF-8 but the single byte FC in Latin-1. The escape \xbc ends
    // at "r", which is no hexadecimal digit.
    EXPECT_EQ(QFile::encodeName(QString::fromUtf8("Würfel.gcode")), QByteArray("W\xc3\xbcrfel.gcode"));
    EXPECT_EQ(QFile::decodeName(QByteArray("W\xc3\xbcrfel.gcode")), QString::fromUtf8("Würfel.gcode"));
}

TEST(StartupError, ShowsTheCodeAsANumber) {
    EXPECT_EQ(startupErrorMessage(startupErrorText(InitSerialError)), "Error 0x1001");
    // Code 1 is padded to four digits, giving 0x0001.
    EXPECT_EQ(startupErrorMessage(startupErrorText(InitFontError)), "Error 0x0001");
}

}  // namespace
