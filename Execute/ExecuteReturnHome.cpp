/*
 * Homes one axis after another without holding the GUI thread between polls. returnHome starts Z;
 * startAxis sends the approach and check reads the end stop, backs off after the first hit and
 * finishes the axis after the second. Until then pollAgain sets a timer for the next check, or
 * gives up when nobody listens or time runs out. afterSecondHit leads from Z to X to Y and finally
 * tells the listener. The chain number ties each timer to its homing, so returnHome and stop both
 * change it to silence timers still pending.
 */
#include "Execute/ExecuteReturnHome.h"

#include <QDebug>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <thread>
#include <vector>

#include "Execute/ExecuteGetSerialObject.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"

namespace {

constexpr int kPollMs = 100;

// The executors alive, so that a listener going away can be forgotten by each (GUI thread only).
std::vector<CExecuteReturnHome*>& liveExecutors() {
    static std::vector<CExecuteReturnHome*> executors;
    return executors;
}

}  // namespace

// Double blanks yield an empty field: "ok  X-max:1" splits into "ok", "" and "X-max:1", so index 2
// gives "X-max:1".
QString endStopField(const QString& reply, int index) {
    const QStringList fields = reply.split(' ');
    return index < fields.size() ? fields[index].trimmed() : QString();
}

// What one axis needs: the approach command, the reply field and the text that means its end stop
// is hit, then the back-off with its duration and the second approach.
struct CExecuteReturnHome::Plan {
    const char* approach;
    int field;
    const char* hit;
    const char* backOff;
    std::chrono::milliseconds backOffTime;
    const char* reapproach;
};

const CExecuteReturnHome::Plan& CExecuteReturnHome::planOf(Axis axis) {
    using std::chrono::milliseconds;
    // Indexed by Axis, so the rows must stay in the order kZ, kX, kY. The time, not the distance,
    // limits the back-off: at F300, 300 mm a minute, 1300 ms allow at most 6.5 mm of the 1000
    // commanded.
    static const Plan plans[] = {
        {"G1 Z1000 F300", 4, "Z-max:1", "G1 Z-1000 F300", milliseconds(1300), "G1 Z1000 F300"},
        {"G1 X1000 F2000", 2, "X-max:1", "G1 X-1000 F1000", milliseconds(400), "G1 X1000 F1000"},
        {"G1 Y1000 F2000", 3, "Y-max:1", "G1 Y-1000 F1000", milliseconds(400), "G1 Y1000 F1000"},
    };
    return plans[axis];
}

ReturnHomeListener::~ReturnHomeListener() {
    CExecuteReturnHome::forget(this);
}

CExecuteReturnHome::CExecuteReturnHome(SerialObject* serial) : m_serial(serial) {
    LOG_CRITICAL();
    liveExecutors().push_back(this);
}

CExecuteReturnHome::~CExecuteReturnHome() {
    LOG_CRITICAL();
    auto& executors = liveExecutors();
    executors.erase(std::remove(executors.begin(), executors.end(), this), executors.end());
}

void CExecuteReturnHome::forget(const ReturnHomeListener* listener) {
    for (CExecuteReturnHome* executor : liveExecutors())
        if (executor->m_listener == listener) executor->m_listener = nullptr;
}

void CExecuteReturnHome::abandon(const ReturnHomeListener* listener) {
    for (CExecuteReturnHome* executor : liveExecutors()) {
        // Executors that wait for somebody else keep homing.
        if (executor->m_listener != listener) continue;
        executor->m_listener = nullptr;
        executor->stop();
    }
}

void CExecuteReturnHome::setObject(ReturnHomeListener* listener) {
    m_listener = listener;
}

void CExecuteReturnHome::returnHome(bool zOnly) {
    if (!m_serial) {
        LOG_WARNING() << "no link to home with";
        if (m_listener) m_listener->checkReturnHomeFailed();
        return;
    }
    if (m_homing) LOG_DEBUG() << "homing under way starts again";
    this->zOnly = zOnly;
    // A timer left from an earlier homing now holds an old number and returns without polling.
    ++m_chain;
    m_homing = true;
    zReturnHome();
}

void CExecuteReturnHome::zReturnHome() {
    startAxis(kZ);
}

void CExecuteReturnHome::xReturnHome() {
    startAxis(kX);
}

void CExecuteReturnHome::yReturnHome() {
    startAxis(kY);
}

void CExecuteReturnHome::checkZTrigger() {
    check(kZ);
}

void CExecuteReturnHome::checkXTrigger() {
    check(kX);
}

void CExecuteReturnHome::checkYTrigger() {
    check(kY);
}

bool& CExecuteReturnHome::bounced(Axis axis) {
    return axis == kZ ? zBounced : axis == kX ? xBounced : yBounced;
}

void CExecuteReturnHome::startAxis(Axis axis) {
    // Each homing needs two fresh hits, so a bounce left from an earlier run must not count.
    bounced(axis) = false;
    m_serial->serialSendCode(planOf(axis).approach);
    m_approachStarted = std::chrono::steady_clock::now();
    // Polls at once: an axis already at its end stop gets its first hit here and backs off.
    check(axis);
}

void CExecuteReturnHome::check(Axis axis) {
    const Plan& plan = planOf(axis);
    // The whole field must match, so a short or empty reply counts as not hit and polling goes on.
    const bool hit = endStopField(m_serial->serialCheckCode("M119"), plan.field) == plan.hit;
    if (hit && bounced(axis)) {
        m_serial->serialCheckCode("M112");
        afterSecondHit(axis);
        return;
    }
    if (hit) {
        m_serial->serialCheckCode("M112");
        bounced(axis) = true;
        m_serial->serialSendCode(plan.backOff);
        // Blocks the GUI thread while the axis moves away; no timer or tap is handled meanwhile.
        std::this_thread::sleep_for(plan.backOffTime);
        // Ends the back-off move before the second approach is sent.
        m_serial->serialCheckCode("M112");
        m_serial->serialSendCode(plan.reapproach);
        // The second approach gets the full time limit again.
        m_approachStarted = std::chrono::steady_clock::now();
    }
    pollAgain(axis);
}

void CExecuteReturnHome::pollAgain(Axis axis) {
    // Checked before each new timer, so the axis does not run on after its listener has gone.
    if (!m_listener) {
        m_serial->serialCheckCode("M112");
        stop();
        return;
    }
    if (std::chrono::steady_clock::now() - m_approachStarted > m_axisTimeLimit) {
        LOG_WARNING() << planOf(axis).hit << "not reached in time; homing stops";
        m_serial->serialCheckCode("M112");
        // Comes before the listener is told, so homing() is already false and a new returnHome
        // from the callback is not cancelled afterwards.
        stop();
        m_listener->checkReturnHomeFailed();
        return;
    }
    const unsigned chain = m_chain;
    // With this as context, Qt drops the timer when the executor is destroyed.
    QTimer::singleShot(kPollMs, this, [this, chain, axis] {
        if (chain != m_chain) return;
        if (axis == kZ) checkZTrigger();
        if (axis == kX) checkXTrigger();
        if (axis == kY) checkYTrigger();
    });
}

void CExecuteReturnHome::afterSecondHit(Axis axis) {
    // With zOnly set, Z falls through to the end below, as Y does.
    if (axis == kZ && !zOnly) return xReturnHome();
    if (axis == kX) return yReturnHome();
    stop();
    LOG_DEBUG() << (zOnly ? "zReturnHome completed" : "returnHome completed");
    if (m_listener) m_listener->checkReturnHomeDone();
}

void CExecuteReturnHome::stop() {
    m_homing = false;
    // Also disarms a poll already scheduled, whose number no longer matches.
    ++m_chain;
}

CExecuteReturnHome* ExecuteReturnHome() {
    // The link is read once, on the first call; if it is null then, every returnHome of this
    // executor reports failure.
    static CExecuteReturnHome executor(ExecuteGetSerialObject()->serial());
    return &executor;
}
