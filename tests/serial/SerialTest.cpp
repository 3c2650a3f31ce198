/*
 * Tests the serial line by itself, below the link object: terminal settings, framing, reply
 * assembly, flushing, the probe, and closing and reopening. The fixture opens Serial on the slave
 * end of a pseudo-terminal while the test acts on the master end, and a writer thread supplies
 * input that must arrive during a blocking call. The tests at the end do without the fixture,
 * because they need a path that is missing, is no terminal or moves to another terminal.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "serial/LinkTexts.h"
#include "serial/Serial.h"
#include "tests/serial/PtyBoard.h"
#include "tests/support/TempRoot.h"

namespace {

using namespace std::chrono_literals;
using testsupport::PtyBoard;
using testsupport::TempRoot;

class SerialTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(serial.open(), 0) << serial.errmsg(); }

    // Writes the pieces with a pause between them, so each arrives in a read of its own.
    void replyInPieces(std::initializer_list<std::string> pieces) {
        // The pieces are copied into a vector, since the array behind an initializer_list is gone
        // once the call returns.
        writer = std::thread([this, list = std::vector<std::string>(pieces)] {
            for (const std::string& piece : list) {
                board.write(piece);
                std::this_thread::sleep_for(30ms);
            }
        });
    }
    void TearDown() override {
        // The writer uses the board, so it must end before the fixture is destroyed.
        if (writer.joinable()) writer.join();
    }

    // The board comes before serial, whose initializer takes the path from it.
    PtyBoard board;
    Serial serial{board.path()};
    std::thread writer;
};

termios settingsOf(int fd) {
    termios t{};
    tcgetattr(fd, &t);
    return t;
}

TEST_F(SerialTest, OpenConfiguresARawLineAt115200) {
    // Settings belong to the terminal and not to a descriptor, so the test's own descriptor shows
    // what Serial has set.
    const termios t = settingsOf(board.terminalFd());
    EXPECT_FALSE(t.c_iflag & ICRNL);
    EXPECT_FALSE(t.c_oflag & ONLCR);
    EXPECT_FALSE(t.c_lflag & ICANON);
    EXPECT_FALSE(t.c_lflag & ECHO);
    // VTIME counts tenths of a second: with VMIN 0 a read returns after 1 s at the latest, even
    // without a byte.
    EXPECT_EQ(t.c_cc[VTIME], 10);
    EXPECT_EQ(t.c_cc[VMIN], 0);
    EXPECT_EQ(cfgetispeed(&t), B115200);
    EXPECT_EQ(cfgetospeed(&t), B115200);
}

TEST_F(SerialTest, FrameIsTildeCommandCrLf) {
    ASSERT_EQ(serial.send("M105"), 0);
    EXPECT_EQ(board.read(7, 1s), "~M105\r\n");
}

TEST_F(SerialTest, TheLongestCommandMakesA256ByteFrameAndOneMoreIsRefused) {
    // "~", 253 characters and CR LF make 1 + 253 + 2 = 256 bytes.
    const std::string longest(253, 'G');
    ASSERT_EQ(serial.send(longest), 0);
    EXPECT_EQ(board.read(256, 1s), "~" + longest + "\r\n");

    EXPECT_EQ(serial.send(longest + "G"), -1);
    EXPECT_EQ(serial.errmsg(), linktext::kFrameTooLong);
    EXPECT_EQ(board.pending(), "");
}

TEST_F(SerialTest, AReplyInPiecesIsReturnedWhole) {
    replyInPieces({"ok", " ", "8\n"});
    std::string reply;
    EXPECT_EQ(serial.recv(reply), 5);
    EXPECT_EQ(reply, "ok 8\n");
}

TEST_F(SerialTest, ALineOfFewerThanThreeBytesIsNotAReply) {
    replyInPieces({"k\n", "ok\n"});
    std::string reply;
    // The 2 bytes of "k\n" do not end the wait; they stay in front of the next line, which gives 2
    // + 3 = 5.
    EXPECT_EQ(serial.recv(reply), 5);
    EXPECT_EQ(reply, "k\nok\n");
}

TEST_F(SerialTest, AFullBufferWithoutLineEndIsAFailureText) {
    board.write(std::string(Serial::MAX_COM_BUF + 40, 'x'));
    std::string reply;
    // The return value still counts the bytes read, although the text is replaced, so callers must
    // look at the text to notice this failure.
    EXPECT_EQ(serial.recv(reply), static_cast<int>(Serial::MAX_COM_BUF));
    EXPECT_EQ(reply, linktext::kReadFailed);
}

TEST_F(SerialTest, AFullBufferEndingInLineFeedIsAReply) {
    // The line feed is the last byte that fits, the boundary to the failure above.
    const std::string line = std::string(Serial::MAX_COM_BUF - 1, 'y') + "\n";
    board.write(line);
    std::string reply;
    EXPECT_EQ(serial.recv(reply), static_cast<int>(Serial::MAX_COM_BUF));
    EXPECT_EQ(reply, line);
}

TEST_F(SerialTest, AReplyEndsAtANulByte) {
    // The explicit length keeps the NUL in the string; recv counts all 6 bytes, but the reply
    // stops in front of it.
    board.write(std::string("ok\0 8\n", 6));
    std::string reply;
    EXPECT_EQ(serial.recv(reply), 6);
    EXPECT_EQ(reply, "ok");
}

TEST_F(SerialTest, FlushDiscardsWhatWaitsInBothDirections) {
    board.write("stale 1\n");
    // Without this wait the flush could run before the old bytes arrive, and recv would then
    // return them.
    ASSERT_TRUE(board.waitInputQueued(1s));
    EXPECT_EQ(serial.tcflush(), 0);
    board.write("ok 2\n");
    std::string reply;
    EXPECT_EQ(serial.recv(reply), 5);
    EXPECT_EQ(reply, "ok 2\n");
}

TEST_F(SerialTest, OpeningAnOpenLinkLeavesTheSettingsAlone) {
    termios changed = settingsOf(board.terminalFd());
    // Opening turned ECHO off, so it serves as a mark: it would vanish if the second open set up
    // the line again.
    changed.c_lflag |= ECHO;
    tcsetattr(board.terminalFd(), TCSANOW, &changed);
    EXPECT_EQ(serial.open(), 0);
    EXPECT_TRUE(settingsOf(board.terminalFd()).c_lflag & ECHO);
}

TEST_F(SerialTest, CloseRestoresTheSettingsAndReopenStartsFromTheFreshOnes) {
    ASSERT_EQ(serial.close(), 0);
    termios found = settingsOf(board.terminalFd());
    EXPECT_TRUE(found.c_lflag & ICANON);

    // Both changes are made while the link is closed and mark the settings as new. The second
    // close must bring back these and not the ones saved at the first open.
    found.c_lflag &= ~IEXTEN;
    found.c_cc[VTIME] = 3;
    tcsetattr(board.terminalFd(), TCSANOW, &found);
    ASSERT_EQ(serial.open(), 0);
    const termios working = settingsOf(board.terminalFd());
    EXPECT_FALSE(working.c_lflag & IEXTEN);
    EXPECT_FALSE(working.c_lflag & ICANON);
    EXPECT_EQ(working.c_cc[VTIME], 10);

    ASSERT_EQ(serial.close(), 0);
    const termios restored = settingsOf(board.terminalFd());
    EXPECT_EQ(restored.c_lflag, found.c_lflag);
    EXPECT_EQ(restored.c_cc[VTIME], 3);
    EXPECT_EQ(serial.close(), 0);
}

TEST_F(SerialTest, AClosedLinkFailsAtOnceAndWorksAgainAfterReopen) {
    ASSERT_EQ(serial.close(), 0);
    std::string reply;
    EXPECT_EQ(serial.send("M105"), -1);
    EXPECT_EQ(serial.recv(reply), -1);
    // The failed recv also puts the failure text into the reply.
    EXPECT_EQ(reply, linktext::kReadFailed);

    ASSERT_EQ(serial.open(), 0);
    ASSERT_EQ(serial.send("M105"), 0);
    EXPECT_EQ(board.read(7, 1s), "~M105\r\n");
}

TEST_F(SerialTest, TheProbeIsAcknowledgedOnALaterAttempt) {
    writer = std::thread([this] {
        if (board.read(1, 2s) != "\x41") return;
        // The wrong answer must lead to another probe byte, which answerProbe then acknowledges.
        board.write("\x15");  // not an acknowledgement
        board.answerProbe();
    });
    EXPECT_EQ(serial.dumpBoot(), 0);
}

// After the other end hung up, close gives the descriptor up although the settings cannot be
// put back, so that the next open really opens the line again.
TEST(SerialHangUp, CloseAfterAHangUpLetsTheNextOpenReopen) {
    TempRoot root;
    const std::string link = root.file("/dev/ttyS2");
    root.mkdirs("/dev");
    // Makes a new terminal and points the same path at it, so a reopened Serial reaches the new
    // one without being told. A failed assertion leaves only this lambda, not the test.
    auto newTerminal = [&link](int& master) {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        ::unlink(link.c_str());
        ASSERT_EQ(::symlink(::ptsname(master), link.c_str()), 0);
    };
    int first = -1;
    newTerminal(first);
    Serial serial(link);
    ASSERT_EQ(serial.open(), 0);
    ::close(first);  // the other end hangs up
    // The result is not checked, because the settings of a hung-up terminal cannot be restored.
    serial.close();

    int second = -1;
    newTerminal(second);
    ASSERT_EQ(serial.open(), 0);
    ASSERT_EQ(serial.send("M105"), 0);
    char frame[16] = {};
    pollfd readable{second, POLLIN, 0};
    ASSERT_EQ(::poll(&readable, 1, 2000), 1) << "the frame went to the old line";
    EXPECT_EQ(std::string(frame, ::read(second, frame, sizeof frame)), "~M105\r\n");
    serial.close();
    ::close(second);
}

TEST(SerialOpen, AMissingDeviceFails) {
    testsupport::TempRoot root;
    Serial serial(root.file("/dev/ttyS2"));
    EXPECT_EQ(serial.open(), -1);
    EXPECT_EQ(serial.errmsg(), "No such file or directory");
    EXPECT_EQ(serial.dumpBoot(), -1);
}

TEST(SerialOpen, AFileThatIsNoTerminalFailsEveryTime) {
    testsupport::TempRoot root;
    root.write("/dev/ttyS2", "");
    Serial serial(root.file("/dev/ttyS2"));
    EXPECT_EQ(serial.open(), -1);
    EXPECT_EQ(serial.errmsg(), "Inappropriate ioctl for device");
    // The second failure shows that the first left the link closed; opening a link that is already
    // open returns 0.
    EXPECT_EQ(serial.open(), -1);
}

}  // namespace
