#include <gtest/gtest.h>
#include <unistd.h>

#include <QString>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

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
        SerialObject link;
        EXPECT_FALSE(link.openLink(tty(), 131));
        EXPECT_EQ(link.device(), tty());
        EXPECT_EQ(root.read(kLine131 + "/direction"), "in");
        EXPECT_EQ(root.read(kLine131 + "/edge"), "falling");
        const int fd = link.gpioBufCheckFd();
        EXPECT_GE(fd, 0);
        EXPECT_EQ(descriptorsOn(value), 1);

        EXPECT_FALSE(link.openLink(tty(), 131));
        EXPECT_EQ(link.gpioBufCheckFd(), fd);
        EXPECT_EQ(descriptorsOn(value), 1);
    }
    EXPECT_EQ(descriptorsOn(value), 0);
}

TEST(SerialObjectLink, GetInstanceFailsOnAMissingDeviceAndOpensOnRetry) {
    TempRoot root;
    fakeBufferRoomLine(root);
    EXPECT_EQ(SerialObject::getInstance(tty(), 131), nullptr);

    PtyBoard board;
    root.mkdirs("/dev");
    std::filesystem::create_symlink(board.path(), root.file("/dev/ttyS2"));
    std::thread probe([&board] { board.answerProbe(); });
    SerialObject* link = SerialObject::getInstance(tty(), 131);
    probe.join();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->device(), tty());
    EXPECT_EQ(SerialObject::getInstance("", 131), link);
    EXPECT_EQ(descriptorsOn(root.file(kLine131 + "/value")), 1);
}

// A link on a terminal whose other end the test holds, playing the board.
class PtyLink : public ::testing::Test {
protected:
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
            if (board.read(frame.size(), 2s) == frame) board.write(reply);
        });
    }

    TempRoot root;
    PtyBoard board;
    SerialObject link;
};

TEST_F(PtyLink, OneExchangeIsFrameThenReplyLine) {
    std::thread board = answerNext("~M105\r\n", "T0:25 /0 B:24 /0\n");
    EXPECT_EQ(link.serialCheckCode("M105"), "T0:25 /0 B:24 /0\n");
    board.join();
}

TEST_F(PtyLink, AFrameTooLongIsRefusedAtOnceThroughBothEntries) {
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
    EXPECT_EQ(board.read(21, 1s), "~M103\r\n~M103\r\n~M103\r\n");
}

TEST_F(PtyLink, AfterCloseTheFirstExchangeFailsAtOnceAndReopens) {
    link.serialClose();
    EXPECT_EQ(link.serialCheckCode("M105"), linktext::kSendFailed);
    EXPECT_EQ(board.pending(), "");

    std::thread board = answerNext("~M105\r\n", "T0:25 /0 B:24 /0\n");
    EXPECT_EQ(link.serialCheckCode("M105"), "T0:25 /0 B:24 /0\n");
    board.join();
}

TEST(SerialObjectLink, ACommandWithoutLinkThrowsTheStartUpCode) {
    SerialObject link;
    try {
        link.serialCheckCode("M105");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromStdString(e.what()), QString(QChar(0x1002)));
    }
}

}  // namespace
