// A power cut mid-print: the program runs in a child process that prints from the screen and is
// killed with SIGKILL while it streams; the program then starts again on the same root and board
// and offers to resume. YES continues from the recorded line, NO clears every record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <string>

#include "Config/Config.h"
#include "Dialog/TwoButtonDialog.h"
#include "Files/ResumePrintConfigSaveFile.h"
#include "Files/printdetail_config.h"
#include "UI/print/BuildPrint.h"
#include "UI/shell/MainWindow.h"
#include "tests/UI/print/PrintRoadRig.h"
#include "tests/UI/support/ShellTestSupport.h"

namespace {

// Each test holds the process's link, configuration and records: a process of its own.
class PowerCut : public shelltest::OwnProcessTest {};

using printroad::Commands;
using printroad::Rig;
using std::chrono::seconds;

constexpr int kMoves = 400;
// Rows the engine counts before the first of the moves: the heater line, G90, the Z and the
// first XY move (the comment line is not counted).
constexpr int kRowsBeforeMoves = 4;

int recordedLine(const Rig& rig) {
    try {
        return std::stoi(rig.root.read("/data/resume_print_file"));
    } catch (...) {
        return 0;
    }
}

// Starts the print in a child process and kills it once the resume record has passed minLine.
// The resume line it recorded, or -1 when the child got nowhere.
int printAndCutThePower(Rig& rig, int minLine) {
    rig.root.write("/data/part.gcode", printroad::movesFile(kMoves));
    const pid_t child = ::fork();
    if (child == 0) {
        rig.startWindow();
        rig.startPrint("memory", "part.gcode");
        if (!BuildPrint::instBuildPrint) ::_exit(3);
        Rig::waitFor([] { return false; }, seconds(300));
        ::_exit(4);
    }
    const bool reached = Rig::waitFor([&] { return recordedLine(rig) > minLine; }, seconds(90));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return reached ? recordedLine(rig) : -1;
}

Commands movesIn(const Commands& commands) {
    Commands moves;
    for (const std::string& c : commands)
        if (c.find(" Y40 E") != std::string::npos) moves.push_back(c);
    return moves;
}

TEST_F(PowerCut, YesResumesFromTheRecordedLine) {
    Rig rig;
    const int line = printAndCutThePower(rig, 60);
    ASSERT_GT(line, kRowsBeforeMoves + 1);
    EXPECT_EQ(getConfigFile()->configFile()->getPowerOffResumePrintFileName(),
              rig.root.file("/data/part.gcode"));

    const size_t restart = rig.frameCount();
    rig.startWindow();
    printroad::AnswerWhenShown yes("TwoButtonDialog", "ok");
    ASSERT_TRUE(Rig::waitFor([] { return BuildPrint::instBuildPrint != nullptr; }, seconds(20)));
    ASSERT_TRUE(Rig::waitFor([] { return BuildPrint::instBuildPrint == nullptr; }, seconds(120)));

    const Commands seen = rig.commands(restart);
    // The moves from the recorded line on (the engine goes on at the row before it, whose move
    // the board may not have finished), each once, and none before.
    const Commands all = printroad::streamedMoves(kMoves);
    const Commands expected(all.begin() + line - 2, all.end());
    EXPECT_EQ(movesIn(seen), expected);
    // Before the first of them only the replay of the position moved the head after the corner.
    const auto corner = std::find(seen.begin(), seen.end(), "G1 X-90 Y-90 F2000");
    const auto first = std::find(seen.begin(), seen.end(), expected.front());
    ASSERT_LT(corner, first);
    for (auto c = corner + 1; c != first; ++c)
        EXPECT_TRUE(c->rfind("G92 E", 0) == 0 || c->rfind("G1 E", 0) == 0 || c->rfind("G1 Z", 0) == 0 ||
                    c->rfind("G1 X", 0) == 0 || c->rfind("G1 Y", 0) == 0 || c->rfind("M104 S200", 0) == 0 ||
                    *c == "M140 S0" || *c == "G90")
            << *c;
    EXPECT_EQ(getConfigFile()->configFile()->getPowerOffResumePrintFileName(), "");
    EXPECT_EQ(FILESNAMESPACE::ResumePrintConfigSaveFile()->getResumePrintNumber(), 0);
}

TEST_F(PowerCut, NoClearsEveryRecord) {
    Rig rig;
    ASSERT_GT(printAndCutThePower(rig, 20), 0);
    rig.startWindow();
    printroad::AnswerWhenShown no("TwoButtonDialog", "cancel");
    ASSERT_TRUE(Rig::waitFor([&] { return no.taps() > 0 && !Rig::shown("TwoButtonDialog"); }, seconds(20)));
    QTest::qWait(200);
    EXPECT_EQ(BuildPrint::instBuildPrint, nullptr);
    _printcfg_t detail{};
    printdetail_read_config(&detail);
    EXPECT_EQ(getConfigFile()->configFile()->getPowerOffResumePrintFileName(), "");
    EXPECT_EQ(FILESNAMESPACE::ResumePrintConfigSaveFile()->getResumePrintNumber(), 0);
    EXPECT_EQ(FILESNAMESPACE::ResumePrintConfigSaveFile()->getResumeBuildTime(), 0);
    EXPECT_EQ(detail.set_flag, 0);
}

}  // namespace
