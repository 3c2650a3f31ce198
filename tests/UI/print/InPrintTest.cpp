// A running print steered from its pop-up on the simulated board, by tapping widgets: the light,
// the parameters and what OK sends while the job streams, and the filament change with its
// unload and load, paused from streaming, from before streaming and from a pause; then what the
// board received, in order.
#include "tests/UI/maintenance/MaintenanceRig.h"
// (first: see there)
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "Config/Config.h"
#include "Dialog/OneButtonDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "Execute/OneTimesClicked.h"
#include "Files/printdetail_config.h"
#include "Resource/Look.h"
#include "UI/core/PageClock.h"
#include "UI/print/BuildPrint.h"
#include "UI/print/ChangFilament.h"
#include "UI/print/PrintCtl.h"
#include "UI/print/PrintDetail.h"
#include "UI/shell/MainWindow.h"
#include "serial/SerialObject.h"
#include "tests/UI/print/PrintRoadRig.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/Touch.h"

namespace {

using maintenancetest::ManualClock;
using printroad::Commands;
using printroad::Rig;
using std::chrono::seconds;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Each test holds the process's link, configuration and records: a process of its own.
class InPrint : public shelltest::OwnProcessTest {
protected:
    ~InPrint() override { setPageClock(nullptr); }
};

// Moves of 20 mm at F600 that the board runs in 20 ms each (its motion 100 times as fast), so
// that a job streams for a while; each names Z, which the Z offset raises.
std::string move(int i) {
    return "G1 X" + std::string(i % 2 ? "40" : "20") + " Y40 Z205 E" + std::to_string(i) + " F600";
}

// A job of n moves after its heater lines; extra lines go in before move at.
std::string job(int n, const std::string& heat = "M104 S200 T0", int at = -1, const std::string& extra = "") {
    std::string text = "; a test print\n" + heat + "\nG90\nG1 Z205 F6000\nG1 X20 Y40 F600\n";
    for (int i = 1; i <= n; ++i) {
        if (i == at) text += extra + "\n";
        text += move(i) + "\n";
    }
    return text;
}

size_t indexOf(const Commands& commands, const std::string& command, size_t from = 0) {
    const auto at = std::find(commands.begin() + static_cast<long>(std::min(from, commands.size())),
                              commands.end(), command);
    return static_cast<size_t>(at - commands.begin());
}

bool has(const Commands& commands, const std::string& command) {
    return indexOf(commands, command) < commands.size();
}

QToolButton* buttonOf(QWidget* top, const char* name) {
    return top ? top->findChild<QToolButton*>(name) : nullptr;
}

QString textOf(QWidget* top, const char* label) {
    return top->findChild<QLabel*>(label)->text();
}

bool shows(QToolButton* button, const QString& icon) {
    const QSize size(56, 56);
    return button->icon().pixmap(size).toImage() == QIcon(look::icon(icon)).pixmap(size).toImage();
}

bool enabled(const char* button) {
    QToolButton* b = buttonOf(BuildPrint::instBuildPrint, button);
    return b && b->isEnabled();
}

// The notice shown last, if it is on screen.
QString noticeText() {
    OneButtonDialog* notice = OneButtonDialog::instOneButtonDialog;
    return notice && notice->isVisible() ? textOf(notice, "label") : QString();
}

// The board's nozzle, read by the status refresh at once (the heater ramps no more meanwhile).
void nozzleAt(Rig& rig, int celsius) {
    rig.board->control("nozzle " + std::to_string(celsius));
    QMetaObject::invokeMethod(rig.window.get(), "updateStatus");
}

void movesDone(Rig& rig) {
    ASSERT_TRUE(Rig::waitFor(
        [&] { return rig.board->control("state").find("queue=0 ") != std::string::npos; }, seconds(20)));
}

// The board fast, the file in internal storage, printed from its page until move 3 has streamed.
void startStreaming(Rig& rig, const std::string& file) {
    rig.root.write("/data/part.gcode", file);
    rig.startWindow();
    rig.board->control("motion-speed 100");
    const size_t before = rig.frameCount();
    rig.startPrint("memory", "part.gcode");
    ASSERT_NE(BuildPrint::instBuildPrint, nullptr);
    ASSERT_TRUE(rig.waitForCommand(move(3), seconds(60), before));
}

void openPopUp() {
    shelltest::waitUntilGuardFree();
    ASSERT_TRUE(Rig::tap("BuildPrint", "buildSetting"));
    ASSERT_NE(PrintCtl::instHandle, nullptr);
}

// Change filament, answered YES.
void changeFilament() {
    printroad::AnswerWhenShown yes("TwoButtonDialog", "ok");
    ASSERT_TRUE(Rig::tap("PrintCtl", "ChangeFilament"));
    ASSERT_GE(yes.taps(), 1);
    ASSERT_NE(ChangFilament::instHandle, nullptr);
}

QString tips() {
    return textOf(ChangFilament::instHandle, "tips");
}

bool changeButtonShown(const char* name) {
    return !buttonOf(ChangFilament::instHandle, name)->isHidden();
}

const Commands kUnload = {"M112", "G92 E0", "G1 E10 F180", "G1 E-1200 F4000", "M112"};
const Commands kLoad = {"M104 S230 T0", "M112", "G92 E0", "G1 E500 F2000", "G1 E900 F180"};

// The change page from "Heating..." on, one tick at a time: the nozzle's window at both edges,
// the unload, OK, the load. The commands the board received meanwhile.
Commands unloadAndLoad(Rig& rig, ManualClock& clock) {
    const size_t from = rig.frameCount();
    EXPECT_EQ(tips(), "Heating...");
    nozzleAt(rig, 227);
    clock.seconds(1);
    EXPECT_TRUE(changeButtonShown("back")) << "227 is below the window";
    nozzleAt(rig, 228);
    clock.seconds(1);
    EXPECT_FALSE(changeButtonShown("back")) << "228 is in the window";
    EXPECT_THAT(rig.commands(from), testing::IsEmpty()) << "the unload starts one tick later";
    clock.seconds(1);
    EXPECT_EQ(tips(), "Unloading the filament\n about 1 minute...");
    movesDone(rig);
    clock.seconds(1);
    movesDone(rig);
    clock.seconds(1);
    EXPECT_EQ(tips(), "Prepare load");
    EXPECT_TRUE(changeButtonShown("ok"));
    EXPECT_TRUE(changeButtonShown("back"));
    const size_t unloaded = rig.commands(from).size();
    clock.seconds(1);
    EXPECT_EQ(rig.commands(from).size(), unloaded) << "nothing more before OK";

    testsupport::touch::tap(buttonOf(ChangFilament::instHandle, "ok"));
    EXPECT_EQ(tips(), "heating...");
    EXPECT_FALSE(changeButtonShown("ok"));
    nozzleAt(rig, 250);
    clock.seconds(2);
    EXPECT_EQ(tips(), "heating...") << "250 is above the window";
    nozzleAt(rig, 249);
    clock.seconds(1);
    EXPECT_EQ(tips(), "heating...") << "249 is in the window; the load starts one tick later";
    clock.seconds(1);
    EXPECT_EQ(tips(), "Preheat completed.\n Begin loading...");
    EXPECT_FALSE(changeButtonShown("back"));
    movesDone(rig);
    clock.seconds(1);
    EXPECT_EQ(tips(), "Loading,about 1-2 minute\nPress back when new color appears");
    EXPECT_TRUE(changeButtonShown("back"));
    movesDone(rig);
    clock.seconds(3);
    return rig.commands(from);
}

void back() {
    testsupport::touch::tap(buttonOf(ChangFilament::instHandle, "back"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ChangFilament::instHandle, nullptr);
}

Commands concat(std::initializer_list<Commands> parts) {
    Commands all;
    for (const Commands& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(InPrint, ThePopUpSwitchesTheLampAndRemembersIt) {
    Rig rig;
    startStreaming(rig, job(3000));
    Config* config = getConfigFile()->configFile();
    ASSERT_TRUE(config->getLedStatus());
    size_t from = rig.frameCount();
    openPopUp();
    EXPECT_EQ(PrintCtl::instHandle->geometry(), QRect(237, 112, 233, 68));
    QToolButton* lamp = buttonOf(PrintCtl::instHandle, "LightSet");
    EXPECT_TRUE(shows(lamp, "lamp"));
    ASSERT_TRUE(rig.waitForCommand("M145", seconds(5), from)) << "the lamp as configured, at every opening";

    from = rig.frameCount();
    ASSERT_TRUE(Rig::tap("PrintCtl", "LightSet"));
    EXPECT_FALSE(config->getLedStatus());
    EXPECT_TRUE(shows(lamp, "lamp_n"));
    ASSERT_TRUE(Rig::tap("PrintCtl", "LightSet"));
    EXPECT_TRUE(config->getLedStatus());
    EXPECT_TRUE(shows(lamp, "lamp"));
    Commands lampCommands;
    for (const std::string& c : rig.commands(from))
        if (c == "M144" || c == "M145") lampCommands.push_back(c);
    EXPECT_THAT(lampCommands, ElementsAre("M144", "M145"));
    EXPECT_NE(PrintCtl::instHandle, nullptr) << "the pop-up stays open";

    // A press on the page near the pop-up (beside the stop button) keeps it; one elsewhere closes it.
    testsupport::touch::tapAt(BuildPrint::instBuildPrint, QPoint(233, 160));
    EXPECT_NE(PrintCtl::instHandle, nullptr);
    testsupport::touch::tapAt(BuildPrint::instBuildPrint, QPoint(100, 150));
    EXPECT_EQ(PrintCtl::instHandle, nullptr);

    config->setLedStatus(false);
    from = rig.frameCount();
    openPopUp();
    EXPECT_TRUE(shows(buttonOf(PrintCtl::instHandle, "LightSet"), "lamp_n"));
    ASSERT_TRUE(rig.waitForCommand("M144", seconds(5), from));
    // With the pop-up open, pause only closes it.
    shelltest::waitUntilGuardFree();
    ASSERT_TRUE(Rig::tap("BuildPrint", "play_pause"));
    EXPECT_EQ(PrintCtl::instHandle, nullptr);
    EXPECT_EQ(BuildPrint::instBuildPrint->printState, BuildPrint::PrintState::Printing);
}

// Each row steps within its bounds; at a bound the value stops there and its button greys out.
TEST_F(InPrint, TheParametersStepWithinTheirBounds) {
    Rig rig;
    rig.startWindow();
    struct Case {
        const char* what;
        _printcfg_t record;  // speed, flow, plate, extruder, zoffset, set_flag
        std::vector<const char*> presses;
        const char* label;
        const char* shown;
        const char* minus;
        const char* plus;
        bool minusEnabled, plusEnabled;
    };
    const Case cases[] = {
        {"speed to its floor",
         {55, 100, 60, 210, 0, 1},
         {"btnSpeedDec"},
         "buildSpeed",
         "50%",
         "btnSpeedDec",
         "btnSpeedInc",
         false,
         true},
        {"speed a step",
         {60, 100, 60, 210, 0, 1},
         {"btnSpeedDec"},
         "buildSpeed",
         "55%",
         "btnSpeedDec",
         "btnSpeedInc",
         true,
         true},
        {"speed to its top",
         {295, 100, 60, 210, 0, 1},
         {"btnSpeedInc"},
         "buildSpeed",
         "300%",
         "btnSpeedDec",
         "btnSpeedInc",
         true,
         false},
        {"nozzle to its floor",
         {100, 100, 60, 171, 0, 1},
         {"btnNozzleDec"},
         "extruderTemp",
         "170",
         "btnNozzleDec",
         "btnNozzleInc",
         false,
         true},
        {"nozzle back up",
         {100, 100, 60, 171, 0, 1},
         {"btnNozzleDec", "btnNozzleInc"},
         "extruderTemp",
         "171",
         "btnNozzleDec",
         "btnNozzleInc",
         true,
         true},
        {"a nozzle below its floor, up",
         {100, 100, 60, 0, 0, 1},
         {"btnNozzleInc"},
         "extruderTemp",
         "1",
         "btnNozzleDec",
         "btnNozzleInc",
         true,
         true},
        {"a nozzle below its floor, down",
         {100, 100, 60, 0, 0, 1},
         {"btnNozzleDec"},
         "extruderTemp",
         "170",
         "btnNozzleDec",
         "btnNozzleInc",
         false,
         true},
        {"platform to its top",
         {100, 100, 109, 210, 0, 1},
         {"btnPlateInc"},
         "platformTemp",
         "110",
         "btnPlateDec",
         "btnPlateInc",
         true,
         false},
        {"Z a step",
         {100, 100, 60, 210, 0, 1},
         {"btnZInc"},
         "buildZOffset",
         "0.02mm",
         "btnZDec",
         "btnZInc",
         true,
         true},
        {"Z to its top",
         {100, 100, 60, 210, 98, 1},
         {"btnZInc"},
         "buildZOffset",
         "1.00mm",
         "btnZDec",
         "btnZInc",
         true,
         false},
        {"Z to its floor",
         {100, 100, 60, 210, -98, 1},
         {"btnZDec"},
         "buildZOffset",
         "-1.00mm",
         "btnZDec",
         "btnZInc",
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        printdetail_write_config(&c.record);
        PrintDetail detail(false, false, 0);
        detail.show();
        for (const char* press : c.presses) {
            // The Z offset is on the second sub-page.
            if (!buttonOf(&detail, press)->isVisible()) testsupport::touch::tap(buttonOf(&detail, "down"));
            testsupport::touch::tap(buttonOf(&detail, press));
        }
        EXPECT_EQ(textOf(&detail, c.label), c.shown);
        EXPECT_EQ(buttonOf(&detail, c.minus)->isEnabled(), c.minusEnabled);
        EXPECT_EQ(buttonOf(&detail, c.plus)->isEnabled(), c.plusEnabled);
    }
}

TEST_F(InPrint, TheSavedParametersWinOverTheDefaultsAndFlowStaysAtAHundred) {
    Rig rig;
    rig.startWindow();
    shelltest::passStartupProbeCheck(*rig.board);  // its notice is out of the way
    const _printcfg_t saved{150, 120, 70, 220, -24, 1};
    printdetail_write_config(&saved);
    {
        PrintDetail detail(false, true, 7000);
        detail.initNozzleTemp = 205;
        detail.initPlateTemp = 55;
        detail.initView();
        detail.show();
        EXPECT_EQ(textOf(&detail, "buildSpeed"), "150%");
        EXPECT_EQ(textOf(&detail, "extruderTemp"), "220");
        EXPECT_EQ(textOf(&detail, "platformTemp"), "70");
        EXPECT_EQ(textOf(&detail, "buildZOffset"), "-0.24mm");
        EXPECT_EQ(textOf(&detail, "buildPurge"), "100%");
        EXPECT_TRUE(detail.findChild<QLabel*>("buildPurge")->isHidden());
        EXPECT_TRUE(buttonOf(&detail, "btnPurgeInc")->isHidden());
        // Page two, and back.
        EXPECT_FALSE(buttonOf(&detail, "up")->isEnabled());
        testsupport::touch::tap(buttonOf(&detail, "down"));
        EXPECT_EQ(textOf(&detail, "label"), "2/2");
        EXPECT_TRUE(detail.findChild<QWidget*>("OnePageWidget")->isHidden());
        EXPECT_FALSE(detail.findChild<QWidget*>("twoPageWidget")->isHidden());
        EXPECT_FALSE(buttonOf(&detail, "down")->isEnabled());
        // OK on the second page does what OK does: the record keeps flow 100.
        testsupport::touch::tap(buttonOf(&detail, "ok_2"));
        _printcfg_t kept{};
        ASSERT_EQ(printdetail_read_config(&kept), 0);
        EXPECT_EQ(kept.flow, 100);
        EXPECT_EQ(kept.speed, 150);
        EXPECT_EQ(kept.set_flag, 1);
        ASSERT_NE(OneButtonDialog::instOneButtonDialog, nullptr);
        EXPECT_EQ(noticeText(), "Parameter set successfully");
        // A second tap that came before the notice was up reuses it, with its full stop.
        testsupport::touch::tap(buttonOf(OneButtonDialog::instOneButtonDialog, "ok"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testsupport::touch::tapsInOneBatch({buttonOf(&detail, "ok_2"), buttonOf(&detail, "ok_2")});
        EXPECT_EQ(noticeText(), "Parameter set successfully.");
    }
    // A cleared record: the pop-up's targets, speed 100 and no offset.
    printdetail_clear_config();
    PrintDetail detail(false, true, 7000);
    detail.initNozzleTemp = 205;
    detail.initPlateTemp = 55;
    detail.initView();
    EXPECT_EQ(textOf(&detail, "buildSpeed"), "100%");
    EXPECT_EQ(textOf(&detail, "extruderTemp"), "205");
    EXPECT_EQ(textOf(&detail, "platformTemp"), "55");
    EXPECT_EQ(textOf(&detail, "buildZOffset"), "0.00mm");
}

// OK while the job streams: the targets go out after the next line, the moves after it run at the
// new speed and height, the print page shows them and the record keeps them for a power cut.
TEST_F(InPrint, OkWhileStreamingReachesTheBoardAndTheRecord) {
    Rig rig;
    startStreaming(rig, job(3000, "M140 S60\nM104 S200 T0"));
    openPopUp();
    // Two taps before the dialog was up open one dialog.
    QToolButton* printset = buttonOf(Rig::shown("PrintCtl"), "printset");
    testsupport::touch::tapsInOneBatch({printset, printset});
    ASSERT_NE(PrintDetail::instPrintDetail, nullptr);
    QWidget* detail = PrintDetail::instPrintDetail;
    EXPECT_EQ(shelltest::shownCount("PrintDetail"), 1);
    EXPECT_EQ(textOf(detail, "extruderTemp"), "200");
    EXPECT_EQ(textOf(detail, "platformTemp"), "60");
    for (const char* press : {"btnSpeedInc", "btnNozzleInc", "btnPlateInc"})
        testsupport::touch::tap(buttonOf(detail, press));
    testsupport::touch::tap(buttonOf(detail, "down"));
    testsupport::touch::tap(buttonOf(detail, "btnZInc"));
    const size_t before = rig.frameCount();
    testsupport::touch::tap(buttonOf(detail, "ok_2"));

    ASSERT_TRUE(rig.waitForCommand("M104 S201 T0", seconds(10), before));
    ASSERT_TRUE(rig.waitForCommand("M140 S61", seconds(10), before));
    const Commands seen = rig.commands(before);
    EXPECT_FALSE(has(seen, "M104 S0 T0"));
    // Every move after the targets runs 5 % faster and 0.02 mm higher.
    const size_t targets = std::max(indexOf(seen, "M104 S201 T0"), indexOf(seen, "M140 S61"));
    ASSERT_TRUE(Rig::waitFor([&] { return rig.commands(before).size() > targets + 3; }, seconds(10)));
    const Commands after = rig.commands(before);
    for (size_t i = targets + 1; i < after.size(); ++i) {
        if (after[i].rfind("G1 X", 0) != 0) continue;
        EXPECT_NE(after[i].find(" Z205.02 "), std::string::npos) << after[i];
        EXPECT_NE(after[i].find(" F630"), std::string::npos) << after[i];
    }
    _printcfg_t kept{};
    ASSERT_EQ(printdetail_read_config(&kept), 0);
    EXPECT_EQ(kept.set_flag, 1);
    EXPECT_EQ(kept.speed, 105);
    EXPECT_EQ(kept.zoffset, 2);
    EXPECT_EQ(kept.extruder, 201);
    EXPECT_EQ(kept.plate, 61);
    EXPECT_EQ(kept.flow, 100);
    ASSERT_TRUE(
        Rig::waitFor([] { return textOf(BuildPrint::instBuildPrint, "speed") == "105%"; }, seconds(5)));
    EXPECT_EQ(textOf(BuildPrint::instBuildPrint, "zValue"), "0.02");
    EXPECT_NE(PrintDetail::instPrintDetail, nullptr) << "the dialog stays open after OK";

    // Closing the pop-up (as a run-out does; the dialog covers the page) closes the dialog opened
    // from it.
    PrintCtl::instHandle->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(PrintCtl::instHandle, nullptr);
    EXPECT_EQ(PrintDetail::instPrintDetail, nullptr);
}

// A file that starts with its nozzle off: OK leaves it to the file, which heats later.
TEST_F(InPrint, OkNeverSwitchesOffANozzleWhoseFileTargetIsZero) {
    Rig rig;
    startStreaming(rig, job(3000, "M104 S0 T0", 300, "M104 S200 T0"));
    openPopUp();
    ASSERT_TRUE(Rig::tap("PrintCtl", "printset"));
    QWidget* detail = PrintDetail::instPrintDetail;
    EXPECT_EQ(textOf(detail, "extruderTemp"), "0");
    EXPECT_EQ(textOf(detail, "platformTemp"), "0");
    const size_t before = rig.frameCount();
    testsupport::touch::tap(buttonOf(detail, "ok"));
    ASSERT_TRUE(rig.waitForCommand(move(310), seconds(30), before));
    const Commands seen = rig.commands(before);
    EXPECT_FALSE(has(seen, "M104 S0 T0"));
    EXPECT_FALSE(has(seen, "M140 S0"));
    EXPECT_TRUE(has(seen, "M104 S200 T0")) << "the file's own target still goes out";
}

// Paused from streaming: the page waits for the park, heats to 230, unloads, loads; Back leaves
// the job paused, and its resume heats to the job's targets and streams on.
TEST_F(InPrint, AFilamentChangeWhileStreamingParksFirstThenUnloadsAndLoads) {
    Rig rig;
    startStreaming(rig, job(3000));
    ManualClock clock;
    setPageClock(&clock);
    openPopUp();
    const size_t asked = rig.frameCount();
    changeFilament();
    EXPECT_EQ(PrintCtl::instHandle, nullptr) << "the pop-up closes after YES";
    EXPECT_EQ(tips(), "pause print...");
    EXPECT_TRUE(changeButtonShown("back"));
    EXPECT_FALSE(changeButtonShown("ok"));
    EXPECT_EQ(BuildPrint::instBuildPrint->printState, BuildPrint::PrintState::Paused);
    EXPECT_EQ(rig.window->moveMode, MoveMode::Paused);
    ASSERT_TRUE(Rig::waitFor([] { return tips() == "Heating..."; }, seconds(60)));
    // The engine's park, then the page's; only then the change heats.
    const Commands parked = rig.commands(asked);
    const size_t park = indexOf(parked, "G1 X100 Y100 F2000");
    ASSERT_LT(park, parked.size());
    EXPECT_THAT(Commands(parked.begin() + static_cast<long>(park) + 1, parked.end()),
                ElementsAre("M104 S230 T0"));
    EXPECT_FALSE(enabled("play_pause")) << "the change page has the screen";

    EXPECT_THAT(unloadAndLoad(rig, clock), ElementsAreArray(concat({kUnload, kLoad})));
    const size_t leaving = rig.frameCount();
    back();
    EXPECT_THAT(rig.commands(leaving), ElementsAre("M104 S0 T0"));
    EXPECT_EQ(BuildPrint::instBuildPrint->printState, BuildPrint::PrintState::Paused);
    EXPECT_TRUE(enabled("play_pause"));
    EXPECT_TRUE(enabled("stop"));

    const size_t resumed = rig.frameCount();
    shelltest::waitUntilGuardFree();
    ASSERT_TRUE(Rig::tap("BuildPrint", "play_pause"));
    ASSERT_TRUE(Rig::waitFor([] { return enabled("stop"); }, seconds(60)));
    const Commands after = rig.commands(resumed);
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(Commands(after.begin(), after.begin() + 2), (Commands{"M140 S0", "M104 S200 T0"}));
    EXPECT_FALSE(has(after, "M104 S230 T0"));
    EXPECT_EQ(BuildPrint::instBuildPrint->printState, BuildPrint::PrintState::Printing);
    const size_t streaming = rig.frameCount();
    ASSERT_TRUE(Rig::waitFor(
        [&] {
            const Commands more = rig.commands(streaming);
            return std::any_of(more.begin(), more.end(),
                               [](const std::string& c) { return c.rfind("G1 X", 0) == 0; });
        },
        seconds(30)));
}

// Already paused and parked: the change heats at once, the pause keeps its targets and stays a
// pause.
TEST_F(InPrint, AFilamentChangeWhilePausedNeitherWaitsNorForgetsThePausesTargets) {
    Rig rig;
    startStreaming(rig, job(3000));
    ManualClock clock;
    setPageClock(&clock);
    shelltest::waitUntilGuardFree();
    ASSERT_TRUE(Rig::tap("BuildPrint", "play_pause"));
    ASSERT_TRUE(Rig::waitFor([] { return enabled("play_pause"); }, seconds(60)));
    ASSERT_TRUE(Rig::waitFor([&] { return rig.window->getTargetExtruderTemp() == 0; }, seconds(5)))
        << "the pause switched the nozzle off";
    openPopUp();
    const size_t asked = rig.frameCount();
    changeFilament();
    EXPECT_EQ(tips(), "Heating...");
    EXPECT_THAT(rig.commands(asked), ElementsAre("M104 S230 T0")) << "nothing asked of the engine again";
    EXPECT_EQ(BuildPrint::instBuildPrint->printState, BuildPrint::PrintState::Paused);

    EXPECT_THAT(unloadAndLoad(rig, clock), ElementsAreArray(concat({kUnload, kLoad})));
    back();
    EXPECT_EQ(BuildPrint::instBuildPrint->printState, BuildPrint::PrintState::Paused);
    EXPECT_EQ(rig.window->moveMode, MoveMode::Paused);

    const size_t resumed = rig.frameCount();
    shelltest::waitUntilGuardFree();
    ASSERT_TRUE(Rig::tap("BuildPrint", "play_pause"));
    ASSERT_TRUE(Rig::waitFor([] { return enabled("stop"); }, seconds(60)));
    const Commands after = rig.commands(resumed);
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(Commands(after.begin(), after.begin() + 2), (Commands{"M140 S0", "M104 S200 T0"}));
    EXPECT_FALSE(has(after, "G1 Z1000 F300")) << "a paused job is resumed, not restarted";
}

// Before streaming: the change heats at once; its 230 degrees never become the job's, and the
// resume makes the start again at the job's own target.
TEST_F(InPrint, AFilamentChangeBeforeStreamingKeepsTheJobsTargetAndStartsAgain) {
    Rig rig({150, 25, ""});
    rig.root.write("/data/part.gcode", job(20));
    rig.startWindow();
    rig.board->control("motion-speed 100");
    ManualClock clock;
    setPageClock(&clock);
    const size_t before = rig.frameCount();
    rig.startPrint("memory", "part.gcode");
    ASSERT_TRUE(rig.waitForCommand("G1 X-90 Y-90 F2000", seconds(30), before));
    // Still heating for the job: the board's nozzle below the start's threshold.
    nozzleAt(rig, 150);
    openPopUp();
    const size_t asked = rig.frameCount();
    changeFilament();
    EXPECT_EQ(tips(), "Heating...");
    const Commands stopped = rig.commands(asked);
    EXPECT_THAT(stopped, ElementsAre("M140 S0", "M104 S0 T0", "M112", "M104 S230 T0"));
    // Refreshes that read the change's target come and go while it runs.
    ASSERT_TRUE(Rig::waitFor([&] { return rig.window->getTargetExtruderTemp() == 230; }, seconds(5)));
    QTest::qWait(2500);
    EXPECT_EQ(BuildPrint::instBuildPrint->m_buildFileNozzleTemp, 200);

    EXPECT_THAT(unloadAndLoad(rig, clock), ElementsAreArray(concat({kUnload, kLoad})));
    back();
    QTest::qWait(1500);
    EXPECT_EQ(BuildPrint::instBuildPrint->m_buildFileNozzleTemp, 200);

    const size_t resumed = rig.frameCount();
    shelltest::waitUntilGuardFree();
    ASSERT_TRUE(Rig::tap("BuildPrint", "play_pause"));
    ASSERT_TRUE(rig.waitForCommand("G1 X-90 Y-90 F2000", seconds(30), resumed));
    const Commands restart = rig.commands(resumed);
    EXPECT_EQ(Commands(restart.begin(), restart.begin() + 2), (Commands{"M140 S0", "M104 S200 T0"}));
    EXPECT_TRUE(has(restart, "G92 X105 Y105 Z212.00 A0 B0")) << "homed again";
    ASSERT_TRUE(Rig::waitFor([] { return BuildPrint::instBuildPrint == nullptr; }, seconds(90)));
    EXPECT_EQ(noticeText(), "Build completed!");
}

// A file's "M25" while the change question is open closes the pop-up under it: YES still opens
// the change on the print page that is there.
TEST_F(InPrint, APopUpClosedWhileItsQuestionIsOpenIsNotUsedAfterwards) {
    Rig rig;
    startStreaming(rig, job(3000, "M104 S200 T0", 150, "M25"));
    openPopUp();
    QTimer yesOnceClosed;
    QObject::connect(&yesOnceClosed, &QTimer::timeout, [&] {
        TwoButtonDialog* question = TwoButtonDialog::instTwoButtonDialog;
        if (PrintCtl::instHandle || !question || OneTimesClicked()->isHasClicked()) return;
        yesOnceClosed.stop();
        testsupport::touch::tap(buttonOf(question, "ok"));
    });
    yesOnceClosed.start(20);
    ASSERT_TRUE(Rig::tap("PrintCtl", "ChangeFilament"));
    EXPECT_FALSE(yesOnceClosed.isActive()) << "answered once the pop-up had gone";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(PrintCtl::instHandle, nullptr);
    ASSERT_NE(ChangFilament::instHandle, nullptr);
    ASSERT_TRUE(Rig::waitFor([] { return tips() == "Heating..."; }, seconds(60)));
    EXPECT_EQ(BuildPrint::instBuildPrint->printState, BuildPrint::PrintState::Paused);
}

}  // namespace
