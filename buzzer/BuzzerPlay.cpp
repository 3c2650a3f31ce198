#include "buzzer/BuzzerPlay.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDebug>
#include <cstdio>
#include <system_error>

#include "tools/LogSite.h"
#include "tools/Paths.h"

namespace {

constexpr std::chrono::milliseconds queueCheckInterval{200};

struct ChannelLocation {
    const char* name;
    const char* chip;
    const char* number;
};

constexpr ChannelLocation channelLocations[] = {
    {"pwm0", "pwmchip0", "0"},
    {"pwm1", "pwmchip0", "1"},
    {"pwm2", "pwmchip2", "2"},
    {"pwm3", "pwmchip3", "3"},
};

class OpenFile {
public:
    explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_;
};

}  // namespace

void PlayerThreadHandler(void* player) {
    LOG_CRITICAL();
    static_cast<buzzerPlay*>(player)->playQueuedTunes();
}

void buzzerPlay::realSleep(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

buzzerPlay* buzzerPlay::getInstance(std::string channel) {
    // Never deleted: the player and its thread live until the process ends.
    static buzzerPlay* const instance = new buzzerPlay(channel);
    return instance;
}

buzzerPlay::buzzerPlay(const std::string& channel, Sleep sleep, WriteObserver observer)
    : sleep_(std::move(sleep)), observer_(std::move(observer)) {
    LOG_DEBUG() << channel.c_str();
    // An unknown channel leaves the paths empty, so the player thread fails at its first open.
    for (const ChannelLocation& location : channelLocations) {
        if (channel != location.name) continue;
        const std::string chipDir = paths::pwmDir() + "/" + location.chip + "/";
        const std::string channelDir = chipDir + location.name + "/";
        exportPath_ = chipDir + "export";
        enablePath_ = channelDir + "enable";
        periodPath_ = channelDir + "period";
        dutyCyclePath_ = channelDir + "duty_cycle";
        channelNumber_ = location.number;
    }
}

buzzerPlay::~buzzerPlay() {
    stop();
}

bool buzzerPlay::start() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (running_) return true;
    joinPlayerThread(lock);
    if (running_) return true;  // started by another caller meanwhile
    try {
        player_ = std::thread(PlayerThreadHandler, this);
    } catch (const std::system_error& error) {
        LOG_CRITICAL() << error.what();
        return false;
    }
    running_ = true;
    return true;
}

int buzzerPlay::play(TuneId tune) {
    if (tune < 0 || tune >= voiceListSize) return -1;
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(tune);
    return 0;
}

bool buzzerPlay::stop() {
    std::unique_lock<std::mutex> lock(mutex_);
    queue_.clear();
    if (running_) {
        running_ = false;
        writeToFile(enablePath_, "0");
    }
    joinPlayerThread(lock);
    return true;
}

// With running_ false the thread is ending or has ended. The lock is let go meanwhile because a
// thread told to end takes it once more to see that.
void buzzerPlay::joinPlayerThread(std::unique_lock<std::mutex>& lock) {
    std::thread ending = std::move(player_);
    lock.unlock();
    if (ending.joinable()) ending.join();
    lock.lock();
}

bool buzzerPlay::isRunning() {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

void buzzerPlay::playQueuedTunes() {
    // The channel may be exported already, so the result does not matter.
    writeToFile(exportPath_, channelNumber_);

    const OpenFile enable(enablePath_);
    const OpenFile period(periodPath_);
    const OpenFile dutyCycle(dutyCyclePath_);
    const char* openFailure = !enable.isOpen()      ? "enable fd open failed\n"
                              : !period.isOpen()    ? "period  fd open failed\n"
                              : !dutyCycle.isOpen() ? "Duty fd open failed\n"
                                                    : nullptr;
    if (openFailure) {
        std::fputs(openFailure, stderr);
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
        return;
    }

    for (;;) {
        sleep_(queueCheckInterval);
        std::unique_lock<std::mutex> lock(mutex_);
        if (!running_) return;
        if (queue_.empty()) continue;
        const TuneId tune = queue_.front();
        queue_.pop_front();
        lock.unlock();

        const Note* notes = voiceList[tune];
        if (notes && !playTune(notes, enable.fd(), period.fd(), dutyCycle.fd())) return;
    }
}

// False when the player was stopped during the tune.
bool buzzerPlay::playTune(const Note* notes, int enableFd, int periodFd, int dutyCycleFd) {
    for (const Note* note = notes; note->frequencyHz > 0 || note->durationMs > 0; ++note) {
        if (note->frequencyHz > 0) {
            const long periodNs = 1000000000L / note->frequencyHz;
            // The kernel refuses a period below the duty cycle still set from the previous note.
            writeValue(dutyCycleFd, dutyCyclePath_, "0");
            writeValue(periodFd, periodPath_, std::to_string(periodNs));
            writeValue(dutyCycleFd, dutyCyclePath_, std::to_string(periodNs / 2));
            writeValue(enableFd, enablePath_, "1");
            sleep_(std::chrono::milliseconds(note->durationMs));
            writeValue(enableFd, enablePath_, "0");
        } else {
            sleep_(std::chrono::milliseconds(note->durationMs));
        }
        if (!isRunning()) return false;
    }
    return true;
}

// Failed writes are ignored: without a working buzzer a tune just plays silently.
void buzzerPlay::writeValue(int fd, const std::string& path, const std::string& value) {
    if (fd >= 0) {
        // From the start of an emptied file, so a plain file holds only the new value, as sysfs does.
        [[maybe_unused]] const int truncated = ::ftruncate(fd, 0);
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, value.data(), value.size(), 0);
    }
    if (observer_) observer_(path, value);
}

void buzzerPlay::writeToFile(const std::string& path, const std::string& value) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    writeValue(fd, path, value);
    if (fd >= 0) ::close(fd);
}
