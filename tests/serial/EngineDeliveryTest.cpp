// Every line reaches the board once, or the job fails: never a line lost and the job completed.
#include "tests/serial/EngineRig.h"
// (first: see there)
#include <gtest/gtest.h>

#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "Config/Config.h"
#include "Files/ResumePrintConfigSaveFile.h"

namespace {

using namespace std::chrono_literals;
using testsupport::EngineRig;
using testsupport::SimulatorOptions;
using Commands = std::vector<std::string>;

const std::string kBufferRoom = "/sys/class/gpio/gpio131/value";

std::atomic<int> notTaken{0};

void countRetries(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains("not taken")) ++notTaken;
}

SimulatorOptions oneSlot() {
    return EngineRig::fastBoard(1);
}

// Once the board's queue is full, the buffer-room line is made unreadable: the link then asks
// the board for its free slots instead.
void breakTheBufferRoomLine(const EngineRig& rig) {
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (rig.root.read(kBufferRoom).substr(0, 1) != "1" && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    rig.root.write(kBufferRoom, "");
}

TEST(EngineDelivery, ALineThatFindsNoSlotIsSentAgainAndReachesTheBoardOnce) {
    EngineRig rig(oneSlot());
    rig.link.setSlotWaitLimit(100ms);
    rig.prepare();
    notTaken = 0;
    qInstallMessageHandler(countRetries);
    // The first move keeps the queue full for about a second.
    rig.start(rig.writeFile("retry.gcode", "G1 X190 F600\nG1 X189 F60000\nG1 X188\nM107\n"));
    EXPECT_EQ(rig.finish(), 0);
    qInstallMessageHandler(nullptr);
    EXPECT_GT(notTaken.load(), 3);
    EXPECT_EQ(rig.commands(), (Commands{"M104 S215 T0", "M140 S0", "G1 X190 F600", "G1 X189 F60000",
                                        "G1 X188", "M107", "M107"}));
    EXPECT_EQ(rig.count("printOver"), 1);
}

// A queue that stays full far longer than the engine's limit for a silent board (a dwell on a
// board of one slot) while the board keeps answering: the job waits and completes.
TEST(EngineDelivery, ABusyBoardIsNotADeadBoard) {
    EngineRig rig(oneSlot());
    rig.link.setSlotWaitLimit(100ms);
    rig.link.setEngineLimits({500ms, 10s});
    rig.prepare();
    rig.start(rig.writeFile("dwell.gcode", "G4 P2500\nG1 X10\nM107\n"));
    EXPECT_EQ(rig.finish(), 0);
    EXPECT_EQ(rig.count("printFailed"), 0);
    EXPECT_EQ(rig.count("printOver"), 1);
    EXPECT_EQ(rig.commands(), (Commands{"M104 S215 T0", "M140 S0", "G4 P2500", "G1 X10", "M107", "M107"}));
}

// A board that answers only noise while its queue stays full is out of reach.
TEST(EngineDelivery, ABoardOutOfReachFailsTheJobAndKeepsTheResumeRecords) {
    EngineRig rig(oneSlot(), true);
    rig.link.setSlotWaitLimit(100ms);
    rig.link.setEngineLimits({std::chrono::milliseconds(800), std::chrono::seconds(10)});
    rig.config.setPowerOffResumePrintFileName("/data/stuck.gcode");
    rig.prepare();
    // A move of about 400 s holds the queue.
    rig.start(rig.writeFile("stuck.gcode", "M107\nG1 X0 F30\nG1 X1\nG1 X2\n"));
    ASSERT_TRUE(rig.waitForCommands(4));
    ASSERT_EQ(rig.sim->control("garbage-every 1"), "ok");
    EXPECT_EQ(rig.finish(), -1);
    EXPECT_EQ(rig.count("printFailed"), 1);
    EXPECT_EQ(rig.count("printOver"), 0);
    EXPECT_EQ(rig.commands(), (Commands{"M104 S215 T0", "M140 S0", "M107", "G1 X0 F30"}));
    EXPECT_EQ(rig.config.getPowerOffResumePrintFileName(), "/data/stuck.gcode");
}

TEST(EngineDelivery, HeatersOffIsSentAgainUntilTheBoardTakesIt) {
    EngineRig rig(oneSlot());
    rig.link.setEngineLimits({std::chrono::seconds(5), std::chrono::seconds(10)});
    rig.prepare();
    rig.link.serialSendCode("G1 X0 F30");
    breakTheBufferRoomLine(rig);
    auto off = std::async(std::launch::async, [&] { return rig.link.stopQuentaIIHeating(); });
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(rig.sim->control("reset"), "ok");
    EXPECT_TRUE(off.get());
    EXPECT_EQ(rig.commands(), (Commands{"G1 X0 F30", "M140 S0", "M104 S0 T0"}));

    rig.link.setEngineLimits({std::chrono::milliseconds(300), std::chrono::seconds(10)});
    rig.link.serialSendCode("G1 X0 F30");
    breakTheBufferRoomLine(rig);
    EXPECT_FALSE(rig.link.stopHeating());
}

TEST(EngineDelivery, RepliesWithoutANumberOrGarbledCountAsTakenAndAreNotRepeated) {
    for (const char* fault : {"no-number-every 3", "garbage-every 4"}) {
        EngineRig rig;
        rig.prepare();
        ASSERT_EQ(rig.sim->control(fault), "ok");
        std::string text;
        Commands expected{"M104 S215 T0", "M140 S0"};
        for (int i = 1; i <= 20; ++i) {
            text += "G1 X" + std::to_string(i) + "\n";
            expected.push_back("G1 X" + std::to_string(i));
        }
        expected.push_back("M107");
        rig.start(rig.writeFile("faults.gcode", text));
        EXPECT_EQ(rig.finish(), 0) << fault;
        EXPECT_EQ(rig.commands(), expected) << fault;
    }
}

}  // namespace
