#pragma once
// The nine-point probe run of the probing page, on a thread of its own. For each point of a
// serpentine over three rows it lifts the nozzle, travels, switches the probe on, descends
// towards Z 0 and logs the Z at which the descent ended; then it parks the head above the centre
// at the home height. It touches no widget: progress reaches the GUI thread by queued signals.
//
// The thread signals only to the worker object, which lives on the GUI thread and goes only after
// the thread was joined; the page's signals are emitted there.
//
// The page never waits for the thread. finish() asks it to stop; the thread ends at its next
// command or wait, sends the page's closing commands after its own last one, and the worker
// deletes itself on the GUI thread once the thread is joined.
#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class SerialObject;

class ProbingWorker : public QObject {
    Q_OBJECT
public:
    struct Timing {
        std::chrono::milliseconds cycle{1000};        // between two cycles of the run
        std::chrono::milliseconds moveLimit{180000};  // how long one travel or descent may take
    };
    // For every worker made afterwards (tests).
    static void setTiming(Timing timing);

    explicit ProbingWorker(SerialObject* serial);
    // Only ever reached through finish(), once the thread has ended.
    ~ProbingWorker() override;
    // Workers not yet deleted: a closed page's worker goes once its thread has ended.
    static int liveWorkers();

    // Starts the run at point 1; homeZ is the Z the page declared at home, which the park does not
    // pass. False when the thread could not be made.
    bool start(double homeZ);
    bool started() const { return point > 0; }
    // The page goes away: see above. Safe to call more than once.
    void finish();
    // Waits up to timeout for the thread to have ended, its closing commands included.
    bool waitUntilEnded(std::chrono::milliseconds timeout);

    // One cycle of the run: 0 go on, -1 over (parked, or stopped).
    int performAutoCalibrationProcess();
    // One cycle of the current point: the phase reached (3 read), or -1 when its moves did not end
    // in time or a stop was asked.
    int onePointProcess(QString move);
    // 0 when every move has ended (the motion is then stopped, clearing the board's queue), 1
    // otherwise.
    int returnMotorMoveStatus();

    // The progress the page shows: 1..9 the point being approached; 10 all nine are read.
    std::atomic<int> point{0};
    // Of the current point: 0 start, 1 travelling, 2 descending, 3 read.
    std::atomic<int> phase{0};

signals:
    // Emitted on the GUI thread.
    void sig_showPoint(int point);
    void sig_movesTimedOut();
    // Emitted on the run's thread, queued to this object: each reaches the GUI thread as a value.
    void pointReadOnThread(int next);
    void movesOverdueOnThread();
    void runEndedOnThread();

private:
    friend void autoCalibrationPthread(void* worker);
    void run();
    // The command through the flow-controlled or the immediate entry; nothing once a stop is asked.
    bool send(const char* code);
    bool send(const QString& code);
    QString check(const char* code);
    bool overdue() const;
    void sendClosingCommands();
    void reap();

    SerialObject* serial;
    double parkZ = 0;
    Timing timing;
    std::chrono::steady_clock::time_point movesSince;
    std::atomic<bool> stopRequested{false};
    std::mutex mutex;  // guards the three below
    std::condition_variable changed;
    bool closing = false;
    bool ended = true;
    std::thread thread;
};

// The worker's thread body.
void autoCalibrationPthread(void* worker);
