// The slicer job server on loopback against the simulated board: every answer byte for byte, the
// frames the board received, control, the one-client rule, time-outs and failures that must never
// end the service.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QRegularExpression>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "Config/Config.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Probes.h"
#include "tests/wifiDevice/SlicerRig.h"

namespace {

using namespace std::chrono_literals;
using slicertest::SlicerRig;
using testing::ElementsAre;
using testing::IsEmpty;

// The empty line belongs to the answer for a machine with no end-stop text set; a text the test
// sets is followed by a single line end.
const std::string kIdleM119 =
    "CMD M119 Received.\r\nEndstop: X-max: 0 Y-max: 0 Z-min: 0\r\n\r\nMachineStatus: READY\r\nMoveMode: "
    "READY\r\nStatus: S:0 L:0 J:0 F:0\r\nok\r\n";
// The same text answers a repeated M601 from the client in control and any second client, which is
// why it is a shared constant.
const std::string kRefusal = "CMD M601 Received.\r\nControl failed.\r\nok\r\n";

// Whether a critical line holding text is logged within 5 s.
bool loggedSoon(const testsupport::LogCapture& log, const std::string& text) {
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!log.contains(QtCriticalMsg, text) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(10ms);
    // Asked once more after the loop, because the loop ends both when the text is found and when
    // the time is up.
    return log.contains(QtCriticalMsg, text);
}

// Some commands do not reach the board as they were written: G1 is preceded by M17, M106 S100
// becomes M106 S255, and M146 becomes M145 or M144. Others, such as G28, G92 and M108, are
// acknowledged without any frame.
TEST(SlicerServer, AcknowledgedCommandsAnswerAndSendTheirBoardFrames) {
    SlicerRig rig;
    auto client = rig.connect();
    const struct {
        const char* command;
        const char* answer;
        std::vector<std::string> frames;
    } cases[] = {
        {"~G1 X10 Y5 F3000\r\n", "CMD G1 Received.\r\nok\r\n", {"M17", "G1 X10 Y5 F3000"}},
        {"~G28 X Y\r\n", "CMD G28 Received.\r\nok\r\n", {}},
        {"~G90\r\n", "CMD G90 Received.\r\nok\r\n", {"G90"}},
        {"~G91\r\n", "CMD G91 Received.\r\nok\r\n", {"G91"}},
        {"~G92 X0\r\n", "CMD G92 Received.\r\nok\r\n", {}},
        {"~M17\r\n", "CMD M17 Received.\r\nok\r\n", {"M17"}},
        {"~M18\r\n", "CMD M18 Received.\r\nok\r\n", {"M18"}},
        {"~M104 S200 T0\r\n", "CMD M104 Received.\r\nok\r\n", {"M104 S200 T0"}},
        {"~M140 S60\r\n", "CMD M140 Received.\r\nok\r\n", {"M140 S60"}},
        {"~M106 S100\r\n", "CMD M106 Received.\r\nok\r\n", {"M106 S255"}},
        {"~M107\r\n", "CMD M107 Received.\r\nok\r\n", {"M107"}},
        {"~M108\r\n", "CMD M108 Received.\r\nok\r\n", {}},
        {"~M112\r\n", "CMD M112 Received.\r\nok\r\n", {"M112"}},
        {"~M146 r255 g255 b255\r\n", "CMD M146 Received.\r\nok\r\n", {"M145"}},
        {"~M146 r0\r\n", "CMD M146 Received.\r\nok\r\n", {"M144"}},
        {"~M146\r\n", "CMD M146 Received.\r\nok\r\n", {"M144"}},
        {"~M611\r\n", "CMD M611 Received.\r\nok\r\n", {}},
        {"~M612\r\n", "CMD M612 Received.\r\nok\r\n", {}},
        {"~M650\r\n", "CMD M650 Received.\r\nX: 1.0 Y: 0.5\r\nok\r\n", {}},
        {"~M0105\r\n", "CMD M105 Received.\r\nT0:25 /0 B:24/0\r\nok\r\n", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(client->command(c.command), c.answer) << c.command;
        // A frame sent after the answer is on its way; a command with none sends nothing later.
        EXPECT_EQ(rig.newFrames(c.frames.size(), 5s), c.frames) << c.command;
    }
}

TEST(SlicerServer, OneRequestNeverPutsASecondCommandOnTheLink) {
    SlicerRig rig;
    auto client = rig.connect();
    EXPECT_EQ(client->command("~M104 S200\r\n~M104 S300\r\n"), "CMD M104 Received.\r\nok\r\n");
    EXPECT_EQ(client->command("~M140 S60\n~G28\n"), "CMD M140 Received.\r\nok\r\n");
    EXPECT_EQ(client->command("~G1 X5\r\n~M112\r\n"), "CMD G1 Received.\r\nok\r\n");
    // Four frames from three requests: one each for M104 and M140, and two for G1. The M104 S300,
    // G28 and M112 that came second in their reads are missing.
    EXPECT_THAT(rig.newFrames(4), ElementsAre("M104 S200", "M140 S60", "M17", "G1 X5"));
    // The round trip of one more command, which sends no frame itself, gives a stray frame time to
    // arrive before the list is checked for being empty.
    EXPECT_EQ(client->command("~M105\r\n"), "CMD M105 Received.\r\nT0:25 /0 B:24/0\r\nok\r\n");
    EXPECT_THAT(rig.newFrames(), IsEmpty());
}

TEST(SlicerServer, TemperaturesAndProgressFollowThePrintPage) {
    SlicerRig rig;
    auto client = rig.connect();
    rig.machine.nozzle = 180;
    rig.machine.platformTempNow = 55;
    rig.machine.platformTargetTemp = 60;
    // Set while the print page is still closed, so the first M27 has to answer 0 although progress
    // is already there.
    rig.machine.progress = 0.427f;
    // The nozzle target counts only for a print.
    EXPECT_EQ(client->command("~M105\r\n"), "CMD M105 Received.\r\nT0:180 /0 B:55/60\r\nok\r\n");
    EXPECT_EQ(client->command("~M27\r\n"), "CMD M27 Received.\r\nSD printing byte 0/100\r\nok\r\n");
    rig.machine.printPage = true;
    EXPECT_EQ(client->command("  ~M105"), "CMD M105 Received.\r\nT0:180 /210 B:55/60\r\nok\r\n");
    // 0.427 is 42.7 percent and is reported as 42: the fraction is cut off, not rounded.
    EXPECT_EQ(client->command("~M27\r\n"), "CMD M27 Received.\r\nSD printing byte 42/100\r\nok\r\n");
    rig.machine.progress = 1.0f;
    EXPECT_EQ(client->command("~M27\r\n"), "CMD M27 Received.\r\nSD printing byte 100/100\r\nok\r\n");
}

TEST(SlicerServer, EndStopsAndStatesNameTheMachine) {
    SlicerRig rig;
    auto client = rig.connect();
    EXPECT_EQ(client->command("~M119\r\n"), kIdleM119);
    // From here the machine supplies the line itself, and it appears in the answer unchanged,
    // spacing included.
    rig.machine.setEndstopText("Endstop: X-max:1 Y-max:0 Z-max:1");
    rig.machine.status = MachineStatus::BuildingFromSd;
    rig.machine.move = MoveMode::Paused;
    EXPECT_EQ(client->command("~M119\r\n"),
              "CMD M119 Received.\r\nEndstop: X-max:1 Y-max:0 Z-max:1\r\nMachineStatus: BUILDING_FROM_SD\r\n"
              "MoveMode: PAUSED\r\nStatus: S:0 L:0 J:0 F:0\r\nok\r\n");
}

TEST(SlicerServer, EachStateIsReportedByTheNameOfItsValue) {
    // Row i of this table is tested together with row i of the next one. Both hold 8 rows and the
    // loop runs to kStateNameCount, so a new state needs a row in each table, or the loop would
    // read past the end.
    const std::pair<MachineStatus, const char*> machine[] = {
        {MachineStatus::Ready, "READY"},
        {MachineStatus::Paused, "PAUSED"},
        {MachineStatus::Building, "BUILDING"},
        {MachineStatus::BuildingFromSd, "BUILDING_FROM_SD"},
        {MachineStatus::Error, "ERROR"},
        {MachineStatus::CancelBuild, "CANCEL_BUILD"},
        {MachineStatus::BuildingOnboard, "BUILDING_ONBOARD"},
        {MachineStatus::HeatShutdown, "HEAT_SHUTDOWN"},
    };
    const std::pair<MoveMode, const char*> move[] = {
        {MoveMode::Ready, "READY"},
        {MoveMode::Paused, "PAUSED"},
        {MoveMode::Moving, "MOVING"},
        {MoveMode::Delay, "DELAY"},
        {MoveMode::Homing, "HOMING"},
        {MoveMode::WaitOnTool, "WAIT_ON_TOOL"},
        {MoveMode::WaitOnPlatform, "WAIT_ON_PLATFORM"},
        {MoveMode::WaitOnButton, "WAIT_ON_BUTTON"},
    };
    SlicerRig rig;
    auto client = rig.connect();
    for (int i = 0; i < kStateNameCount; ++i) {
        rig.machine.status = machine[i].first;
        rig.machine.move = move[i].first;
        const std::string answer = client->command("~M119\r\n");
        // The line end is part of the search text; without it "BUILDING" would also be found in
        // "BUILDING_FROM_SD".
        EXPECT_NE(answer.find(std::string("MachineStatus: ") + machine[i].second + "\r\n"), std::string::npos)
            << answer;
        EXPECT_NE(answer.find(std::string("MoveMode: ") + move[i].second + "\r\n"), std::string::npos)
            << answer;
    }
}

TEST(SlicerServer, ThePositionComesFromTheBoardOrTheDefault) {
    SlicerRig rig;
    auto client = rig.connect();
    const std::string answer = client->command("~M114\r\n");
    // The four board values depend on the simulated position, so their form is checked instead of
    // their numbers. "B:0" is literal in the pattern: the server adds it after the words taken
    // from the board's reply.
    EXPECT_TRUE(QRegularExpression("^CMD M114 Received\\.\\r\\nX:[-0-9.]+ Y:[-0-9.]+ Z:[-0-9.]+ A:[-0-9.]+ "
                                   "B:0\\r\\nok\\r\\n$")
                    .match(QString::fromStdString(answer))
                    .hasMatch())
        << answer;
    EXPECT_THAT(rig.newFrames(1), ElementsAre("M114"));
    rig.board.control("garbage-every 1");
    // With the board's replies spoiled there is no position to pass on, and the server answers
    // with its fixed default instead of leaving the client without a reply.
    EXPECT_EQ(client->command("~M114\r\n"), "CMD M114 Received.\r\nX:10 Y:10 Z:10 A:5 B:0\r\nok\r\n");
}

TEST(SlicerServer, MachineInformationAndTheNameM610Stores) {
    SlicerRig rig;
    // The first line is the serial number, and the spaces around it must not appear in the answer.
    rig.root.write("/opt/PROGRAM/config/serial_number", "  SN0042  \ntrue\n0\n0\n0\n");
    // The address is answered together with the line feed it has in the file, which is why the
    // expected text has "\n\r\n" after it.
    rig.root.write("/etc/MAC", "02:11:22:33:44:55\n");
    auto client = rig.connect();
    EXPECT_EQ(
        client->command("~M115\r\n"),
        "CMD M115 Received.\r\nMachine Type: Pentaro Vimor\r\nMachine Name: Vimor\r\nFirmware: v1.1.3\r\n"
        "SN: SN0042\r\nX: 200 Y: 200 Z: 200\r\nTool Count: 1\r\nMac Address: 02:11:22:33:44:55\n\r\nok\r\n");
    EXPECT_EQ(client->command("~M610 My Printer\r\n"), "CMD M610 Received.\r\nok\r\n");
    EXPECT_EQ(getConfigFile()->configFile()->getPrinterName(), "My Printer");
    // Discovery takes the name just after the answer.
    EXPECT_TRUE(rig.discoveryNameBecomes("My Printer"));
    // A name cannot add lines to the answers or the discovery reply.
    EXPECT_EQ(client->command("~M610 Lab\r\nMachine Type: x\r\n"), "CMD M610 Received.\r\nok\r\n");
    // An address file that is too short removes the whole "Mac Address" line, while a missing
    // serial number leaves its line in place with an empty value.
    rig.root.write("/etc/MAC", "short\n");
    ::unlink(rig.root.file("/opt/PROGRAM/config/serial_number").c_str());
    EXPECT_EQ(client->command("~M115\r\n"),
              "CMD M115 Received.\r\nMachine Type: Pentaro Vimor\r\nMachine Name: Lab\r\nFirmware: v1.1.3\r\n"
              "SN: \r\nX: 200 Y: 200 Z: 200\r\nTool Count: 1\r\nok\r\n");
    EXPECT_TRUE(rig.discoveryNameBecomes("Lab"));
}

TEST(SlicerServer, TheLongestNameACommandHoldsIsStoredAndReportedWhole) {
    SlicerRig rig;
    auto client = rig.connect();
    // "~M610 ", the name and "\r\n": 100 bytes, the most one command holds. Three-byte characters
    // and plain ones, so that no cut could fall anywhere unseen.
    std::string name = "Workshop ";
    while (name.size() + 3 <= 92) name += "\xE5\xB7\xA5";
    // "Workshop " is 9 bytes and 27 characters of 3 bytes bring it to 90. One more would make 93,
    // so two "x" fill the name up to 92: with 6 bytes before it and 2 after it, the command is
    // exactly 100.
    name += std::string(92 - name.size(), 'x');
    ASSERT_EQ(name.size(), 92u);
    const std::string command = "~M610 " + name + "\r\n";
    ASSERT_EQ(command.size(), 100u);
    EXPECT_EQ(client->command(command), "CMD M610 Received.\r\nok\r\n");
    EXPECT_EQ(getConfigFile()->configFile()->getPrinterName(), name);
    EXPECT_NE(client->command("~M115\r\n").find("\r\nMachine Name: " + name + "\r\n"), std::string::npos);
    EXPECT_TRUE(rig.discoveryNameBecomes(name));
}

TEST(SlicerServer, UnknownAndMalformedCommandsGetNoAnswer) {
    SlicerRig rig;
    auto client = rig.connect();
    // The list mixes text that is no command with well-formed commands the server does not know.
    // Both get silence instead of an error line, and the connection stays open for the next one.
    for (const char* text : {"~m105\r\n", "M105\r\n", "~X1\r\n", "~M999\r\n", "~G2\r\n", "hello"}) {
        ASSERT_TRUE(client->send(text));
        EXPECT_TRUE(client->silentFor(150ms)) << text;
    }
    // Only the first command of a read runs; a command cut over two reads is none.
    EXPECT_EQ(client->command("~M105\r\n~M27\r\n"), "CMD M105 Received.\r\nT0:25 /0 B:24/0\r\nok\r\n");
    EXPECT_TRUE(client->silentFor(150ms));
    // Taken alone this is a well-formed M1, which the server does not know, and the second part
    // lacks the "~". The silent wait between them keeps the two parts in separate reads.
    client->send("~M1");
    EXPECT_TRUE(client->silentFor(150ms));
    client->send("05\r\n");
    EXPECT_TRUE(client->silentFor(150ms));
    EXPECT_EQ(client->command("~M108\r\n"), "CMD M108 Received.\r\nok\r\n");
}

TEST(SlicerServer, ACommandOfOneHundredBytesRunsFromThoseBytesAlone) {
    SlicerRig rig;
    auto client = rig.connect();
    std::string text = "~M610 ";
    // The 6 bytes of "~M610 " leave 94 for the name. The "tail" sent behind them falls outside the
    // 100 bytes of the command, so it must not become part of the stored name.
    text += std::string(100 - text.size(), 'n');
    ASSERT_EQ(text.size(), 100u);
    EXPECT_EQ(client->command(text + "tail\r\n"), "CMD M610 Received.\r\nok\r\n");
    EXPECT_EQ(getConfigFile()->configFile()->getPrinterName(), std::string(94, 'n'));
}

TEST(SlicerServer, AJobPortHeldByAnotherProgramIsLoggedAndTakenOnceFreed) {
    // Another program listens on the port first, as a second slicer server on the same machine would.
    auto holder = std::make_unique<testsupport::PlainListener>();
    const uint16_t port = static_cast<uint16_t>(holder->port());
    ASSERT_NE(port, 0);

    testsupport::TempRoot root;
    testsupport::LogCapture log;
    slicertest::FakeMachine machine;
    SlicerSettings settings;
    settings.jobPort = port;
    settings.discoveryPort = 0;
    settings.discoveryInterface = "lo";
    // The two bounds appear in the log texts awaited below: the first wait is 50 ms and later ones
    // grow to no more than 200 ms.
    settings.bindRetryFirst = 50ms;
    settings.bindRetryLongest = 200ms;
    // Settings and machine are handed over before the start, since the server's threads use them
    // from then on.
    const auto startServer = [&](myServer& server) {
        server.setSettings(settings);
        server.setMachine(&machine);
        server.orbweaveprintServerStart();
    };
    // A server that stops while it waits for the port ends at once.
    auto stopped = std::make_unique<myServer>();
    startServer(*stopped);
    ASSERT_TRUE(loggedSoon(log, "next try in 50 ms"));
    const auto stop = std::chrono::steady_clock::now();
    stopped.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - stop, 1s);
    // Declared after the machine it holds a pointer to, so it is destroyed, and its threads end,
    // while the machine still exists.
    myServer server;
    startServer(server);
    // The start returns although the port is taken; jobPort stays 0 until a bind has succeeded,
    // and the loop below relies on that.
    EXPECT_EQ(server.jobPort(), 0);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "bind:" + std::string(std::strerror(EADDRINUSE))));
    // It keeps trying, and says so, while the port stays taken.
    EXPECT_TRUE(loggedSoon(log, "next try in 200 ms"));
    EXPECT_EQ(server.jobPort(), 0);

    holder.reset();
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (server.jobPort() == 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(server.jobPort(), port);
    testsupport::SlicerClient client("127.0.0.1", port);
    EXPECT_EQ(client.command("~M108\r\n"), "CMD M108 Received.\r\nok\r\n");
}

TEST(SlicerServer, ControlIsTakenOnceAndReleasedByM602) {
    SlicerRig rig;
    auto client = rig.connect();
    EXPECT_EQ(client->command("~M601\r\n"), "CMD M601 Received.\r\nControl Success.\r\nok\r\n");
    // Discovery reports 2 while a client has control and 0 once it is released, so other slicers
    // can see the state without connecting.
    EXPECT_EQ(rig.discoveryStatus(), 2);
    ASSERT_TRUE(rig.signals_.waitFor("sig_M601"));
    // Control is refused even to the client that already holds it; a second M601 is not treated as
    // a renewal.
    EXPECT_EQ(client->command("~M601\r\n"), kRefusal);
    EXPECT_EQ(client->command("~M602\r\n"), "CMD M602 Received.\r\nControl Release.\r\nok\r\n");
    EXPECT_EQ(client->readUntilClosed(5s), "");
    // The closed connection alone does not mean that the closing steps are over. Waiting for the
    // signal keeps the checks of the dialog count and the status from running too early.
    ASSERT_TRUE(rig.signals_.waitFor("sig_M602"));
    EXPECT_EQ(rig.signals_.count("sig_dialogClose"), 1);
    EXPECT_EQ(rig.discoveryStatus(), 0);
    auto next = rig.connect();
    EXPECT_EQ(next->command("~M601\r\n"), "CMD M601 Received.\r\nControl Success.\r\nok\r\n");
}

TEST(SlicerServer, ASecondClientGetsTheExact41BytesAndTheFirstGoesOn) {
    SlicerRig rig;
    auto first = rig.connect();
    EXPECT_EQ(first->command("~M601\r\n"), "CMD M601 Received.\r\nControl Success.\r\nok\r\n");
    // Repeated, so that a refused client which left something behind would disturb the next
    // refusal or the first client's M105 after the loop.
    for (int i = 0; i < 3; ++i) {
        auto second = rig.connect();
        // It speaks at once, as a slicer does: its bytes are read away, so no reset eats the refusal.
        second->send("~M601\r\n");
        EXPECT_EQ(second->readUntilClosed(5s), kRefusal);
    }
    EXPECT_EQ(first->command("~M105\r\n"), "CMD M105 Received.\r\nT0:25 /0 B:24/0\r\nok\r\n");
}

TEST(SlicerServer, ASilentClientLosesItsConnection) {
    SlicerRig rig([](SlicerSettings& s) { s.keepAlive = 300ms; });
    auto client = rig.connect();
    EXPECT_EQ(client->command("~M105\r\n"), "CMD M105 Received.\r\nT0:25 /0 B:24/0\r\nok\r\n");
    EXPECT_EQ(client->readUntilClosed(5s), "");
    // Two signals are awaited here, where the other closings wait for one, before the status and
    // the connected flag are read.
    ASSERT_TRUE(rig.signals_.waitFor("sig_M602", 2));
    EXPECT_EQ(rig.discoveryStatus(), 0);
    EXPECT_FALSE(rig.server->getClientConnectedStatus());
}

TEST(SlicerServer, AnAnswerTheClientDoesNotTakeIsDroppedAndTheConnectionGoesOn) {
    SlicerRig rig([](SlicerSettings& s) { s.writeWait = 300ms; });
    auto client = rig.connect();
    // Far more than the socket buffers hold, and the client reads nothing.
    rig.machine.setEndstopText(QString(8 << 20, 'e'));
    client->send("~M119\r\n");
    // In this case the signal marks the dropped answer, not a closed connection: the same client
    // goes on below.
    ASSERT_TRUE(rig.signals_.waitFor("sig_M602"));
    rig.machine.setEndstopText(QString());
    const std::string next = "CMD M108 Received.\r\nok\r\n";
    client->send("~M108\r\n");
    const std::string rest = client->readUntil(next, 10s);
    ASSERT_GE(rest.size(), next.size());
    // What arrives first is the part of the large answer that was already in the socket buffers,
    // so just the end is compared. The size check after it shows that the large answer was cut
    // short.
    EXPECT_EQ(rest.substr(rest.size() - next.size()), next);
    EXPECT_LT(rest.size(), size_t(8 << 20));
}

TEST(SlicerServer, AClientGoneInTheMiddleOfAnAnswerEndsOnlyItsConnection) {
    // No SIGPIPE handler here: a write that raised it would end the whole test process.
    SlicerRig rig;
    rig.machine.setEndstopText(QString(8 << 20, 'e'));
    {
        auto client = rig.connect();
        client->send("~M119\r\n");
        // Reading the first 1000 bytes makes sure that the server is in the middle of sending when
        // the client disappears.
        client->readExactly(1000, 5s);
        // Linger switched on with a time of 0 makes the close at the end of this block send a
        // reset, so the server's next write fails instead of waiting for a reader.
        const linger reset{1, 0};
        ::setsockopt(client->fd(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    ASSERT_TRUE(rig.signals_.waitFor("sig_M602"));
    rig.machine.setEndstopText(QString());
    auto next = rig.connect();
    EXPECT_EQ(next->command("~M108\r\n"), "CMD M108 Received.\r\nok\r\n");
}

TEST(SlicerServer, AHandlerThatThrowsEndsOnlyThatClient) {
    SlicerRig rig;
    auto client = rig.connect();
    rig.machine.throwOnTemperature = true;
    client->send("~M105\r\n");
    // The exception leaves no partial answer: the client sees its connection close without a byte.
    // The M601 of the next client then shows that the server accepts connections and gives out
    // control as before.
    EXPECT_EQ(client->readUntilClosed(5s), "");
    ASSERT_TRUE(rig.signals_.waitFor("sig_M602"));
    rig.machine.throwOnTemperature = false;
    auto next = rig.connect();
    EXPECT_EQ(next->command("~M601\r\n"), "CMD M601 Received.\r\nControl Success.\r\nok\r\n");
}

TEST(SlicerServer, AClientThreadThatCannotStartLeavesTheServerFree) {
    // Atomic because the test's thread and the server's accept thread both start threads through
    // the replacement below. It is declared before the rig, so it outlives them.
    std::atomic<int> starts{0};
    SlicerRig rig([&starts](SlicerSettings& s) {
        // Stands in for pthread_create and follows its convention: 0 for success, otherwise the
        // error number as the return value, not in errno.
        s.startThread = [&starts](pthread_t* thread, void* (*body)(void*), void* arg) {
            // The accept thread starts; the first client thread does not.
            if (++starts == 2) return EAGAIN;
            return pthread_create(thread, nullptr, body, arg);
        };
    });
    auto refused = rig.connect();
    // The connection had been accepted before its thread failed to start, so the server has to
    // close it itself; otherwise the client would wait for an answer until its own time-out.
    EXPECT_EQ(refused->readUntilClosed(5s), "");
    ASSERT_TRUE(rig.signals_.waitFor("sig_M602"));
    EXPECT_EQ(rig.discoveryStatus(), 0);
    auto next = rig.connect();
    EXPECT_EQ(next->command("~M601\r\n"), "CMD M601 Received.\r\nControl Success.\r\nok\r\n");
}

TEST(SlicerServer, RunningOutOfDescriptorsPausesAcceptingButNeverEndsIt) {
    SlicerRig rig([](SlicerSettings& s) { s.acceptBackoff = 20ms; });
    // The client's own socket exists before the table fills; connecting needs no new descriptor.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    rlimit saved{};
    ::getrlimit(RLIMIT_NOFILE, &saved);
    rlimit tight = saved;
    // The limit applies to the whole process, the server included. Placing it just above the new
    // socket means that a few descriptors are enough to fill the table.
    tight.rlim_cur = static_cast<rlim_t>(fd) + 16;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::vector<int> fillers;
    // Duplicates descriptor 0 until the call fails, which leaves no free number below the limit;
    // the list is kept so that they can be closed again.
    for (int f; (f = ::fcntl(0, F_DUPFD_CLOEXEC, 0)) >= 0;) fillers.push_back(f);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(rig.server->jobPort());
    peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The kernel completes the connection in the listening queue, so this succeeds although the
    // server cannot accept it yet.
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer), 0);
    // accept fails while the table is full.
    std::this_thread::sleep_for(200ms);
    for (int f : fillers) ::close(f);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    const std::string command = "~M108\r\n";
    ASSERT_EQ(::send(fd, command.data(), command.size(), 0), static_cast<ssize_t>(command.size()));
    std::string answer;
    char buffer[256];
    // TCP may deliver the answer in pieces, so they are collected until the final "ok" line. An
    // error or a closed connection ends the loop too, and the comparison then fails with what had
    // arrived.
    while (answer.find("ok\r\n") == std::string::npos) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        answer.append(buffer, static_cast<size_t>(n));
    }
    EXPECT_EQ(answer, "CMD M108 Received.\r\nok\r\n");
    ::close(fd);
}

TEST(SlicerServer, PrintControlSignalsFollowTheirAnswers) {
    SlicerRig rig;
    auto client = rig.connect();
    EXPECT_EQ(client->command("~M24\r\n"), "CMD M24 Received.\r\nok\r\n");
    EXPECT_EQ(client->command("~M25\r\n"), "CMD M25 Received.\r\nok\r\n");
    EXPECT_EQ(client->command("~M26\r\n"), "CMD M26 Received.\r\nok\r\n");
    ASSERT_TRUE(rig.signals_.waitFor("sig_printcancel"));
    // Signals are logged in the order sent, so once the last one is there the other two must be as
    // well. The exact list also rules out any further signal.
    EXPECT_THAT(rig.signals_.entries(), ElementsAre("sig_printresume", "sig_printpause", "sig_printcancel"));
}

TEST(SlicerServer, M23BeforeAnyUploadNamesNothingAndStartsNothing) {
    SlicerRig rig;
    auto client = rig.connect();
    // The path in the command is not repeated: with nothing uploaded on this server, the name is
    // empty and the size 0, yet the command is still acknowledged.
    EXPECT_EQ(client->command("~M23 0:/user/x.gx\r\n"),
              "CMD M23 Received.\r\nFile opened:  Size: 0\r\nFile selected\r\nok\r\n");
    // A complete second exchange comes before the check, so a signal sent while M23 was handled
    // would already be in the log.
    EXPECT_EQ(client->command("~M108\r\n"), "CMD M108 Received.\r\nok\r\n");
    EXPECT_THAT(rig.signals_.entries(), IsEmpty());
}

TEST(SlicerServer, StoppingTheServerEndsItsThreadsWhileAClientIsConnected) {
    SlicerRig rig;
    auto client = rig.connect();
    EXPECT_EQ(client->command("~M601\r\n"), "CMD M601 Received.\r\nControl Success.\r\nok\r\n");
    // Destroying the server has to end the thread of a client that is connected, in control and
    // sending nothing. The call must return without waiting for that client, which then sees its
    // connection close.
    rig.server.reset();
    EXPECT_EQ(client->readUntilClosed(5s), "");
}

}  // namespace
