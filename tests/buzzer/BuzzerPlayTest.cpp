/*
 * Runs the buzzer player on ordinary files that stand in for the PWM channel and compares its
 * writes and sleeps, event by event, with the expected trace. A PwmRecorder provides the sleep
 * function and the observer, so it sees the steps of the player's thread in order and can hold
 * that thread inside a note. Tests create the channel's files, queue tunes, start the player and
 * wait for the events before looking at files, since everything is written by another thread. The
 * shared instance has no recorder and is followed through its export file instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "buzzer/BuzzerPlay.h"
#include "tests/buzzer/PwmRecorder.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

using buzzertest::traceOf;
using buzzertest::traceOfQueue;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

const char* const channelFiles[] = {"enable", "period", "duty_cycle"};

// The folder is asked for at each call instead of being stored, so the path belongs to the
// temporary root in force at that moment. Tests that make a root of their own rely on this.
std::string pwmFile(const std::string& relative) {
    return paths::pwmDir() + "/" + relative;
}

// The chip's export file and the channel's files, as sysfs shows them once exported.
void makeChannel(const std::string& chip, const std::string& channel) {
    // Unlike on a device, the channel's folder is there before the export is written, so the
    // player finds its files at the first attempt.
    writeFile(pwmFile(chip + "/export"), "");
    for (const char* name : channelFiles) writeFile(pwmFile(chip + "/" + channel + "/" + name), "0");
}

// Indexes the list without a range check, so the id must be a valid entry; it is play() that
// refuses the others.
const buzzerPlay::Note* tune(buzzerPlay::TuneId id) {
    return buzzerPlay::voiceList[id];
}

class BuzzerPlayTest : public ::testing::Test {
protected:
    // Only builds the player; no thread runs until start(), which lets a test queue tunes
    // beforehand.
    buzzerPlay& makePlayer() {
        player = std::make_unique<buzzerPlay>("pwm1", recorder.sleeper(), recorder.observer());
        return *player;
    }

    // Queues the tunes first so the player takes them at its first checks.
    void startWith(std::initializer_list<buzzerPlay::TuneId> tunes) {
        // ASSERT_ macros return from the enclosing function, so this helper has to return void.
        buzzerPlay& buzzer = makePlayer();
        for (buzzerPlay::TuneId id : tunes) ASSERT_EQ(buzzer.play(id), 0);
        ASSERT_TRUE(buzzer.start());
    }

    testsupport::TempRoot root;
    buzzertest::PwmRecorder recorder;
    std::unique_ptr<buzzerPlay> player;  // declared last: stopped before what it uses goes away
};

TEST_F(BuzzerPlayTest, WritesEveryNoteOfATune) {
    makeChannel("pwmchip0", "pwm1");
    startWith({buzzerPlay::TuneFilamentStart});
    // The duty cycle is half the period, rounded down: 1136363 / 2 gives 568181. It is set to 0
    // before each new period because the PWM interface refuses a period shorter than the current
    // duty cycle. Notes are separated by a sleep of 20, and the last is followed by the 200
    // between two looks at the queue.
    const std::vector<std::string> expected = {
        "export=1",          "sleep 200",         "duty_cycle=0",  "period=1136363",    "duty_cycle=568181",
        "enable=1",          "sleep 400",         "enable=0",      "sleep 20",          "duty_cycle=0",
        "period=901713",     "duty_cycle=450856", "enable=1",      "sleep 200",         "enable=0",
        "sleep 20",          "duty_cycle=0",      "period=758150", "duty_cycle=379075", "enable=1",
        "sleep 200",         "enable=0",          "sleep 20",      "duty_cycle=0",      "period=1136363",
        "duty_cycle=568181", "enable=1",          "sleep 400",     "enable=0",          "sleep 200",
    };
    EXPECT_EQ(recorder.waitForEvents(expected.size()), expected);
}

TEST_F(BuzzerPlayTest, ChannelFilesHoldTheLastValueWritten) {
    makeChannel("pwmchip0", "pwm1");
    startWith({buzzerPlay::TuneStartup});
    // The files change while the tune plays, so they may be read only once its whole trace has
    // been recorded.
    recorder.waitForEvents(traceOfQueue({tune(buzzerPlay::TuneStartup)}).size());
    EXPECT_EQ(readFile(pwmFile("pwmchip0/export")), "1");
    EXPECT_EQ(readFile(pwmFile("pwmchip0/pwm1/period")), "212811");
    EXPECT_EQ(readFile(pwmFile("pwmchip0/pwm1/duty_cycle")), "106405");
    EXPECT_EQ(readFile(pwmFile("pwmchip0/pwm1/enable")), "0");
}

TEST_F(BuzzerPlayTest, QueuedTunesPlayInOrderOneCheckApart) {
    makeChannel("pwmchip0", "pwm1");
    // The same tune is queued twice to show that duplicates are kept and not merged.
    startWith({buzzerPlay::TunePause, buzzerPlay::TuneStartup, buzzerPlay::TunePause});
    const auto expected = traceOfQueue(
        {tune(buzzerPlay::TunePause), tune(buzzerPlay::TuneStartup), tune(buzzerPlay::TunePause)});
    EXPECT_EQ(recorder.waitForEvents(expected.size()), expected);
}

TEST_F(BuzzerPlayTest, TheEmptyEntryIsTakenAndNothingPlays) {
    makeChannel("pwmchip0", "pwm1");
    // Entry 8 is within the list but null. play() accepts it, the player takes it from the queue
    // without a note, and the tune behind it still plays.
    startWith({static_cast<buzzerPlay::TuneId>(8), buzzerPlay::TuneStartup});
    const auto expected = traceOfQueue({nullptr, tune(buzzerPlay::TuneStartup)});
    EXPECT_EQ(recorder.waitForEvents(expected.size()), expected);
}

TEST_F(BuzzerPlayTest, NumbersOutsideTheListAreRefused) {
    makeChannel("pwmchip0", "pwm1");
    buzzerPlay& buzzer = makePlayer();
    // The valid numbers are 0 to 8, so these are the nearest ones outside. The trace below holds
    // only the startup tune, which shows that a refused number is not queued.
    EXPECT_EQ(buzzer.play(static_cast<buzzerPlay::TuneId>(9)), -1);
    EXPECT_EQ(buzzer.play(static_cast<buzzerPlay::TuneId>(-1)), -1);
    ASSERT_EQ(buzzer.play(buzzerPlay::TuneStartup), 0);
    ASSERT_TRUE(buzzer.start());
    const auto expected = traceOfQueue({tune(buzzerPlay::TuneStartup)});
    EXPECT_EQ(recorder.waitForEvents(expected.size()), expected);
}

TEST_F(BuzzerPlayTest, StartingAgainAndAtOnceRunsOnePlayer) {
    makeChannel("pwmchip0", "pwm1");
    buzzerPlay& buzzer = makePlayer();
    std::vector<std::thread> callers;
    // Eight threads call start() at nearly the same moment, and each must get true, although only
    // one call can create the player thread.
    for (int i = 0; i < 8; ++i) callers.emplace_back([&] { EXPECT_TRUE(buzzer.start()); });
    for (std::thread& caller : callers) caller.join();
    EXPECT_TRUE(buzzer.start());
    ASSERT_EQ(buzzer.play(buzzerPlay::TuneStartup), 0);

    // A second player thread would export the channel again and take the tune or check twice as often.
    const auto tuneTrace = traceOf(tune(buzzerPlay::TuneStartup));
    std::vector<std::string> events = recorder.waitForSequence(tuneTrace);
    EXPECT_EQ(std::count(events.begin(), events.end(), "export=1"), 1);
    // The tune is queued after the start, so the number of idle looks at the queue before it
    // varies with timing. Removing their sleeps leaves a fixed trace; this works only because no
    // note of this tune lasts 200.
    events.erase(std::remove(events.begin(), events.end(), "sleep 200"), events.end());
    std::vector<std::string> expected{"export=1"};
    expected.insert(expected.end(), tuneTrace.begin(), tuneTrace.end());
    EXPECT_EQ(events, expected);
}

TEST_F(BuzzerPlayTest, StopEmptiesTheQueueAndAStartAfterItPlaysAfresh) {
    makeChannel("pwmchip0", "pwm1");
    recorder.holdAtSleep(1000);  // the first note of TuneLongStartup
    startWith({buzzerPlay::TuneLongStartup, buzzerPlay::TunePause});
    ASSERT_TRUE(recorder.waitUntilHeld());
    // Counted while the player is held, so the next event can only be the one that stop() causes.
    const size_t heldEvents = recorder.events().size();
    // stop() waits for the player, which is held in its note until released.
    std::thread stopper([&] { EXPECT_TRUE(player->stop()); });
    recorder.waitForEvents(heldEvents + 1);
    // The channel is silent although the note has not finished: stop() switches it off before
    // waiting for the thread.
    EXPECT_EQ(readFile(pwmFile("pwmchip0/pwm1/enable")), "0");
    // Has to come before the join, as stop() cannot return while the player is still held.
    recorder.release();
    stopper.join();

    ASSERT_TRUE(player->start());
    ASSERT_EQ(player->play(buzzerPlay::TuneStartup), 0);
    // TunePause was queued but does not appear, because stop() dropped it. The second start
    // exports the channel again, which is why a complete queue trace follows.
    std::vector<std::string> expected = {
        "export=1",          "sleep 200", "duty_cycle=0", "period=955109",
        "duty_cycle=477554", "enable=1",  "sleep 1000",
        "enable=0",  // from stop
        "enable=0",  // the player ends its note and itself
    };
    const auto afresh = traceOfQueue({tune(buzzerPlay::TuneStartup)});
    expected.insert(expected.end(), afresh.begin(), afresh.end());
    EXPECT_EQ(recorder.waitForEvents(expected.size()), expected);
}

TEST_F(BuzzerPlayTest, EachChannelNameUsesItsChipAndNumber) {
    // pwm0 and pwm1 share one chip, while pwm2 and pwm3 each have their own. The number written to
    // the export file is still the one in the channel's name, 2 or 3, and not a position within
    // the chip.
    struct Case {
        const char* channel;
        const char* chip;
        const char* number;
    } cases[] = {
        {"pwm0", "pwmchip0", "0"},
        {"pwm1", "pwmchip0", "1"},
        {"pwm2", "pwmchip2", "2"},
        {"pwm3", "pwmchip3", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        testsupport::TempRoot ownRoot;
        buzzertest::PwmRecorder ownRecorder;
        makeChannel(c.chip, c.channel);
        buzzerPlay buzzer(c.channel, ownRecorder.sleeper(), ownRecorder.observer());
        ASSERT_EQ(buzzer.play(buzzerPlay::TuneStartup), 0);
        ASSERT_TRUE(buzzer.start());
        const auto expected = traceOfQueue({tune(buzzerPlay::TuneStartup)}, c.number);
        EXPECT_EQ(ownRecorder.waitForEvents(expected.size()), expected);
        const std::string channelDir = std::string(c.chip) + "/" + c.channel + "/";
        EXPECT_EQ(readFile(pwmFile(std::string(c.chip) + "/export")), c.number);
        EXPECT_EQ(readFile(pwmFile(channelDir + "period")), "212811");
    }
}

TEST_F(BuzzerPlayTest, FailedWritesLeaveTheTuneToPlaySilently) {
    // Every write to /dev/full fails.
    writeFile(pwmFile("pwmchip0/export"), "");
    // The links can be opened, so the player gets past its start and only the writes fail. The
    // expected trace equals that of a working channel: the observer sees each write that is
    // attempted, and the player carries on with the next step.
    std::filesystem::create_directories(pwmFile("pwmchip0/pwm1"));
    for (const char* name : channelFiles)
        std::filesystem::create_symlink("/dev/full", pwmFile(std::string("pwmchip0/pwm1/") + name));
    startWith({buzzerPlay::TuneStartup, buzzerPlay::TunePause});
    const auto expected = traceOfQueue({tune(buzzerPlay::TuneStartup), tune(buzzerPlay::TunePause)});
    EXPECT_EQ(recorder.waitForEvents(expected.size()), expected);
}

// Starts the player until a second thread has begun. A thread that fails to open the channel only
// tries to export it, so each event is one thread's beginning.
void expectAFreshStartAfterTheFailure(buzzerPlay& buzzer, buzzertest::PwmRecorder& recorder) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A start() made while the failing thread is still ending begins no new one, so it is repeated
    // until a second attempt shows in the events or ten seconds have passed.
    while (recorder.events().size() < 2 && std::chrono::steady_clock::now() < deadline) {
        EXPECT_TRUE(buzzer.start());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(recorder.events().size(), 2u);
}

TEST_F(BuzzerPlayTest, AChannelThatCannotBeOpenedEndsThePlayerUntilTheNextStart) {
    struct Case {
        const char* channel;
        const char* missingFile;  // under pwmchip0/pwm1; null: no PWM folder at all
        const char* message;
        const char* exportEvent;  // an unknown channel has no export file and nothing to write
    } cases[] = {
        {"pwm1", nullptr, "enable fd open failed\n", "export=1"},
        {"pwm1", "enable", "enable fd open failed\n", "export=1"},
        {"pwm1", "period", "period  fd open failed\n", "export=1"},
        {"pwm1", "duty_cycle", "Duty fd open failed\n", "export=1"},
        {"pwm9", nullptr, "enable fd open failed\n", "="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + (c.missingFile ? c.missingFile : "no folder"));
        testsupport::TempRoot ownRoot;
        buzzertest::PwmRecorder ownRecorder;
        // Without a named file nothing is created at all, so even the export file is missing.
        if (c.missingFile) {
            makeChannel("pwmchip0", "pwm1");
            std::filesystem::remove(pwmFile(std::string("pwmchip0/pwm1/") + c.missingFile));
        }
        ::testing::internal::CaptureStderr();
        {
            // The player lives in its own block so that it is gone, and its thread with it, before
            // the captured error output is collected.
            buzzerPlay buzzer(c.channel, ownRecorder.sleeper(), ownRecorder.observer());
            EXPECT_EQ(buzzer.play(buzzerPlay::TuneError), 0);
            // true means that the thread was started. The channel is opened later inside that
            // thread, so a failure there shows only in the error output.
            EXPECT_TRUE(buzzer.start());
            expectAFreshStartAfterTheFailure(buzzer, ownRecorder);
        }
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(errors, ::testing::HasSubstr(c.message));
        // Nothing played: each thread only tried to export, and a stop may have silenced the channel.
        EXPECT_THAT(ownRecorder.events(), ::testing::Each(::testing::AnyOf(::testing::Eq(c.exportEvent),
                                                                           ::testing::Eq("enable=0"))));
        // The period file is either absent or still holds the "0" from makeChannel, so no note has
        // reached the channel.
        EXPECT_FALSE(std::filesystem::exists(pwmFile("pwmchip0/pwm1/period")) &&
                     readFile(pwmFile("pwmchip0/pwm1/period")) != "0");
    }
}

// The player is made once per process, under the root of the first run of this test.
TEST(BuzzerPlayInstance, OnePlayerWhateverLaterCallsName) {
    testsupport::TempRoot root;
    makeChannel("pwmchip0", "pwm1");
    // Both channels exist, so a player wrongly made for pwm0 would also work, and the number it
    // exports would tell.
    makeChannel("pwmchip0", "pwm0");
    buzzerPlay* const first = buzzerPlay::getInstance("pwm1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(buzzerPlay::getInstance("pwm0"), first);
    EXPECT_EQ(buzzerPlay::getInstance("nonsense"), first);

    // It is the player of the first name: its thread exports channel 1.
    ASSERT_TRUE(buzzerPlay::getInstance("pwm0")->start());
    // There is no recorder to wait on here, so the test polls the export file, which makeChannel
    // left empty, for up to ten seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (readFile(pwmFile("pwmchip0/export")) != "1" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(readFile(pwmFile("pwmchip0/export")), "1");
    // The shared player outlives this test, so its thread has to be stopped before the temporary
    // root is removed.
    first->stop();
}

}  // namespace
