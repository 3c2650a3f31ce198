#pragma once
// Plays short tunes on the piezo buzzer behind one channel of the Linux PWM interface. Callers queue
// tune numbers and return at once; one player thread plays the queue in order.
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class buzzerPlay {
public:
    // Backed by int so any number can be passed and checked against voiceList.
    enum TuneId : int {
        TuneError = 0,
        TuneStartup = 1,
        TunePrintDone = 2,
        TuneJingle = 3,
        TuneMotif = 4,
        TuneFilamentStart = 5,
        TunePause = 6,
        TuneLongStartup = 7,
    };

    // A frequency of 0 or below is a rest of durationMs; {0, 0} ends a tune.
    struct Note {
        int frequencyHz;
        int durationMs;
    };

    // Indexed by TuneId; entry 8 is empty and is skipped when queued.
    static constexpr int voiceListSize = 9;
    static const Note* const voiceList[voiceListSize];

    // How the player waits (between queue checks and while a note sounds).
    using Sleep = std::function<void(std::chrono::milliseconds)>;
    // Sees every value the player writes to a PWM file, whether or not the write took.
    using WriteObserver = std::function<void(const std::string& path, const std::string& value)>;

    static void realSleep(std::chrono::milliseconds duration);

    // The one player of the process, made for the channel named by the first call ("pwm0" to
    // "pwm3"); later calls return it whatever they name. It lives until the process ends.
    static buzzerPlay* getInstance(std::string channel);

    // A player of its own, for tests; the program uses getInstance. Opens no file.
    explicit buzzerPlay(const std::string& channel, Sleep sleep = realSleep, WriteObserver observer = {});
    ~buzzerPlay();  // stops the player
    buzzerPlay(const buzzerPlay&) = delete;
    buzzerPlay& operator=(const buzzerPlay&) = delete;

    // Starts the player thread unless it runs; true when it runs afterwards.
    bool start();
    // Queues the tune and returns 0 at once; -1 (nothing queued) for a number outside voiceList.
    int play(TuneId tune);
    // Empties the queue, silences the buzzer and returns once the player thread has ended (after
    // its current note at most).
    bool stop();

private:
    friend void PlayerThreadHandler(void* player);
    void playQueuedTunes();
    bool playTune(const Note* notes, int enableFd, int periodFd, int dutyCycleFd);
    bool isRunning();
    void joinPlayerThread(std::unique_lock<std::mutex>& lock);
    void writeValue(int fd, const std::string& path, const std::string& value);
    void writeToFile(const std::string& path, const std::string& value);

    std::string exportPath_;
    std::string enablePath_;
    std::string periodPath_;
    std::string dutyCyclePath_;
    bool running_ = false;
    std::deque<TuneId> queue_;
    std::thread player_;
    std::mutex mutex_;  // guards running_, queue_ and player_

    std::string channelNumber_;  // written to the export file
    Sleep sleep_;
    WriteObserver observer_;
};
