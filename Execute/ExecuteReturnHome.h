#pragma once
// Homing against the maximum end stops: each axis approaches, backs off and approaches again,
// its end stop polled with "M119" from single-shot timers on the GUI thread. The page that asked
// is told through ReturnHomeListener when homing has ended.
#include <QObject>
#include <QString>
#include <chrono>

class SerialObject;

// Field index of an "M119" reply split at single blanks (empty fields count, numbered from 0),
// trimmed; empty when the reply has fewer fields.
QString endStopField(const QString& reply, int index);

// A page that waits for homing; called on the GUI thread. Exactly one of the two ends a homing.
class ReturnHomeListener {
public:
    virtual void checkReturnHomeDone() = 0;
    // Homing gave up (an axis did not reach its end stop in time, or there is no link): the
    // axes are not homed, and the page must not go on as if they were.
    virtual void checkReturnHomeFailed() = 0;

protected:
    ReturnHomeListener() = default;
    ReturnHomeListener(const ReturnHomeListener&) = default;
    ReturnHomeListener& operator=(const ReturnHomeListener&) = default;
    // A listener that goes away is forgotten as it goes, so it is never called after.
    ~ReturnHomeListener();
};

class CExecuteReturnHome : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kAxisTimeLimit{60000};

    // Homes through this link; the process's executor takes ExecuteGetSerialObject()->serial().
    explicit CExecuteReturnHome(SerialObject* serial);
    ~CExecuteReturnHome() override;

    // The one listener, replacing any before; null means nobody waits, and homing under way then
    // stops with "M112" at its next poll.
    void setObject(ReturnHomeListener* listener);
    // Starts homing from the Z axis (Z alone, or then X and Y) and returns at once. A homing
    // under way is replaced, never run beside. Without a link the listener is told at once that
    // homing failed.
    void returnHome(bool zOnly);
    bool homing() const { return m_homing; }
    // How long one approach may take before homing gives up.
    void setAxisTimeLimit(std::chrono::milliseconds limit) { m_axisTimeLimit = limit; }

    // Forgets the listener wherever an executor holds it.
    static void forget(const ReturnHomeListener* listener);
    // Forgets the listener and, where it was the one waiting, ends the homing under way at once:
    // no further poll and no further command (the caller stops the motion itself). For a page
    // that gives way to a print, whose commands must not meet a late stop.
    static void abandon(const ReturnHomeListener* listener);

public slots:
    void zReturnHome();
    void xReturnHome();
    void yReturnHome();
    void checkZTrigger();
    void checkXTrigger();
    void checkYTrigger();

private:
    enum Axis { kZ, kX, kY };
    struct Plan;
    static const Plan& planOf(Axis axis);

    void startAxis(Axis axis);
    void check(Axis axis);
    void pollAgain(Axis axis);
    void afterSecondHit(Axis axis);
    void stop();
    bool& bounced(Axis axis);

    ReturnHomeListener* m_listener = nullptr;
    SerialObject* m_serial;
    bool zOnly = false;
    bool xBounced = false, yBounced = false, zBounced = false;
    bool m_homing = false;
    unsigned m_chain = 0;  // one number per returnHome: timers of a replaced homing do nothing
    std::chrono::steady_clock::time_point m_approachStarted;
    std::chrono::milliseconds m_axisTimeLimit = kAxisTimeLimit;
};

// The process's executor, made on first use.
CExecuteReturnHome* ExecuteReturnHome();
