// The print engine and the board queries against a link the test plays: the rules of the engine
// without a terminal, and boards that a simulator cannot make.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QObject>
#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Config/Config.h"
#include "Files/ResumePrintConfigSaveFile.h"
#include "serial/BoardQueries.h"
#include "serial/PrintEngine.h"
#include "tests/serial/FakeBoardLink.h"
#include "tests/support/TempRoot.h"

namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testsupport::FakeBoardLink;
using Commands = std::vector<std::string>;

// A root whose internal storage exists before the resume records are made in it.
struct StorageRoot : testsupport::TempRoot {
    StorageRoot() { mkdirs("/data"); }
};

// An engine on the fake board, with the test's own root, configuration and resume records.
class FakeRig {
public:
    // Signals are connected without a receiver object, so the lambdas run on the thread that
    // emits, usually the job's. That is why the event list needs a lock.
    explicit FakeRig(bool powerOffResume = false) {
        config.setPowerOffResumePrintStatus(powerOffResume);
        for (auto [signal, name] : {std::pair{&PrintEngine::printPause, "printPause"},
                                    std::pair{&PrintEngine::printResume, "printResume"},
                                    std::pair{&PrintEngine::printOver, "printOver"},
                                    std::pair{&PrintEngine::printQuit, "printQuit"},
                                    std::pair{&PrintEngine::printFailed, "printFailed"}})
            QObject::connect(&engine, signal, [this, name = std::string(name)] { record(name); });
        // The engine only reports an M25; the pause comes from this answer. Without it, the files
        // below that contain M25 would not pause.
        QObject::connect(&engine, &PrintEngine::readM25, [this] { engine.slo_printingPause(); });
    }
    // The future is still valid when a failed ASSERT left the test before finish(). A paused job
    // would then block the future's destructor forever, so it is told to quit first.
    ~FakeRig() {
        if (!job_.valid()) return;
        engine.slo_printingQuit();
        job_.wait();
    }

    std::string write(const std::string& name, const std::string& text) const {
        root.write("/data/" + name, text);
        return root.file("/data/" + name);
    }
    int print(const std::string& path) { return engine.serialPrint(QString::fromStdString(path)); }
    // The path is captured by value, as the caller's string may be gone before the job's thread
    // reads it.
    void start(const std::string& path) {
        job_ = std::async(std::launch::async, [this, path] { return print(path); });
    }
    // After 20 s the failure is recorded and the job told to quit, so that get() can return. get()
    // also empties the future, which tells the destructor that nothing is left to stop.
    int finish() {
        if (job_.wait_for(20s) != std::future_status::ready) {
            ADD_FAILURE() << "the job did not end in time";
            engine.slo_printingQuit();
        }
        return job_.get();
    }
    // Looks at the whole history: an event recorded before the call counts, so a second wait for
    // the same event returns at once.
    bool waitFor(const std::string& event, std::chrono::milliseconds timeout = 10s) const {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (count(event) == 0) {
            if (std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    int count(const std::string& event) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(std::count(events_.begin(), events_.end(), event));
    }
    // The commands after the heat-up targets of the job.
    Commands streamed() const {
        Commands all = board.commands();
        const auto start = std::find(all.begin(), all.end(), "M140 S");
        return start == all.end() ? all : Commands(start + 1, all.end());
    }

    // Members are built in this order and destroyed in reverse: the root must come before the
    // records that are made in it, and the engine after the link, configuration and records it is
    // given.
    StorageRoot root;
    Config config;
    FILESNAMESPACE::CResumePrintConfigSaveFile records;
    FakeBoardLink board;
    PrintEngine engine{board, {&config, &records}};

private:
    void record(const std::string& event) {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(event);
    }
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::future<int> job_;
};

TEST(BoardQueries, ReadsTheNozzleAndTheBedEachOnItsOwn) {
    struct Case {
        const char* reply;
        int nozzle, bed;
    } cases[] = {
        {"T0:215 /220 B:60 /60\n", 215, 60},
        {"T0:25.3 /0 B:24.9 /0\n", 25, 24},  // decimals are whole degrees
        {"T0:xx /0 B:58 /60\n", 0, 58},      // a field that is no number is 0, the other stands
        {"T0:205 /210 B:hot /60\n", 205, 0},
        {"T0:205\n", 0, 0},  // no blank after the nozzle field, no fifth field
        {"T:1e40 /0 B:inf /0\n", 0, 0},
    };
    for (const Case& c : cases) {
        FakeBoardLink board;
        board.setRule([&](const std::string&) { return FakeBoardLink::line(c.reply); });
        BoardQueries queries(board);
        EXPECT_EQ(queries.hostHeartCheckTemperature(), c.reply);
        // A reply counts as read even when a field in it is no number; that field is simply 0.
        EXPECT_TRUE(queries.lastQueryRead()) << c.reply;
        EXPECT_EQ(queries.nozzleCurrentTemp(), c.nozzle) << c.reply;
        EXPECT_EQ(queries.platformCurrentTemp(), c.bed) << c.reply;
        EXPECT_EQ(queries.temperatureReply(), c.reply);
    }
}

TEST(BoardQueries, AFailedTemperatureQueryKeepsTheTemperaturesAndReturnsTheFailure) {
    FakeBoardLink board;
    BoardQueries queries(board);
    board.setTemperatures(210, 58);
    // A good reading first, so that 210 and 58 are there to be kept through the failures.
    queries.hostHeartCheckTemperature();
    // Three ways to fail: no answer, an answer of another kind, and an empty line.
    for (const FakeBoardLink::SendResult& failure :
         {FakeBoardLink::silence(), FakeBoardLink::line("ok 7\n"), FakeBoardLink::line("")}) {
        board.setRule([&](const std::string&) { return failure; });
        EXPECT_EQ(queries.hostHeartCheckTemperature(), failure.reply);
        EXPECT_FALSE(queries.lastQueryRead());
        // The raw text follows the failure while the two numbers stay, so the text and the numbers
        // can disagree after a failed query.
        EXPECT_EQ(queries.temperatureReply(), failure.reply);
        EXPECT_EQ(queries.nozzleCurrentTemp(), 210);
        EXPECT_EQ(queries.platformCurrentTemp(), 58);
    }
}

TEST(BoardQueries, TheMachineIsIdleOnlyWhenQueueAndMotionBothReportF) {
    struct Case {
        const char* queue;
        const char* motion;
        bool moving;
    } cases[] = {
        {"ok F\n", "ok F\n", false},      {"ok F\n", "ok T\n", true}, {"ok T\n", "ok F\n", true},
        {"ok F\n", "send failed.", true}, {"okF\n", "ok F\n", true},  {"", "", true},
    };
    for (const Case& c : cases) {
        FakeBoardLink board;
        board.setRule([&](const std::string& command) {
            if (command == "M122") return FakeBoardLink::line(c.queue);
            if (command == "M121") return FakeBoardLink::line(c.motion);
            return FakeBoardLink::line("ok 7\n");
        });
        BoardQueries queries(board);
        // Anything but an exact "ok F" from both counts as moving: a failed send, an empty reply,
        // even "okF" without its blank.
        EXPECT_EQ(queries.isMoving(), c.moving) << c.queue << " / " << c.motion;
        // M121 is asked even when the reply to M122 has already settled the answer.
        EXPECT_EQ(board.commands(true), (Commands{"M122", "M121"}));
    }
}

// A page's heater command on a board that does not answer costs one exchange, never a minute of
// resends on the GUI thread; the job keeps at its commands until its limit.
TEST(EngineOnFakeLink, APagesHeaterCommandGivesUpAfterOneUnansweredExchange) {
    FakeRig rig;
    rig.board.setRule([](const std::string&) { return FakeBoardLink::silence(); });
    EXPECT_FALSE(rig.engine.Heating(200));
    EXPECT_FALSE(rig.engine.HeatingQuentaII(200, 60));
    EXPECT_FALSE(rig.engine.stopHeating());
    // HeatingQuentaII sends the bed target first and still sends the nozzle target after the bed's
    // went unanswered.
    EXPECT_EQ(rig.board.commands(), (Commands{"M104 S200 T0", "M140 S60", "M104 S200 T0", "M104 S0 T0"}));

    // The first limit is how long the job keeps trying a silent board; 300 ms keeps the test
    // short.
    rig.engine.setEngineLimits({300ms, 1s});
    EXPECT_EQ(rig.print(rig.write("a.gcode", "G1 X1\n")), -1);
    // The page calls above account for two of these, so more than three proves that the job
    // repeated its own.
    EXPECT_GT(rig.board.count("M104 S200 T0"), 3) << "the job's own commands are sent again";
    // No page call sent M140 S0, so this one comes from the failed job, which does not repeat it
    // as it did the nozzle target.
    EXPECT_EQ(rig.board.count("M140 S0"), 1);
}

TEST(EngineOnFakeLink, TheReheatAfterAPauseWaitsForTheBedToo) {
    FakeRig rig;
    rig.engine.HeatingQuentaII(215, 60);
    rig.start(rig.write("pause.gcode", "G1 X1\nM25\nG1 X2\n"));
    ASSERT_TRUE(rig.waitFor("printPause"));
    // The nozzle is at its target, so only the bed can hold the job back.
    rig.board.setTemperatures(215, 40);
    rig.engine.slo_printingContinue();
    EXPECT_FALSE(rig.waitFor("printResume", 1500ms)) << "the bed is 18 degrees short";
    // 58 is enough for a target of 60: the wait accepts a bed two degrees short.
    rig.board.setTemperatures(215, 58);
    EXPECT_TRUE(rig.waitFor("printResume"));
    EXPECT_EQ(rig.finish(), 0);

    // Without a bed target the bed is not waited for.
    FakeRig unheated;
    // Heating() sets a nozzle target and no bed target, so a bed at 25 must not delay the resume.
    unheated.engine.Heating(215);
    unheated.start(unheated.write("pause.gcode", "G1 X1\nM25\nG1 X2\n"));
    ASSERT_TRUE(unheated.waitFor("printPause"));
    unheated.board.setTemperatures(215, 25);
    unheated.engine.slo_printingContinue();
    EXPECT_TRUE(unheated.waitFor("printResume", 3s));
    EXPECT_EQ(unheated.finish(), 0);
}

TEST(EngineOnFakeLink, SkippingForAResumeSendsTheAdjustedNozzleTarget) {
    const std::string file = "M104 S210 T0\nG1 X5 F1200\nG1 X6\nG1 X7\n";
    {
        FakeRig rig(true);
        rig.engine.Heating(215);
        rig.engine.nozzleTempAdjusted = true;
        rig.engine.adjustedNozzleTemp = 230;
        // The resume point lies beyond the M104 on the file's first line, so the target has to be
        // picked up from the skipped part.
        rig.engine.setPoweroffResumePrint(4);
        EXPECT_EQ(rig.print(rig.write("resume.gcode", file)), 0);
        EXPECT_THAT(rig.streamed(), Contains("M104 S230 T0"));
        EXPECT_THAT(rig.streamed(), Not(Contains("M104 S210 T0")));
        EXPECT_EQ(rig.engine.printNeedTemp(), 215) << "the job's target is the user's, not the file's";
    }
    {
        // The same file without a user's target: the skipped M104 is sent as it stands and also
        // becomes the job's target, 210 in place of 215.
        FakeRig rig(true);
        rig.engine.Heating(215);
        rig.engine.setPoweroffResumePrint(4);
        EXPECT_EQ(rig.print(rig.write("resume.gcode", file)), 0);
        EXPECT_THAT(rig.streamed(), Contains("M104 S210 T0"));
        EXPECT_EQ(rig.engine.printNeedTemp(), 210);
    }
}

// A line of the file within the limit is never dropped for the engine's own rewrite.
TEST(EngineOnFakeLink, ALineTheAdjustmentLengthensIsSentWhole) {
    FakeRig rig;
    // 15 hundredths on Z0.3 give Z0.45. Speed and flow stay at 100, so the long F and E keep their
    // text and only the Z is added.
    rig.engine.setPrintingAdjust({100, 15, 100});
    rig.engine.Heating(215);
    const std::string line = "G1 X123.456 Y123.456 E12345.6789 F1800.0000000";
    // The line has 46 characters and " Z0.45" adds 6, which makes 52: within the limit of 50 as
    // read, above it as sent.
    ASSERT_GT(line.size() + std::string(" Z0.45").size(), 50u);
    EXPECT_EQ(rig.print(rig.write("long.gcode", "G1 Z0.3\n" + line + "\nG1 X1\n")), 0);
    EXPECT_EQ(rig.streamed(), (Commands{"G1 Z0.45", line + " Z0.45", "G1 X1 Z0.45", "M107"}));
}

TEST(EngineOnFakeLink, OutOfRangeNumbersNeverReachTheBoard) {
    FakeRig rig(true);
    rig.engine.Heating(215);
    // 999 percent turns F100 into F999, and 110 percent turns E1 into E1.1.
    rig.engine.setPrintingAdjust({999, 0, 110});
    // The board answers the moves with a number at the end of the range.
    rig.board.setRule([&](const std::string& command) {
        // The number is the lowest a 32-bit int can hold. Other commands get the usual answers, so
        // the heat-up still works.
        return command.rfind("G1", 0) == 0 ? FakeBoardLink::line("ok -2147483648\n")
                                           : rig.board.usual(command);
    });
    EXPECT_EQ(
        rig.print(rig.write("range.gcode",
                            "M104 S1e10 T0\nG1 X1 E1e309\nG1 X2 E1\nG1 F1e38\nG1 X3 F100\nM104 S-5 T0\n")),
        0);
    // Nozzle targets are clamped: 1e10 becomes 260 and -5 becomes 0. E1e309 is beyond a double,
    // and F1e38 times 9.99 is beyond a float, so both lines go out as read instead of with a
    // scaled number.
    EXPECT_EQ(rig.streamed(), (Commands{"M104 S260 T0", "G1 X1 E1e309", "G1 X2 E1.1", "G1 F1e38",
                                        "G1 X3 F999", "M104 S0 T0", "M107"}));
}

// A position report with values no move can carry: none reaches a saved move or the lift.
TEST(EngineOnFakeLink, APauseNeverSendsAPositionThatIsNoNumber) {
    FakeRig rig;
    rig.engine.Heating(215);
    // Z:1e39 is finite as a double but too large for a float, so it tests the range apart from inf
    // and nan.
    rig.board.setRule([&](const std::string& command) {
        return command == "M114" ? FakeBoardLink::line("ok X:inf Y:nan Z:1e39 A:0.00\n")
                                 : rig.board.usual(command);
    });
    rig.start(rig.write("pause.gcode", "M25\nG1 X2\n"));
    ASSERT_TRUE(rig.waitFor("printPause"));
    rig.engine.slo_printingContinue();
    ASSERT_TRUE(rig.waitFor("printResume"));
    EXPECT_EQ(rig.finish(), 0);
    // Checks everything sent, including the pause and the resume; "e+" would show a huge number
    // printed with an exponent.
    for (const std::string& command : rig.board.commands())
        for (const char* bad : {"inf", "nan", "e+"})
            EXPECT_EQ(command.find(bad), std::string::npos) << command;
}

std::string gxHeader(std::uint32_t gcodeOffset) {
    std::string bytes(60, '\0');
    // The offset is stored in bytes 24 to 27, lowest byte first: 1024 is 0x400, so byte 25 holds 4
    // and the other three are 0.
    for (int i = 0; i < 4; ++i) bytes[24 + i] = static_cast<char>((gcodeOffset >> (8 * i)) & 0xff);
    return bytes;
}

TEST(EngineOnFakeLink, AnUpperCaseGxFileStreamsFromItsGcodeOffset) {
    FakeRig rig;
    rig.engine.Heating(215);
    std::string bytes = gxHeader(1024);
    // 964 bytes fill the gap between the 60-byte header and offset 1024. They are all 'G', the
    // first letter of a command, so a stream that began too early could show up in the sent lines.
    bytes += std::string(1024 - bytes.size(), 'G');  // picture bytes that look like commands
    bytes += "G1 X1\nG1 X2\n";
    EXPECT_EQ(rig.print(rig.write("CUBE.GX", bytes)), 0);
    EXPECT_EQ(rig.streamed(), (Commands{"G1 X1", "G1 X2", "M107"}));
}

}  // namespace
