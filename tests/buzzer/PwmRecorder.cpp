/*
 * Turns the sleeps and file writes of a buzzer player into one ordered list of text events that a
 * test can wait on and compare. The player calls the functions returned by sleeper() and
 * observer(), which append events, while the test blocks in the wait functions. One mutex guards
 * both the events and the hold state, and one condition variable announces changes to either. The
 * trace functions build the expected list from the notes themselves.
 */
#include "tests/buzzer/PwmRecorder.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace buzzertest {

namespace {
constexpr auto patience = std::chrono::seconds(10);
const std::string idleCheck = "sleep 200";
}  // namespace

buzzerPlay::Sleep PwmRecorder::sleeper() {
    return [this](std::chrono::milliseconds duration) {
        // The event is recorded before the lock is taken because record() locks the same
        // non-recursive mutex.
        record("sleep " + std::to_string(duration.count()));
        std::unique_lock<std::mutex> lock(mutex_);
        if (duration.count() == holdDurationMs_) {
            // Disarming here makes the hold a single one: a later wait of the same length passes
            // through.
            holdDurationMs_ = -1;
            held_ = true;
            changed_.notify_all();
            changed_.wait_for(lock, patience, [this] { return !held_; });
            held_ = false;
            return;
        }
        // Unlocked so that the test can read events while the player sleeps; 200 ms becomes 200
        // microseconds.
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::microseconds(duration.count()));
    };
}

buzzerPlay::WriteObserver PwmRecorder::observer() {
    return [this](const std::string& path, const std::string& value) {
        record(path.substr(path.find_last_of('/') + 1) + "=" + value);
    };
}

void PwmRecorder::record(const std::string& event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(event);
    changed_.notify_all();
}

std::vector<std::string> PwmRecorder::waitForEvents(size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, patience, [&] { return events_.size() >= count; });
    // After a timeout there may be fewer than count events, so min keeps the end iterator in
    // range.
    return std::vector<std::string>(events_.begin(), events_.begin() + std::min(count, events_.size()));
}

std::vector<std::string> PwmRecorder::waitForSequence(const std::vector<std::string>& part) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, patience, [&] {
        return std::search(events_.begin(), events_.end(), part.begin(), part.end()) != events_.end();
    });
    return events_;
}

std::vector<std::string> PwmRecorder::events() {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
}

void PwmRecorder::holdAtSleep(int durationMs) {
    std::lock_guard<std::mutex> lock(mutex_);
    holdDurationMs_ = durationMs;
}

bool PwmRecorder::waitUntilHeld() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, patience, [this] { return held_; });
}

void PwmRecorder::release() {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = false;
    changed_.notify_all();
}

std::vector<std::string> traceOf(const buzzerPlay::Note* notes) {
    std::vector<std::string> trace;
    for (const buzzerPlay::Note* note = notes; note->frequencyHz != 0 || note->durationMs != 0; ++note) {
        const std::string sleep = "sleep " + std::to_string(note->durationMs);
        if (note->frequencyHz <= 0) {
            trace.push_back(sleep);
            continue;
        }
        // Nanoseconds per cycle in whole numbers: 880 Hz gives 1136363 and a duty of 568181, half
        // rounded down.
        const long period = 1000000000L / note->frequencyHz;
        trace.insert(trace.end(),
                     {"duty_cycle=0", "period=" + std::to_string(period),
                      "duty_cycle=" + std::to_string(period / 2), "enable=1", sleep, "enable=0"});
    }
    return trace;
}

std::vector<std::string> traceOfQueue(const std::vector<const buzzerPlay::Note*>& tunes,
                                      const std::string& channelNumber) {
    std::vector<std::string> trace{"export=" + channelNumber, idleCheck};
    for (const buzzerPlay::Note* notes : tunes) {
        if (notes) {
            const std::vector<std::string> tune = traceOf(notes);
            trace.insert(trace.end(), tune.begin(), tune.end());
        }
        // A null tune adds no notes but is still followed by an idle check.
        trace.push_back(idleCheck);
    }
    return trace;
}

}  // namespace buzzertest
