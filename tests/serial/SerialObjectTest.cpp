#include <fcntl.h>
#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <QRegularExpression>
#include <QString>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>
#include <vector>

#include "serial/LinkTexts.h"
#include "serial/SerialObject.h"
#include "tests/serial/PtyBoard.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

namespace {

using namespace std::chrono_literals;
using testsupport::PtyBoard;
using testsupport::TempRoot;

const std::string kLine131 = "/sys/class/gpio/gpio131";

// The files must exist before the link opens. Direction and edge start with values other than
// those the link sets, so a test can tell that the link wrote them.
void fakeBufferRoomLine(const TempRoot& root) {
    root.write("/sys/class/gpio/export", "");
    root.write(kLine131 + "/direction", "out");
    root.write(kLine131 + "/edge", "none");
    root.write(kLine131 + "/value", "0");
}

// How many descriptors of this process are open on the file.
int descriptorsOn(const std::string& file) {
    namespace fs = std::filesystem;
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        // An entry that cannot be resolved yields an empty path and an error code instead of an
        // exception, so it is not counted.
        if (fs::read_symlink(entry.path(), ec) == fs::path(file)) ++count;
    }
    return count;
}

QString tty() {
    return QString::fromStdString(paths::motionBoardTty());
}

TEST(ParseResult, TakesTheFirstDecimalNumber) {
    struct Case {
        std::string reply;
        int result, out;
    } cases[] = {
        {"ok 8\n", 0, 8},
        {"ok N:2 free 7\n", 0, 2},
        {"ok -1\n", 0, 1},
        {"T:0012\n", 0, 12},
        {"ok\n", -1, 99},
        {"", -1, 99},
        {"ok 99999999999\n", 0, 2147483647},
    };
    for (const Case& c : cases) {
        // The 99 shows whether out was touched: a reply without digits returns -1 and leaves it. A
        // minus sign is skipped, so "ok -1" gives 1, and a number too large for int ends at
        // 2147483647.
        int out = 99;
        EXPECT_EQ(SerialObject::parseResult(c.reply, out), c.result) << c.reply;
        EXPECT_EQ(out, c.out) << c.reply;
    }
}

TEST(SerialObjectLink, AFailedOpenPreparesTheLineOnceAndRemembersTheDevice) {
    TempRoot root;
    fakeBufferRoomLine(root);
    const std::string value = root.file(kLine131 + "/value");
    {
        // The root holds no terminal device, so opening fails after the GPIO line has been set up.
        // The inner scope destroys the link before the last count, which shows that its descriptor
        // is closed with it.
        SerialObject link;
        EXPECT_FALSE(link.openLink(tty(), 131));
        EXPECT_EQ(link.device(), tty());
        EXPECT_EQ(root.read(kLine131 + "/direction"), "in");
        EXPECT_EQ(root.read(kLine131 + "/edge"), "falling");
        const int fd = link.gpioBufCheckFd();
        EXPECT_GE(fd, 0);
        EXPECT_EQ(descriptorsOn(value), 1);

        // A retry must keep the descriptor it already has; opening the value file again would make
        // the count 2.
        EXPECT_FALSE(link.openLink(tty(), 131));
        EXPECT_EQ(link.gpioBufCheckFd(), fd);
        EXPECT_EQ(descriptorsOn(value), 1);
    }
    EXPECT_EQ(descriptorsOn(value), 0);
}

// A link on a terminal whose other end the test holds, playing the board.
class PtyLink : public ::testing::Test {
protected:
    // The symlink has to be there before the link opens, and the probe thread has to run before
    // openLink, which waits for the answer. The result is asserted after the join, because a
    // failed assertion returns at once and destroying a thread that is not joined ends the
    // process.
    void SetUp() override {
        fakeBufferRoomLine(root);
        root.mkdirs("/dev");
        std::filesystem::create_symlink(board.path(), root.file("/dev/ttyS2"));
        std::thread probe([this] { board.answerProbe(); });
        const bool opened = link.openLink(tty(), 131);
        probe.join();
        ASSERT_TRUE(opened);
    }
    // Answers the next frame, once it has come whole, with the reply.
    std::thread answerNext(const std::string& frame, const std::string& reply) {
        return std::thread([this, frame, reply] {
            // A frame that differs gets no reply, so the mistake shows up as a failed exchange in
            // the calling test.
            if (board.read(frame.size(), 2s) == frame) board.write(reply);
        });
    }

    // Members are destroyed in reverse order: the link goes first, while its terminal and the
    // files under the root still exist.
    TempRoot root;
    PtyBoard board;
    SerialObject link;
};

TEST_F(PtyLink, OneExchangeIsFrameThenReplyLine) {
    // This local thread hides the fixture's board for the rest of the test; answerNext still uses
    // the fixture's.
    std::thread board = answerNext("~M105\r\n", "T0:25 /0 B:24 /0\n");
    EXPECT_EQ(link.serialCheckCode("M105"), "T0:25 /0 B:24 /0\n");
    board.join();
}

TEST_F(PtyLink, AFrameTooLongIsRefusedAtOnceThroughBothEntries) {
    // 254 characters plus "~" and CR LF make 257 bytes, one more than the longest frame of 256.
    const QString tooLong(254, 'G');
    EXPECT_EQ(link.serialCheckCode(tooLong), linktext::kFrameTooLong);
    const SerialObject::SendResult sent = link.sendFlowControlled(tooLong);
    EXPECT_EQ(sent.status, SerialObject::SendStatus::Refused);
    EXPECT_EQ(sent.reply, linktext::kFrameTooLong);
    EXPECT_EQ(link.serialSendCode(tooLong), linktext::kFrameTooLong);
    EXPECT_EQ(link.freeSlots(), 8);
    EXPECT_EQ(board.pending(), "");
}

TEST_F(PtyLink, SendTestWritesThreeFramesAndReadsNothing) {
    link.serialSendTest();
    // Each frame has 7 bytes, so three make 21.
    EXPECT_EQ(board.read(21, 1s), "~M103\r\n~M103\r\n~M103\r\n");
}

// The exchange after the link test waits for a quiet line only as long as replies it knows of may
// still come: the three replies whole end the drain at once; one missing or cut short, or bytes
// nobody asked for, keep the full quiet window.
TEST_F(PtyLink, TheDrainAfterTheLinkTestEndsOnceItsThreeRepliesHaveCome) {
    constexpr auto kQuietWindow = 50ms;
    const struct Case {
        bool linkTest;
        const char* before;  // what the board has sent when the next exchange starts
        bool quick;
    } cases[] = {
        {true, "ok 8\nok 8\nok 8\n", true},
        {true, "ok 8\nok 8\n", false},
        {true, "ok 8\nok 8\nok 8", false},
        {false, "ok 8\n", false},
    };
    for (const Case& c : cases) {
        if (c.linkTest) {
            link.serialSendTest();
            ASSERT_EQ(board.read(21, 1s), "~M103\r\n~M103\r\n~M103\r\n");
        }
        board.write(c.before);
        ASSERT_TRUE(board.waitInputQueued(1s));
        const auto started = std::chrono::steady_clock::now();
        std::future<QString> reply =
            std::async(std::launch::async, [this] { return link.serialCheckCode("M105"); });
        EXPECT_EQ(board.readFrame(2s), "~M105\r\n") << c.before;
        const auto waited = std::chrono::steady_clock::now() - started;
        board.write("T0:25 /0 B:24 /0\n");
        EXPECT_EQ(reply.get(), "T0:25 /0 B:24 /0\n") << c.before;
        if (c.quick)
            EXPECT_LT(waited, kQuietWindow) << c.before;
        else
            EXPECT_GE(waited, kQuietWindow) << c.before;
    }
}

TEST_F(PtyLink, AfterCloseTheFirstExchangeFailsAtOnceAndReopens) {
    link.serialClose();
    EXPECT_EQ(link.serialCheckCode("M105"), linktext::kSendFailed);
    // Nothing reaches the board in the failed call, not even a probe byte, and the next exchange
    // works without a call to openLink.
    EXPECT_EQ(board.pending(), "");

    std::thread board = answerNext("~M105\r\n", "T0:25 /0 B:24 /0\n");
    EXPECT_EQ(link.serialCheckCode("M105"), "T0:25 /0 B:24 /0\n");
    board.join();
}

// For the installation of a firmware update: whoever asks and however often, nothing reaches the
// board its scripts may be programming, and no failure reopens the terminal.
TEST_F(PtyLink, HeldClosedEveryExchangeFailsAtOnceUntilItIsOpenedAgain) {
    link.holdClosed();
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(link.serialCheckCode("M114"), linktext::kSendFailed);
        EXPECT_EQ(link.sendImmediate("M104 S200").status, SerialObject::SendStatus::NotSent);
        const SerialObject::SendResult moved = link.sendFlowControlled("G1 X10 F3000");
        EXPECT_EQ(moved.status, SerialObject::SendStatus::NotSent);
        EXPECT_EQ(moved.reply, linktext::kSendFailed);
        link.serialSendTest();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);  // no read waited out
    EXPECT_EQ(board.pending(200ms), "");

    ASSERT_TRUE(link.serialReopen());
    std::thread board = answerNext("~M105\r\n", "T0:25 /0 B:24 /0\n");
    EXPECT_EQ(link.serialCheckCode("M105"), "T0:25 /0 B:24 /0\n");
    board.join();
}

// The buffer-room line stands in as a plain file, written in place as the board would drive it.
void setLevel(const TempRoot& root, const char* level) {
    // Opened without truncation and overwritten at offset 0, so a reader never finds the file
    // empty in between, which would look like an unreadable line.
    const int fd = ::open(root.file(kLine131 + "/value").c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, level, 1, 0), 1);
    ::close(fd);
}

// Counts the processor time of all threads in the process, so a busy wait on the background thread
// shows up too.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

using Status = SerialObject::SendStatus;

class FlowControl : public PtyLink {
protected:
    // Brings the count to zero through a flow-controlled reply.
    void useUpTheSlots() {
        std::thread board = answerNext("~G92 E0\r\n", "ok 0\n");
        ASSERT_EQ(link.sendFlowControlled("G92 E0").status, Status::Accepted);
        board.join();
        ASSERT_EQ(link.freeSlots(), 0);
    }
    std::future<SerialObject::SendResult> sendInBackground(const QString& code) {
        // The code is captured by value because the send may outlive the caller's argument.
        return std::async(std::launch::async, [this, code] { return link.sendFlowControlled(code); });
    }
};

TEST_F(FlowControl, WithFreeSlotsTheCommandGoesAtOnceAndTheReplySetsTheCount) {
    setLevel(root, "1");  // not looked at while the count shows room
    struct Case {
        std::string reply;
        Status status;
        QString returned;
        int slotsAfter;
    } cases[] = {
        {"ok\n", Status::NoSlotCount, linktext::kNoSlotCount, 8},
        {"ok N:2 free 7\n", Status::Accepted, "ok N:2 free 7\n", 2},
        {"ok -1\n", Status::Accepted, "ok -1\n", 1},
        {"ok 3\n", Status::Accepted, "ok 3\n", 3},
    };
    // The order of the cases matters: the reply without a number comes first, while the count is
    // still the initial 8, and each later reply leaves at least 1, so the next command goes out
    // without asking.
    for (const Case& c : cases) {
        std::thread board = answerNext("~G92 E0\r\n", c.reply);
        const SerialObject::SendResult sent = link.sendFlowControlled("G92 E0");
        board.join();
        EXPECT_EQ(sent.status, c.status) << c.reply;
        EXPECT_EQ(sent.reply, c.returned) << c.reply;
        EXPECT_EQ(link.freeSlots(), c.slotsAfter) << c.reply;
    }
    EXPECT_EQ(board.pending(), "");
}

TEST_F(FlowControl, SerialSendCodeReturnsTheReplyOrTheFailureText) {
    std::thread board = answerNext("~M18\r\n", "ok 5\n");
    EXPECT_EQ(link.serialSendCode("M18"), "ok 5\n");
    board.join();
    // The thread object may be assigned again only because it was joined; assigning over a running
    // one ends the process.
    board = answerNext("~M18\r\n", "ok\n");
    EXPECT_EQ(link.serialSendCode("M18"), linktext::kNoSlotCount);
    board.join();
}

TEST_F(FlowControl, WithoutRoomItSleepsUntilTheLineFallsThenAsksTheCount) {
    useUpTheSlots();
    setLevel(root, "1");
    const double cpuBefore = processCpuMs();
    auto sent = sendInBackground("G1 X5 F3000");
    EXPECT_EQ(board.pending(300ms), "");  // nothing asked while the line says full
    // About 300 ms have passed on the clock; a loop that kept reading the line would have used far
    // more than 100 ms of processor time.
    EXPECT_LT(processCpuMs() - cpuBefore, 100.0);

    // The fall of the line wakes the sender, which does not send yet but asks for the count with
    // M117. The count goes from 0 to 2 with that answer and to 1 with the reply to the command.
    setLevel(root, "0");
    EXPECT_EQ(board.readFrame(2s), "~M117\r\n");
    board.write("ok 2\n");
    EXPECT_EQ(board.readFrame(2s), "~G1 X5 F3000\r\n");
    board.write("ok 1\n");
    const SerialObject::SendResult result = sent.get();
    EXPECT_EQ(result.status, Status::Accepted);
    EXPECT_EQ(result.reply, "ok 1\n");
    EXPECT_EQ(link.freeSlots(), 1);
}

TEST_F(FlowControl, ABoardThatReportsNoSlotIsAskedAgainAtAPace) {
    // The line still reads "0", so it does not hold the sender back; only the count of 0 does.
    useUpTheSlots();
    auto sent = sendInBackground("G1 X5 F3000");
    int asked = 0;
    const auto until = std::chrono::steady_clock::now() + 200ms;
    while (std::chrono::steady_clock::now() < until) {
        ASSERT_EQ(board.readFrame(2s), "~M117\r\n");
        board.write("ok 0\n");
        ++asked;
    }
    EXPECT_LE(asked, 30);  // one look every 10 ms, not as fast as the board answers
    // The sender asks once more after the last "ok 0", and this question is the one that gets a
    // free slot.
    ASSERT_EQ(board.readFrame(2s), "~M117\r\n");
    board.write("ok 4\n");
    EXPECT_EQ(board.readFrame(2s), "~G1 X5 F3000\r\n");
    board.write("ok 3\n");
    EXPECT_EQ(sent.get().status, Status::Accepted);
}

// A line that cannot be read says nothing about the queue: the board is asked at the line's pace.
TEST_F(FlowControl, AnUnreadableLineAsksTheBoardInstead) {
    useUpTheSlots();
    std::filesystem::resize_file(root.file(kLine131 + "/value"), 0);  // the line cannot be read
    auto sent = sendInBackground("G1 X5");
    const auto started = std::chrono::steady_clock::now();
    // Five questions have four pauses of 10 ms between them, hence the 40 ms below.
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(board.readFrame(2s), "~M117\r\n");
        board.write("ok 0\n");
    }
    EXPECT_GE(std::chrono::steady_clock::now() - started, 40ms) << "one question every 10 ms";
    ASSERT_EQ(board.readFrame(2s), "~M117\r\n");
    board.write("ok 2\n");
    EXPECT_EQ(board.readFrame(2s), "~G1 X5\r\n");
    board.write("ok 1\n");
    EXPECT_EQ(sent.get().status, Status::Accepted);
}

// A year counts more looks every 10 ms than a 32-bit long holds: the wait must not end at once.
TEST_F(FlowControl, AWaitOfAYearIsWaitedLikeAShortOne) {
    constexpr auto year = std::chrono::hours(24 * 366);
    useUpTheSlots();
    link.setSlotWaitLimit(year);
    auto sent =
        std::async(std::launch::async, [this, year] { return link.sendFlowControlled("G1 X5", year); });
    for (const char* count : {"ok 0\n", "ok 0\n", "ok 2\n"}) {
        ASSERT_EQ(board.readFrame(2s), "~M117\r\n");
        board.write(count);
    }
    EXPECT_EQ(board.readFrame(2s), "~G1 X5\r\n");
    board.write("ok 1\n");
    EXPECT_EQ(sent.get().status, Status::Accepted);
}

TEST_F(FlowControl, AFailedWaitSendsNothing) {
    useUpTheSlots();
    auto later = sendInBackground("G1 X5");
    EXPECT_EQ(board.readFrame(2s), "~M117\r\n");
    board.write("ok\n");  // a count without number
    const SerialObject::SendResult sent = later.get();
    // NotSent, unlike NoSlotCount, means that the command itself never went out: here the number
    // is missing from the answer to M117, not from the reply to the command.
    EXPECT_EQ(sent.status, Status::NotSent);
    EXPECT_EQ(sent.reply, linktext::kStatusCheckFailed);
    EXPECT_EQ(board.pending(), "");
    EXPECT_EQ(link.freeSlots(), 0);
}

TEST_F(FlowControl, EachOfFourThreadsGetsItsOwnReply) {
    std::atomic<bool> stop{false};
    // Belongs to the echo thread until it is joined; the test reads it only after that, so it
    // needs no lock.
    std::vector<std::string> frames;
    std::thread echo([&] {
        while (!stop) {
            // The short timeout lets the loop look at stop again when no frame comes.
            std::string frame = board.readFrame(100ms);
            if (frame.empty()) continue;
            frames.push_back(frame);
            // Cuts off "~" in front and CR LF behind: "~G1 X0 Y0\r\n" has 11 bytes, and 8 from
            // offset 1 are "G1 X0 Y0". The 8 in the reply keeps the count above zero, so no M117
            // mixes with the 200 commands.
            board.write("ok 8 " + frame.substr(1, frame.size() - 3) + "\n");
        }
    });
    std::vector<std::future<bool>> senders;
    for (int t = 0; t < 4; ++t) {
        senders.push_back(std::async(std::launch::async, [this, t] {
            bool own = true;
            for (int i = 0; i < 50; ++i) {
                const QString code = QString("G1 X%1 Y%2").arg(t).arg(i);
                const QString reply = i % 2 ? link.serialCheckCode(code) : link.serialSendCode(code);
                own = own && reply == "ok 8 " + code + "\n";
            }
            return own;
        }));
    }
    // The senders must finish before stop is set, or the last of them would be left without a
    // reply.
    for (auto& sender : senders) EXPECT_TRUE(sender.get());
    stop = true;
    echo.join();
    ASSERT_EQ(frames.size(), 200u);
    for (const std::string& frame : frames)
        EXPECT_TRUE(QString::fromStdString(frame).contains(QRegularExpression("^~G1 X[0-3] Y\\d+\r\n$")))
            << frame;
}

// A link without terminal sends nothing and says so through both entries; nothing is thrown.
TEST(SerialObjectLink, ACommandWithoutLinkIsNotSent) {
    SerialObject link;
    EXPECT_EQ(link.serialCheckCode("M105"), linktext::kSendFailed);
    EXPECT_EQ(link.serialSendCode("G1 X5"), linktext::kSendFailed);
    const SerialObject::SendResult sent = link.sendFlowControlled("G1 X5");
    EXPECT_EQ(sent.status, SerialObject::SendStatus::NotSent);
    EXPECT_EQ(sent.line, QString());
    EXPECT_EQ(link.sendImmediate("M105").status, SerialObject::SendStatus::NotSent);
    EXPECT_EQ(link.freeSlots(), 8);
}

}  // namespace
