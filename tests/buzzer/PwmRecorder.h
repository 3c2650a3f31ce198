#pragma once
// Records what a buzzer player does, one event a step: "sleep 200" for a wait, "period=1136363" for a
// value written to a PWM file (named by the file's last path part). Waits are a thousand times shorter.
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "buzzer/BuzzerPlay.h"

namespace buzzertest {

class PwmRecorder {
public:
    buzzerPlay::Sleep sleeper();
    buzzerPlay::WriteObserver observer();

    // The first count events, once there are that many (fewer after a few seconds without them).
    std::vector<std::string> waitForEvents(size_t count);
    // All events, once part has happened (or a few seconds have passed without it).
    std::vector<std::string> waitForSequence(const std::vector<std::string>& part);
    std::vector<std::string> events();

    // The next wait of this length blocks until release() (or a few seconds pass).
    void holdAtSleep(int durationMs);
    bool waitUntilHeld();
    void release();

private:
    void record(const std::string& event);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> events_;
    int holdDurationMs_ = -1;
    bool held_ = false;
};

// What the player writes and waits for one tune, from its first note to its end.
std::vector<std::string> traceOf(const buzzerPlay::Note* notes);

// The events of a player started with the given tunes already queued, up to its first idle check.
std::vector<std::string> traceOfQueue(const std::vector<const buzzerPlay::Note*>& tunes,
                                      const std::string& channelNumber = "1");

}  // namespace buzzertest
