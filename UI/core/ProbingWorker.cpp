#include "UI/core/ProbingWorker.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtDebug>
#include <system_error>

#include "UI/core/MachineMoves.h"
#include "serial/BoardCommands.h"
#include "serial/BoardReplies.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"

namespace {

struct ProbePoint {
    int x, y;
    const char* logLine;  // written once the point is read
};

// Serpentine over three rows; X and Y in the coordinates declared at home.
const ProbePoint kPoints[] = {
    {-80, 100, "Point2"}, {20, 100, "Point3"}, {100, 100, "Point4"},
    {100, 0, "Point5"},   {20, 0, "Point6"},   {-80, 0, "Point7"},
    {-80, -90, "Point8"}, {20, -90, "Point9"}, {100, -90, "Completed!"},
};
// Each point is approached this high and probed by a descent to 0 at the slower feed.
constexpr int kApproachHeight = 15;
constexpr int kDescentFeed = 200;
constexpr int kPointCount = 9;
constexpr int kParked = kPointCount + 1;
constexpr std::chrono::milliseconds kBetweenCommands{1};

ProbingWorker::Timing timingForNewWorkers;
std::atomic<int> workersAlive{0};

}  // namespace

void ProbingWorker::setTiming(Timing value) {
    timingForNewWorkers = value;
}

ProbingWorker::ProbingWorker(SerialObject* serial) : serial(serial), timing(timingForNewWorkers) {
    ++workersAlive;
    connect(this, &ProbingWorker::pointReadOnThread, this, &ProbingWorker::sig_showPoint,
            Qt::QueuedConnection);
    connect(this, &ProbingWorker::movesOverdueOnThread, this, &ProbingWorker::sig_movesTimedOut,
            Qt::QueuedConnection);
    connect(this, &ProbingWorker::runEndedOnThread, this, &ProbingWorker::reap, Qt::QueuedConnection);
}

ProbingWorker::~ProbingWorker() {
    if (thread.joinable()) thread.join();
    --workersAlive;
}

int ProbingWorker::liveWorkers() {
    return workersAlive;
}

bool ProbingWorker::start(double homeZ) {
    parkZ = homeZ;
    point = 1;
    phase = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        ended = false;
    }
    try {
        thread = std::thread(autoCalibrationPthread, this);
    } catch (const std::system_error&) {
        LOG_CRITICAL() << "creare pthread error.";
        std::lock_guard<std::mutex> lock(mutex);
        ended = true;
        return false;
    }
    return true;
}

void autoCalibrationPthread(void* worker) {
    static_cast<ProbingWorker*>(worker)->run();
}

void ProbingWorker::run() {
    while (!stopRequested) {
        if (performAutoCalibrationProcess() < 0) break;
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait_for(lock, timing.cycle, [this] { return stopRequested.load(); });
    }
    bool sendClosing;
    {
        std::lock_guard<std::mutex> lock(mutex);
        sendClosing = closing;
        if (!sendClosing) ended = true;
    }
    if (sendClosing) {
        sendClosingCommands();
        std::lock_guard<std::mutex> lock(mutex);
        ended = true;
    }
    changed.notify_all();
    emit runEndedOnThread();
}

void ProbingWorker::reap() {
    if (thread.joinable()) thread.join();
    std::lock_guard<std::mutex> lock(mutex);
    if (closing) deleteLater();
}

void ProbingWorker::finish() {
    bool alreadyEnded;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (closing) return;
        closing = true;
        stopRequested = true;
        alreadyEnded = ended;
    }
    changed.notify_all();
    if (!alreadyEnded) return;
    // No thread runs: nothing can come after these.
    sendClosingCommands();
    deleteLater();
}

bool ProbingWorker::waitUntilEnded(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, timeout, [this] { return ended; });
}

void ProbingWorker::sendClosingCommands() {
    if (!serial) return;
    serial->serialCheckCode(board::kStop);
    serial->serialSendCode(board::kProbeStow);
}

bool ProbingWorker::send(const char* code) {
    return send(QString(code));
}

bool ProbingWorker::send(const QString& code) {
    if (stopRequested) return false;
    serial->serialSendCode(code);
    return true;
}

QString ProbingWorker::check(const char* code) {
    return stopRequested ? QString() : serial->serialCheckCode(code);
}

bool ProbingWorker::overdue() const {
    return std::chrono::steady_clock::now() - movesSince > timing.moveLimit;
}

int ProbingWorker::returnMotorMoveStatus() {
    if (stopRequested || !movesEnded(serial)) return 1;
    check(board::kStop);
    return 0;
}

int ProbingWorker::onePointProcess(QString move) {
    switch (phase) {
        case 0:
            std::this_thread::sleep_for(kBetweenCommands);
            if (!send(board::kProbeStow)) return -1;
            std::this_thread::sleep_for(kBetweenCommands);
            if (!send(board::moveCode('Z', kApproachHeight, board::kZFeed)) || !send(move)) return -1;
            movesSince = std::chrono::steady_clock::now();
            phase = 1;
            return 1;
        case 1:
            if (returnMotorMoveStatus() != 0) return overdue() ? -1 : 1;
            if (!send(board::kProbeDeploy) || !send(board::moveCode('Z', 0, kDescentFeed))) return -1;
            movesSince = std::chrono::steady_clock::now();
            phase = 2;
            return 2;
        case 2: {
            if (returnMotorMoveStatus() != 0) return overdue() ? -1 : 2;
            const QString position = check(board::kPositionQuery);
            if (stopRequested) return -1;
            LOG_DEBUG() << "Z: " +
                               QString::number(board::positionFromReply(position, board::kZPart).value_or(0));
            phase = 3;
            if (!send(board::kProbeStow)) return -1;
            return 3;
        }
        default:
            return phase;
    }
}

int ProbingWorker::performAutoCalibrationProcess() {
    const int current = point;
    if (current >= 1 && current <= kPointCount) {
        const ProbePoint& at = kPoints[current - 1];
        const int reached = onePointProcess(board::moveXYCode(at.x, at.y, board::kTravelFeed));
        if (reached < 0) {
            if (!stopRequested) {
                LOG_WARNING() << "moves towards point" << current << "did not end in time";
                check(board::kStop);
                emit movesOverdueOnThread();
            }
            return -1;
        }
        if (reached == 3) {
            LOG_DEBUG() << at.logLine;
            point = current + 1;
            phase = 0;
            emit pointReadOnThread(current + 1);
        }
        return 0;
    }
    if (current == kParked) {
        // Above the centre, at the home height declared, never past it.
        send(board::moveXYCode(100, 100, board::kTravelFeed));
        send(board::moveCode('Z', parkZ, 2, board::kZFeed));
        return -1;
    }
    return 0;
}
