// The link against the simulated motion board over its pseudo-terminal.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "serial/LinkTexts.h"
#include "serial/SerialObject.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

namespace {

using namespace std::chrono_literals;
using testsupport::Simulator;
using testsupport::TempRoot;
using Status = SerialObject::SendStatus;

const std::string kBufferRoomValue = "/sys/class/gpio/gpio131/value";

QString tty() {
    return QString::fromStdString(paths::motionBoardTty());
}

class SimulatedBoard : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(link.openLink(tty(), 131)); }

    // The commands the board has received since the probe.
    std::vector<std::string> commands() const {
        std::vector<std::string> all = sim.frames();
        if (!all.empty() && all.front() == "<probe>") all.erase(all.begin());
        return all;
    }
    char level() const { return root.read(kBufferRoomValue).c_str()[0]; }

    TempRoot root;
    Simulator sim{root};
    SerialObject link;
};

TEST_F(SimulatedBoard, TheProbeIsAnsweredAndAQueryGetsItsLine) {
    EXPECT_EQ(sim.frames().at(0), "<probe>");
    EXPECT_TRUE(link.serialCheckCode("M105").startsWith("T0:25 "));
    EXPECT_EQ(commands(), std::vector<std::string>{"M105"});
}

TEST_F(SimulatedBoard, FlowControlFollowsTheBoardsFreeSlots) {
    SerialObject::SendResult sent = link.sendFlowControlled("G92 E0");
    EXPECT_EQ(sent.status, Status::Accepted);
    EXPECT_EQ(sent.reply, "ok 8\n");
    EXPECT_EQ(link.freeSlots(), 8);
    EXPECT_EQ(level(), '0');

    // One slot, taken by a move of half a second (10 mm from the parked head): the board is full.
    ASSERT_EQ(sim.control("slots 1"), "ok");
    sent = link.sendFlowControlled("G1 X190 F1200");
    EXPECT_EQ(sent.status, Status::Accepted);
    EXPECT_EQ(sent.reply, "ok 0\n");
    EXPECT_EQ(link.freeSlots(), 0);
    EXPECT_EQ(level(), '1');

    // The next command waits for the line to fall, asks the count and only then goes out.
    auto next = std::async(std::launch::async, [this] { return link.sendFlowControlled("G92 E0"); });
    EXPECT_EQ(next.wait_for(200ms), std::future_status::timeout);
    EXPECT_EQ(commands().back(), "G1 X190 F1200");
    sent = next.get();
    EXPECT_EQ(sent.status, Status::Accepted);
    const std::vector<std::string> received = commands();
    const std::vector<std::string> tail(received.end() - 3, received.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"G1 X190 F1200", "M117", "G92 E0"}));
}

TEST_F(SimulatedBoard, AReplyWithoutCountIsReportedAsSentWithoutCount) {
    for (const std::string fault : {"no-number-every", "garbage-every"}) {
        ASSERT_EQ(sim.control(fault + " 1"), "ok");
        const SerialObject::SendResult sent = link.sendFlowControlled("M18");
        EXPECT_EQ(sent.status, Status::NoSlotCount) << fault;
        EXPECT_EQ(sent.reply, linktext::kNoSlotCount) << fault;
        EXPECT_EQ(link.freeSlots(), 8) << fault;
        EXPECT_EQ(commands().back(), "M18") << fault;
        ASSERT_EQ(sim.control(fault + " 0"), "ok");
    }
}

TEST_F(SimulatedBoard, AReplySlowerThanOneReadIsWaitedForWithoutResend) {
    ASSERT_EQ(sim.control("slow-reply-ms 1500"), "ok");
    ASSERT_EQ(sim.control("slow-reply-every 1"), "ok");
    EXPECT_TRUE(link.serialCheckCode("M105").startsWith("T0:"));
    EXPECT_EQ(commands(), std::vector<std::string>{"M105"});
}

// Waits out one silent read (about 12 s).
TEST_F(SimulatedBoard, SlowOneLostReplyIsResent) {
    ASSERT_EQ(sim.control("drop-reply-every 1"), "ok");
    auto reply = std::async(std::launch::async, [this] { return link.serialCheckCode("M105"); });
    ASSERT_TRUE(sim.waitForFrames(2, 2s));
    ASSERT_EQ(sim.control("drop-reply-every 0"), "ok");
    EXPECT_TRUE(reply.get().startsWith("T0:"));
    EXPECT_EQ(commands(), (std::vector<std::string>{"M105", "M105"}));
}

// Waits out two silent reads (about 24 s).
TEST_F(SimulatedBoard, SlowASilentBoardGetsOneResendThenTheLinkReopensAndWorks) {
    ASSERT_EQ(sim.control("silent 1"), "ok");
    const SerialObject::SendResult sent = link.sendFlowControlled("M18");
    EXPECT_EQ(sent.status, Status::NoReply);
    EXPECT_EQ(sent.reply, linktext::kSendFailed);
    EXPECT_EQ(commands(), (std::vector<std::string>{"M18", "M18"}));

    ASSERT_EQ(sim.control("silent 0"), "ok");
    EXPECT_TRUE(link.serialCheckCode("M105").startsWith("T0:"));
    EXPECT_EQ(link.serialSendCode("M18"), "ok 8\n");
}

TEST_F(SimulatedBoard, FourThreadsAtOnceEachGetTheirOwnExchangeWhole) {
    constexpr int kThreads = 4;
    constexpr int kEach = 40;
    auto code = [](int thread, int i) { return QString("G92 E%1.%2").arg(thread).arg(i, 3, 10, QChar('0')); };
    std::vector<std::future<int>> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.push_back(std::async(std::launch::async, [this, t, code] {
            int answered = 0;
            for (int i = 0; i < kEach; ++i) {
                const SerialObject::SendResult sent = link.sendFlowControlled(code(t, i));
                answered +=
                    sent.status == Status::Accepted && sent.reply.contains(QRegularExpression("^ok \\d+\n$"));
            }
            return answered;
        }));
    }
    for (auto& sender : senders) EXPECT_EQ(sender.get(), kEach);

    const std::vector<std::string> received = commands();
    ASSERT_EQ(received.size(), static_cast<size_t>(kThreads * kEach));
    std::vector<int> nextOf(kThreads, 0);
    for (const std::string& frame : received) {
        const QRegularExpressionMatch m =
            QRegularExpression("^G92 E(\\d)\\.(\\d{3})$").match(QString::fromStdString(frame));
        ASSERT_TRUE(m.hasMatch()) << frame;
        const int thread = m.captured(1).toInt();
        EXPECT_EQ(m.captured(2).toInt(), nextOf.at(thread)++) << frame;
    }
}

// A board on the wire at 115200 baud, where replies take their time to arrive.
class PacedBoard : public ::testing::Test {
protected:
    static testsupport::SimulatorOptions paced() {
        testsupport::SimulatorOptions options;
        options.paced = true;
        return options;
    }
    void SetUp() override { ASSERT_TRUE(link.openLink(tty(), 131)); }

    // Exchanges of three queries whose replies tell them apart; how many replies belonged to
    // another command.
    int mismatchedReplies(int exchanges) {
        const struct {
            const char* command;
            const char* replyStart;
        } queries[] = {{"M105", "T0:"}, {"M119", "ok Endstop:"}, {"M114", "ok X:"}};
        int mismatched = 0;
        for (int i = 0; i < exchanges; ++i) {
            const auto& query = queries[i % 3];
            if (!link.serialCheckCode(query.command).startsWith(query.replyStart)) ++mismatched;
        }
        return mismatched;
    }

    TempRoot root;
    Simulator sim{root, paced()};
    SerialObject link;
};

// The link test's replies are still on the wire when it returns: none is taken for the answer of
// a later command.
TEST_F(PacedBoard, TheLinkTestsRepliesAreNeverTakenForLaterAnswers) {
    link.serialSendTest();
    EXPECT_EQ(mismatchedReplies(40), 0);
}

// The rest of a reply longer than the reply buffer is dropped before the next exchange.
TEST_F(PacedBoard, WhatIsLeftOfAnOverlongReplyIsDropped) {
    ASSERT_EQ(sim.control("long-reply-every 1"), "ok");
    EXPECT_EQ(link.serialCheckCode("M105"), linktext::kReadFailed);
    ASSERT_EQ(sim.control("long-reply-every 0"), "ok");
    EXPECT_EQ(mismatchedReplies(12), 0);
}

// A full queue on a line that cannot be read: the command still goes out once the board
// reports a slot, asked for at the line's pace.
TEST(SimulatedBoardLine, AnUnreadableBufferRoomLineFallsBackToAskingTheBoard) {
    TempRoot root;
    testsupport::SimulatorOptions options;
    options.slotCount = 1;
    Simulator sim(root, options);
    SerialObject link;
    ASSERT_TRUE(link.openLink(tty(), 131));
    ASSERT_EQ(sim.control("buffer-line-unreadable 1"), "ok");
    ASSERT_EQ(link.sendFlowControlled("G4 P600").status, Status::Accepted);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(link.sendFlowControlled("G1 X1").status, Status::Accepted);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 500ms);
    const std::vector<std::string> frames = sim.frames();
    const auto asked = std::count(frames.begin(), frames.end(), "M117");
    EXPECT_GE(asked, 5);
    EXPECT_LE(asked, 80);  // every 10 ms at most, not as fast as the board answers
    EXPECT_EQ(frames.back(), "G1 X1");
}

TEST(SimulatedBoardStartUp, GetInstanceFailsWithoutTheDeviceAndOpensOnRetry) {
    TempRoot root;
    EXPECT_EQ(SerialObject::getInstance(tty(), 131), nullptr);

    Simulator sim(root);
    SerialObject* link = SerialObject::getInstance(tty(), 131);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->device(), tty());
    EXPECT_EQ(SerialObject::getInstance("", 131), link);
    EXPECT_EQ(sim.frames(), std::vector<std::string>{"<probe>"});
    EXPECT_EQ(link->serialSendCode("M18"), "ok 8\n");
}

}  // namespace
