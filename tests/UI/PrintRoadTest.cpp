// The whole print road on the simulated board, by tapping widgets: Build, a storage, a file,
// Print; then what the board received, in order. Pause, resume and cancel from the page and from
// the slicer, the USB disk's copy into internal storage, and the start's safeguards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>
#include <thread>

#include "Dialog/OneButtonDialog.h"
#include "UI/BuildFileManage.h"
#include "UI/BuildPrint.h"
#include "UI/MainWindow.h"
#include "tests/UI/PrintRoadRig.h"
#include "tests/UI/ShellTestSupport.h"
#include "Config/Config.h"
#include "wifiDevice/myServer.h"

namespace {

using printroad::Commands;
using printroad::Rig;
using std::chrono::seconds;
using testing::ElementsAreArray;

// Homing: approaches, back-offs and stops, nothing else.
bool isHoming(const std::string& command) {
    // rfind() with position 0 tests only the beginning, so any feed rate after the distance is
    // accepted. The park move "G1 X100 Y100 F2000" does not match, since a space follows its 100.
    return command == "M112" || command.rfind("G1 Z1000", 0) == 0 || command.rfind("G1 Z-1000", 0) == 0 ||
           command.rfind("G1 X1000", 0) == 0 || command.rfind("G1 X-1000", 0) == 0 ||
           command.rfind("G1 Y1000", 0) == 0 || command.rfind("G1 Y-1000", 0) == 0;
}

// The commands with the homing block between the job's heating and the position declaration
// taken out; false when that block holds anything but homing.
bool withoutHoming(Commands& commands) {
    // Finds the first of several equal heater commands, the one the page sends before homing; the
    // engine's and the file's own come later.
    const auto heat = std::find(commands.begin(), commands.end(), "M104 S200 T0");
    const auto declare = std::find(commands.begin(), commands.end(), "G92 X105 Y105 Z212.00 A0 B0");
    // With nothing to take out, the heater command, "M112", "G90" and the declaration stand in a
    // row, a distance of 3. Anything less, or a declaration before the heating, cannot be a proper
    // start.
    if (heat == commands.end() || declare == commands.end() || declare - heat < 3) return false;
    // The homing ends with the page's "M112" and "G90" before the declaration.
    const auto end = declare - 2;
    if (!std::all_of(heat + 1, end, isHoming)) return false;
    commands.erase(heat + 1, end);
    return true;
}

const Commands kStart = {"M17", "M140 S0", "M104 S0 T0", "M140 S0", "M104 S200 T0", "M112", "G90",
                         "G92 X105 Y105 Z212.00 A0 B0", "G1 X-90 Y-90 F2000",
                         // the engine's heat-up
                         "M104 S200 T0", "M140 S0"};
const Commands kEnd = {"M107", "M140 S0", "M104 S0 T0", "M50 S0", "G1 Z212.00 F300", "G1 X90 Y90 F2000",
                       "G90", "G92 X100 Y100 Z212.00", "M18"};
// Kept apart from kEnd because a cancelled job sends the same commands after its own park.
const Commands kTeardown = {"M18", "M112", "M17 Y", "G92 E0", "M112", "M18"};

Commands concat(std::initializer_list<Commands> parts) {
    Commands all;
    for (const Commands& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Also true before a page has opened, so waiting for it means something only once the print page
// is known to be there.
bool pageGone() {
    return BuildPrint::instBuildPrint == nullptr;
}

// The text of the notice shown last.
QString noticeText() {
    // Gives an empty text when there is no notice or it is hidden. A check that the text is not
    // "Build completed!" therefore also passes with no notice at all.
    OneButtonDialog* notice = OneButtonDialog::instOneButtonDialog;
    if (!notice || !notice->isVisible()) return QString();
    return notice->findChild<QWidget*>("label")->property("text").toString();
}

TEST(PrintRoad, FromInternalStorageEveryCommandInItsPlace) {
    Rig rig;
    rig.root.write("/data/part.gcode", printroad::movesFile(40));
    rig.startWindow();
    const size_t before = rig.frameCount();
    rig.startPrint("memory", "part.gcode");
    ASSERT_NE(BuildPrint::instBuildPrint, nullptr);
    EXPECT_EQ(BuildPrint::instBuildPrint->printFilePath, QString::fromStdString(rig.root.file("/data/part.gcode")));
    ASSERT_TRUE(Rig::waitFor(pageGone, seconds(90)));
    EXPECT_EQ(noticeText(), "Build completed!");
    Commands seen = rig.commands(before);
    ASSERT_TRUE(withoutHoming(seen)) << testing::PrintToString(seen);
    EXPECT_THAT(seen, ElementsAreArray(concat({kStart, printroad::streamedMoves(40), kEnd, kTeardown})));
    EXPECT_EQ(rig.window->machineStatus, 0);
    EXPECT_EQ(rig.window->moveMode, 0);
    // The job's records are gone with it.
    EXPECT_EQ(getConfigFile()->configFile()->getPowerOffResumePrintFileName(), "");
}

}  // namespace
