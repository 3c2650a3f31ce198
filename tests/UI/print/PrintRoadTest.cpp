// The whole print road on the simulated board, by tapping widgets: Build, a storage, a file,
// Print; then what the board received, in order. Pause, resume and cancel from the page and from
// the slicer, the USB disk's copy into internal storage, and the start's safeguards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <thread>

#include "Config/Config.h"
#include "Dialog/OneButtonDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "Execute/ExecuteReturnHome.h"
#include "UI/maintenance/Manual.h"
#include "UI/print/BuildFileManage.h"
#include "UI/print/BuildPrint.h"
#include "UI/shell/MainWindow.h"
#include "serial/SerialObject.h"
#include "tests/UI/print/PrintRoadRig.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/GxFile.h"
#include "wifiDevice/myServer.h"

namespace {

// Each test holds the process's link, configuration and records: a process of its own.
class PrintRoad : public shelltest::OwnProcessTest {};

using printroad::Commands;
using printroad::Rig;
using std::chrono::seconds;
using testing::ElementsAreArray;

// Homing: approaches, back-offs and stops, nothing else.
bool isHoming(const std::string& command) {
    // rfind with position 0 tests the start of the string only, so the feed rate behind the
    // distance is free: "G1 Z1000 F300" counts as homing, "G1 Z212.00 F300" does not.
    return command == "M112" || command.rfind("G1 Z1000", 0) == 0 || command.rfind("G1 Z-1000", 0) == 0 ||
           command.rfind("G1 X1000", 0) == 0 || command.rfind("G1 X-1000", 0) == 0 ||
           command.rfind("G1 Y1000", 0) == 0 || command.rfind("G1 Y-1000", 0) == 0;
}

// The commands with the homing block between the job's heating and the position declaration
// taken out; false when that block holds anything but homing.
bool withoutHoming(Commands& commands) {
    // The first match is the job's own heating. The same text comes again from the engine's
    // heat-up and from the file, both after the declaration.
    const auto heat = std::find(commands.begin(), commands.end(), "M104 S200 T0");
    const auto declare = std::find(commands.begin(), commands.end(), "G92 X105 Y105 Z212.00 A0 B0");
    // A distance of 3 is the least that leaves room for "M112" and "G90" between heating and
    // declaration. At exactly 3 the homing block is empty, and nothing is erased.
    if (heat == commands.end() || declare == commands.end() || declare - heat < 3) return false;
    // The homing ends with the page's "M112" and "G90" before the declaration.
    const auto end = declare - 2;
    if (!std::all_of(heat + 1, end, isHoming)) return false;
    commands.erase(heat + 1, end);
    return true;
}

// The first "M140 S0" and "M104 S0 T0" switch both heaters off; the next pair sets the job's
// targets, with the platform at 0 because the file names none. The "M112" and "G90" are those that
// withoutHoming leaves standing.
const Commands kStart = {"M17", "M140 S0", "M104 S0 T0", "M140 S0", "M104 S200 T0", "M112", "G90",
                         "G92 X105 Y105 Z212.00 A0 B0", "G1 X-90 Y-90 F2000",
                         // the engine's heat-up
                         "M104 S200 T0", "M140 S0"};
// The end of a job that ran through. Its park goes to X90 Y90, a cancel parks at X95 Y95 and a
// pause at X100 Y100, so the tests can tell from the target which park they see. "M50 S0" likewise
// stands for a normal end: tests of cancelled and failed jobs expect it to be absent.
const Commands kEnd = {"M107",
                       "M140 S0",
                       "M104 S0 T0",
                       "M50 S0",
                       "G1 Z212.00 F300",
                       "G1 X90 Y90 F2000",
                       "G90",
                       "G92 X100 Y100 Z212.00",
                       "M18"};
// Follows a completed print as well as a cancel during streaming, so both tests append it to their
// own ending.
const Commands kTeardown = {"M18", "M112", "M17 Y", "G92 E0", "M112", "M18"};

Commands concat(std::initializer_list<Commands> parts) {
    Commands all;
    for (const Commands& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Looks at the instance pointer and not at visibility: a page that is merely hidden still counts
// as present.
bool pageGone() {
    return BuildPrint::instBuildPrint == nullptr;
}

// The text of the notice shown last.
QString noticeText() {
    // Gives an empty string when no notice is up, so a check that the text differs from "Build
    // completed!" also holds without any notice.
    OneButtonDialog* notice = OneButtonDialog::instOneButtonDialog;
    if (!notice || !notice->isVisible()) return QString();
    return notice->findChild<QWidget*>("label")->property("text").toString();
}

TEST_F(PrintRoad, FromInternalStorageEveryCommandInItsPlace) {
    Rig rig;
    rig.root.write("/data/part.gcode", printroad::movesFile(40));
    rig.startWindow();
    // Taken after the start-up and before the first tap, so that the frames of the start-up stay
    // out of the comparison.
    const size_t before = rig.frameCount();
    rig.startPrint("memory", "part.gcode");
    ASSERT_NE(BuildPrint::instBuildPrint, nullptr);
    EXPECT_EQ(BuildPrint::instBuildPrint->printFilePath,
              QString::fromStdString(rig.root.file("/data/part.gcode")));
    ASSERT_TRUE(Rig::waitFor(pageGone, seconds(90)));
    EXPECT_EQ(noticeText(), "Build completed!");
    Commands seen = rig.commands(before);
    ASSERT_TRUE(withoutHoming(seen)) << testing::PrintToString(seen);
    // The match is exact in content, order and length: one extra command anywhere between the
    // first tap and the end of the page fails the test.
    EXPECT_THAT(seen, ElementsAreArray(concat({kStart, printroad::streamedMoves(40), kEnd, kTeardown})));
    EXPECT_EQ(rig.window->machineStatus, MachineStatus::Ready);
    EXPECT_EQ(rig.window->moveMode, MoveMode::Ready);
    // The job's records are gone with it.
    EXPECT_EQ(getConfigFile()->configFile()->getPowerOffResumePrintFileName(), "");
}

// The moves of the file in the order the board got them.
Commands movesSeen(const Commands& commands) {
    Commands moves;
    // Only the numbered moves contain " Y40 E"; the positioning line "G1 X10 Y40 F6000" has no E
    // and is left out.
    for (const std::string& c : commands)
        if (c.find(" Y40 E") != std::string::npos) moves.push_back(c);
    return moves;
}

// Returns the list's size when the command is absent, so tests compare with size() to prove
// absence. The result counts from the start of the list even when the search starts at from, which
// is clamped to stay within it.
size_t indexOf(const Commands& commands, const std::string& command, size_t from = 0) {
    const auto at = std::find(commands.begin() + static_cast<long>(std::min(from, commands.size())),
                              commands.end(), command);
    return static_cast<size_t>(at - commands.begin());
}

// False while the page is not shown, so waiting on it covers both the page's appearance and the
// button's release.
bool enabled(const char* button) {
    QWidget* page = Rig::shown("BuildPrint");
    auto* b = page ? page->findChild<QToolButton*>(button) : nullptr;
    return b && b->isEnabled();
}

// As the slicer server does: on a thread of its own.
void slicer(Rig& rig, void (myServer::*signal)()) {
    // The join returns once the signal has been emitted. Slots queued to the main thread run only
    // when its event loop turns, so callers wait for the effect before they check it. As the main
    // thread blocks here, a slot that the emitter waits for would deadlock.
    std::thread([&] { (rig.window->slicerServer->*signal)(); }).join();
}

TEST_F(PrintRoad, PauseResumeAndCancelFromThePage) {
    Rig rig;
    // 400 moves keep the job streaming long enough to be paused, resumed and cancelled on the way;
    // the short files of other tests would run out first.
    rig.root.write("/data/part.gcode", printroad::movesFile(400));
    rig.startWindow();
    const size_t before = rig.frameCount();
    rig.startPrint("memory", "part.gcode");
    // The fifth move on the board proves that the engine is streaming, so this pause goes through
    // the engine and not through the page's handling before the stream.
    ASSERT_TRUE(rig.waitForCommand("G1 X10.5 Y40 E0.5", seconds(60), before));

    ASSERT_TRUE(Rig::tap("BuildPrint", "play_pause"));
    EXPECT_EQ(rig.window->moveMode, MoveMode::Paused);
    const size_t paused = rig.frameCount();
    ASSERT_TRUE(rig.waitForCommand("G1 X100 Y100 F2000", seconds(60), paused));
    // The move mode changes with the tap, but the page reaches its paused state later; the button
    // becoming usable again marks that point, and a resume tapped earlier would be refused.
    ASSERT_TRUE(Rig::waitFor([] { return enabled("play_pause"); }, seconds(30)));
    EXPECT_EQ(BuildPrint::instBuildPrint->printState, BuildPrint::PrintState::Paused);

    const size_t resumed = rig.frameCount();
    ASSERT_TRUE(Rig::tap("BuildPrint", "play_pause"));
    // Stop being enabled again marks the end of the resume, reheating included.
    ASSERT_TRUE(Rig::waitFor([] { return enabled("stop"); }, seconds(60)));
    EXPECT_EQ(BuildPrint::instBuildPrint->printState, BuildPrint::PrintState::Printing);
    EXPECT_EQ(rig.window->moveMode, MoveMode::Moving);
    const Commands afterResume = rig.commands(resumed);
    // Reheated to the job's targets before the engine went on.
    EXPECT_EQ(Commands(afterResume.begin(), afterResume.begin() + 2), (Commands{"M140 S0", "M104 S200 T0"}));

    ASSERT_TRUE(rig.waitForCommand("G1 X20.0 Y40 E10.0", seconds(60), resumed));
    {
        // Must exist before the tap: the question runs modally inside it, and the tap returns only
        // after the question has been answered. The braces end the polling before later notices
        // appear.
        printroad::AnswerWhenShown yes("TwoButtonDialog", "ok");
        ASSERT_TRUE(Rig::tap("BuildPrint", "stop"));
        EXPECT_GE(yes.taps(), 1);
    }
    ASSERT_TRUE(Rig::waitFor(pageGone, seconds(60)));
    EXPECT_NE(noticeText(), "Build completed!");

    const Commands all = rig.commands(before);
    // Every move streamed once, in order, up to where the job was cancelled.
    const Commands moves = movesSeen(all);
    const Commands expected = printroad::streamedMoves(400);
    // Move 100, "G1 X20.0 Y40 E10.0", was seen before Stop was tapped, so more than 100 must have
    // gone out. All 400 would mean that the cancel came too late to show anything.
    ASSERT_GT(moves.size(), 100u);
    ASSERT_LT(moves.size(), 400u);
    // The first four entries of the expected list are the heater line, "G90" and two positioning
    // lines; the numbered moves start behind them. Comparing a prefix of equal length shows up a
    // move lost or repeated around the pause.
    EXPECT_EQ(moves, Commands(expected.begin() + 4, expected.begin() + 4 + static_cast<long>(moves.size())));
    // The pause park after the engine paused, the cancel park after it stopped, then the teardown.
    const Commands tail = rig.commands(paused);
    const size_t pausePark = indexOf(tail, "G1 Z212.00 F300");
    EXPECT_EQ(indexOf(tail, "G1 X100 Y100 F2000"), pausePark + 1);
    const Commands end = rig.commands(resumed);
    const size_t quit = indexOf(end, "G1 X95 Y95 F2000");
    ASSERT_LT(quit, end.size());
    // Four commands lead up to the cancel park, from "M112" to the lift to Z212. The slice runs to
    // the end of the log, so nothing may follow the teardown either.
    EXPECT_EQ(Commands(end.begin() + static_cast<long>(quit) - 4, end.end()),
              concat({{"M112", "M140 S0", "M104 S0 T0", "G1 Z212.00 F300", "G1 X95 Y95 F2000", "G90", "M18"},
                      kTeardown}));
    EXPECT_EQ(indexOf(all, "M50 S0"), all.size());
}

TEST_F(PrintRoad, TheSlicersPauseResumeAndCancel) {
    Rig rig;
    rig.root.write("/data/part.gcode", printroad::movesFile(400));
    rig.startWindow();
    const size_t before = rig.frameCount();
    rig.startPrint("memory", "part.gcode");
    // Before streaming: the page parks and cools by itself.
    slicer(rig, &myServer::sig_printpause);
    ASSERT_TRUE(
        Rig::waitFor([] { return BuildPrint::instBuildPrint->printState == BuildPrint::PrintState::Paused; },
                     seconds(10)));
    // Before streaming the page uses another park, X70 Y-70 Z150, which separates this pause from
    // the engine's at X100 Y100.
    ASSERT_TRUE(rig.waitForCommand("G1 X70 Y-70 Z150", seconds(10), before));
    const Commands start = rig.commands(before);
    const size_t park = indexOf(start, "G1 X70 Y-70 Z150");
    // The two commands straight before the park switch platform and nozzle off.
    EXPECT_EQ(Commands(start.begin() + static_cast<long>(park) - 2, start.begin() + static_cast<long>(park)),
              (Commands{"M140 S0", "M104 S0 T0"}));
    // A second pause changes nothing.
    slicer(rig, &myServer::sig_printpause);
    // Lets a queued slot run; without the wait the state would be checked before the second pause
    // had been handled at all.
    QTest::qWait(100);
    EXPECT_EQ(BuildPrint::instBuildPrint->printState, BuildPrint::PrintState::Paused);

    const size_t resumed = rig.frameCount();
    slicer(rig, &myServer::sig_printresume);
    ASSERT_TRUE(Rig::waitFor(
        [] { return BuildPrint::instBuildPrint->printState == BuildPrint::PrintState::Printing; },
        seconds(10)));
    ASSERT_TRUE(rig.waitForCommand("G1 X10.5 Y40 E0.5", seconds(60), resumed));
    // The first command after the resume sets the platform target: the page heats again before it
    // goes on.
    EXPECT_EQ(rig.commands(resumed).front(), "M140 S0");
    // Resume while printing changes nothing.
    slicer(rig, &myServer::sig_printresume);
    QTest::qWait(100);
    EXPECT_EQ(BuildPrint::instBuildPrint->printState, BuildPrint::PrintState::Printing);

    const size_t cancelled = rig.frameCount();
    slicer(rig, &myServer::sig_printcancel);
    ASSERT_TRUE(Rig::waitFor(pageGone, seconds(60)));
    const Commands end = rig.commands(cancelled);
    EXPECT_NE(indexOf(end, "G1 X95 Y95 F2000"), end.size());
    EXPECT_NE(noticeText(), "Build completed!");
}

TEST_F(PrintRoad, ACancelBeforeStreamingStopsAtOnceWithoutAPark) {
    Rig rig;
    rig.root.write("/data/part.gcode", printroad::movesFile(10));
    rig.startWindow();
    rig.startPrint("memory", "part.gcode");
    ASSERT_TRUE(Rig::waitFor([] { return enabled("stop"); }, seconds(10)));
    // Lets the tap guard's window pass, so that the tap on Stop counts.
    QTest::qWait(150);
    const size_t cancelled = rig.frameCount();
    {
        printroad::AnswerWhenShown yes("TwoButtonDialog", "ok");
        ASSERT_TRUE(Rig::tap("BuildPrint", "stop"));
    }
    ASSERT_TRUE(Rig::waitFor(pageGone, seconds(10)));
    // Homing went on while the question was open; after the answer the board is stopped and
    // cooled, the page goes and nothing is parked or streamed.
    const Commands seen = rig.commands(cancelled);
    const size_t stop = indexOf(seen, "M140 S0");
    // Keeps stop - 1 in range, and shows that at least one command came before the heaters went
    // off.
    ASSERT_GT(stop, 0u);
    EXPECT_EQ(seen[stop - 1], "M112");
    EXPECT_EQ(seen[stop + 1], "M104 S0 T0");
    // Neither the cancel park nor the position declaration may appear: the job ended while homing
    // was still under way, so no position had been declared.
    EXPECT_EQ(indexOf(seen, "G1 X95 Y95 F2000"), seen.size());
    EXPECT_EQ(indexOf(seen, "G92 X105 Y105 Z212.00 A0 B0"), seen.size());
    EXPECT_TRUE(movesSeen(seen).empty());
}

TEST_F(PrintRoad, FromTheUsbDiskThroughACheckedCopyThatARemovalLaterLeavesAlone) {
    Rig rig;
    rig.root.write("/media/usbpart.gcode", printroad::movesFile(20));
    rig.startWindow();
    // The root only holds a folder in the disk's place, so the test sets the mounted flag by hand.
    rig.window->usbMounted = true;
    const size_t before = rig.frameCount();
    rig.startPrint("upan", "usbpart.gcode");
    // Waits where the internal storage test asserts at once: the print page comes up only after
    // the copy, and it then prints the copy under /data.
    ASSERT_TRUE(Rig::waitFor([] { return BuildPrint::instBuildPrint != nullptr; }, seconds(20)));
    EXPECT_EQ(BuildPrint::instBuildPrint->printFilePath,
              QString::fromStdString(rig.root.file("/data/usbpart.gcode")));
    EXPECT_EQ(rig.root.read("/data/usbpart.gcode"), rig.root.read("/media/usbpart.gcode"));
    ASSERT_TRUE(Rig::waitFor(pageGone, seconds(90)));
    EXPECT_EQ(noticeText(), "Build completed!");
    Commands seen = rig.commands(before);
    ASSERT_TRUE(withoutHoming(seen));
    EXPECT_THAT(seen, ElementsAreArray(concat({kStart, printroad::streamedMoves(20), kEnd, kTeardown})));

    // The disk goes: the USB file's page closes, the copy in internal storage stays.
    ASSERT_NE(BuildFileManage::instBuildFileManage, nullptr);
    // The removal is reported from another thread, so its effect on the pages is waited for and
    // not checked directly.
    std::thread([&] { rig.window->usbDown(); }).join();
    ASSERT_TRUE(Rig::waitFor([] { return BuildFileManage::instBuildFileManage == nullptr; }, seconds(5)));
    EXPECT_TRUE(rig.root.exists("/data/usbpart.gcode"));
}

TEST_F(PrintRoad, ARemovalDuringTheCopyCancelsItAndLeavesNoCopy) {
    Rig rig;
    // 96 << 20 is 100,663,296 bytes, all one comment line. The size keeps the copy busy until the
    // removal arrives; a small file would be copied before it.
    rig.root.write("/media/big.gcode", "M104 S200 T0\n" + std::string(96 << 20, ';'));
    rig.startWindow();
    rig.window->usbMounted = true;
    rig.openStorage("upan");
    Rig::tapTile("big.gcode");
    QTest::qWait(150);
    // The tap has to return while the copy is still running, since the next line reports the
    // removal.
    ASSERT_TRUE(Rig::tap("BuildFileManage", "buildPrint"));
    std::thread([&] { rig.window->usbDown(); }).join();
    ASSERT_TRUE(Rig::waitFor([] { return BuildFileManage::instBuildFileManage == nullptr; }, seconds(20)));
    QTest::qWait(100);
    EXPECT_EQ(BuildPrint::instBuildPrint, nullptr);
    EXPECT_FALSE(rig.root.exists("/data/big.gcode"));
}

TEST_F(PrintRoad, OverTemperatureSwitchesBothHeatersOffWhateverIsOpen) {
    Rig rig;
    rig.root.write("/data/part.gcode", printroad::movesFile(10));
    rig.startWindow();
    rig.startPrint("memory", "part.gcode");
    ASSERT_TRUE(Rig::waitFor([] { return enabled("stop"); }, seconds(10)));
    QTest::qWait(150);
    // The cancel question stays open; the over-temperature comes while it waits.
    QTimer::singleShot(300, [&] { rig.board->control("nozzle 300"); });
    size_t hot = 0;
    QTimer::singleShot(290, [&] { hot = rig.frameCount(); });
    ASSERT_TRUE(Rig::tap("BuildPrint", "stop"));
    ASSERT_TRUE(Rig::waitFor(pageGone, seconds(10)));
    const Commands seen = rig.commands(hot);
    const size_t off = indexOf(seen, "M104 S0 T0");
    ASSERT_LT(off + 1, seen.size());
    // Nozzle first, then platform: the reverse of the order a cancel uses, which shows that the
    // over-temperature handling sent the pair.
    EXPECT_EQ(seen[off + 1], "M140 S0");
    EXPECT_EQ(noticeText(), "Abnormally print.\nPlease check the extruder.");
    // Nobody answered the question; it has to go together with the page.
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr);
    EXPECT_TRUE(movesSeen(seen).empty());
}

TEST_F(PrintRoad, AFileTheEngineCannotReadEndsInAFailureNotice) {
    Rig rig;
    testsupport::GxFile gx;
    gx.gcode = printroad::movesFile(10);
    // Valid at first, so that the start's check of the file passes and the page opens.
    rig.root.write("/data/part.gx", testsupport::gxBytes(gx));
    rig.startWindow();
    rig.startPrint("memory", "part.gx");
    ASSERT_NE(BuildPrint::instBuildPrint, nullptr);
    // Damaged after the check, before the engine opens it.
    rig.root.write("/data/part.gx", "short");
    const size_t before = rig.frameCount();
    ASSERT_TRUE(Rig::waitFor(pageGone, seconds(60)));
    EXPECT_EQ(noticeText(), "Print failed.\nPlease check the file\nand the printer.");
    const Commands seen = rig.commands(before);
    EXPECT_EQ(indexOf(seen, "M50 S0"), seen.size());
    EXPECT_TRUE(movesSeen(seen).empty());
    // Although nothing was streamed, the nozzle must still have been switched off.
    EXPECT_NE(indexOf(seen, "M104 S0 T0"), seen.size());
}

TEST_F(PrintRoad, ATargetReadBeforeThePageHeatedIsNotTheJobs) {
    // The nozzle starts at 205, above the file's 200, so heating holds nothing up; the platform is
    // cold and far from the stale target of 60.
    Rig rig({205, 25, ""});
    rig.root.write("/data/part.gcode", printroad::movesFile(10));
    rig.startWindow();
    // An earlier preheat left a platform target that the status refresh has published; the
    // file itself heats no platform.
    rig.window->serial->serialCheckCode("M140 S60");
    // Without this wait the job could start before the old target had been published, and the test
    // would pass without having tested anything.
    ASSERT_TRUE(Rig::waitFor([&] { return rig.window->getTargetPlatformTemp() == 60; }, seconds(10)));
    const size_t before = rig.frameCount();
    rig.startPrint("memory", "part.gcode");
    ASSERT_TRUE(rig.waitForCommand("G1 X10.5 Y40 E0.5", seconds(60), before));
    // The page must hold the file's values, 0 and 200, and not the 60 read earlier.
    EXPECT_EQ(BuildPrint::instBuildPrint->m_buildFilePlatformTemp, 0);
    EXPECT_EQ(BuildPrint::instBuildPrint->m_buildFileNozzleTemp, 200);
}

TEST_F(PrintRoad, AHeaterThatGainsNothingEndsTheStartWithANotice) {
    Rig rig({25, 25, ""});
    rig.root.write("/data/part.gcode", printroad::movesFile(10));
    rig.startWindow();
    // Shortens the time without gain that the page tolerates to three seconds, so the test need
    // not sit out the normal limit.
    BuildPrint::setHeatStallLimit(std::chrono::milliseconds(3000));
    QTimer cold;
    // Puts the nozzle back to 30 every 100 ms, which undoes whatever the simulated heater gains.
    QObject::connect(&cold, &QTimer::timeout, [&] { rig.board->control("nozzle 30"); });
    cold.start(100);
    rig.startPrint("memory", "part.gcode");
    ASSERT_TRUE(Rig::waitFor(pageGone, seconds(60)));
    EXPECT_EQ(noticeText(), "Heating failed.\nPlease check the heaters.");
}

TEST_F(PrintRoad, HomingThatGivesUpEndsTheStartWithANotice) {
    Rig rig;
    rig.root.write("/data/part.gcode", printroad::movesFile(10));
    rig.startWindow();
    // With a limit of zero an axis has no time to reach its end stop, so homing gives up.
    ExecuteReturnHome()->setAxisTimeLimit(std::chrono::milliseconds(0));
    const size_t before = rig.frameCount();
    rig.startPrint("memory", "part.gcode");
    ASSERT_TRUE(Rig::waitFor(pageGone, seconds(30)));
    ExecuteReturnHome()->setAxisTimeLimit(CExecuteReturnHome::kAxisTimeLimit);
    EXPECT_EQ(noticeText(), "Homing failed.\nPlease check the end stops.");
    const Commands seen = rig.commands(before);
    // A failed homing must not be followed by the declaration, which would give the board a
    // position nobody had found.
    EXPECT_EQ(indexOf(seen, "G92 X105 Y105 Z212.00 A0 B0"), seen.size());
}

// A filament change after the corner move but before streaming: the restart homes and moves to
// the corner again, and streaming waits for both.
TEST_F(PrintRoad, ARestartAfterAFilamentChangeStreamsOnlyAfterTheNewCornerMove) {
    // Starting at 150 leaves 50 degrees to heat, which gives the corner move time to finish while
    // streaming still waits.
    Rig rig({150, 25, ""});
    rig.root.write("/data/part.gcode", printroad::movesFile(10));
    rig.startWindow();
    const size_t before = rig.frameCount();
    rig.startPrint("memory", "part.gcode");
    ASSERT_TRUE(rig.waitForCommand("G1 X-90 Y-90 F2000", seconds(30), before));
    // At the corner, and the page's next motion poll has seen it there; still heating.
    ASSERT_TRUE(Rig::waitFor([&] { return rig.board->control("state").rfind("x=-90.00 y=-90.00", 0) == 0; },
                             seconds(30)));
    const size_t atCorner = rig.frameCount();
    ASSERT_TRUE(Rig::waitFor(
        [&] {
            // Reads the raw log because commands() drops queries, and "M121" is one.
            const std::vector<std::string> frames = rig.board->frames();
            return frames.size() > atCorner &&
                   std::count(frames.begin() + static_cast<long>(atCorner), frames.end(), "M121") > 0;
        },
        seconds(10)));
    ASSERT_FALSE(BuildPrint::instBuildPrint->getPrinterFileSendStatus());
    // Pauses and re-enables the page directly, standing in for the filament change; the tap on
    // play_pause below is the restart.
    BuildPrint::instBuildPrint->PausePrint();
    BuildPrint::instBuildPrint->EnablePrint();
    QTest::qWait(150);
    const size_t restart = rig.frameCount();
    ASSERT_TRUE(Rig::tap("BuildPrint", "play_pause"));
    ASSERT_TRUE(Rig::waitFor(pageGone, seconds(120)));
    const Commands seen = rig.commands(restart);
    const size_t corner = indexOf(seen, "G1 X-90 Y-90 F2000");
    const size_t firstMove = indexOf(seen, "G1 X10 Y40 F6000");
    ASSERT_LT(corner, seen.size());
    EXPECT_LT(corner, firstMove);
    EXPECT_LT(firstMove, seen.size());
    // Searching from the corner move on shows that no declaration follows it: homing and its
    // declaration come before the new corner move, not after.
    EXPECT_EQ(indexOf(seen, "G92 X105 Y105 Z212.00 A0 B0", corner), seen.size());
    EXPECT_EQ(noticeText(), "Build completed!");
}

}  // namespace

namespace {

TEST_F(PrintRoad, AJogPageOpenWhenAPrintStartsIsStoppedAndClosedFirst) {
    Rig rig;
    rig.root.write("/data/part.gcode", printroad::movesFile(10));
    rig.startWindow();
    auto* jog = new Manual;
    jog->show();
    ASSERT_EQ(Manual::instManual, jog);
    const size_t before = rig.frameCount();
    rig.startPrint("memory", "part.gcode");
    ASSERT_NE(BuildPrint::instBuildPrint, nullptr);
    // Delivers the jog page's deferred deletion now, so that the instance pointer can be checked
    // without running the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Manual::instManual, nullptr);
    ASSERT_TRUE(rig.waitForCommand("M17", seconds(10), before));
    const Commands seen = rig.commands(before);
    // The jog page's own stop, then the job's first command; nothing of the page after it.
    const auto start = std::find(seen.begin(), seen.end(), "M17");
    // Exactly these two commands may come before the job's "M17"; a jog command sent later would
    // stand among the job's own.
    EXPECT_THAT(Commands(seen.begin(), start), testing::ElementsAre("M112", "M18"));
    ASSERT_TRUE(Rig::waitFor(pageGone, seconds(90)));
}

}  // namespace
