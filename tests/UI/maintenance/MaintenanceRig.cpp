/*
 * Builds a test bench around a simulated board and lets tests act on it and read back what it
 * received. Construction goes from the file root to the board, the serial link, the window and
 * last the page clock, as the later steps use the earlier ones. Page timers run on ManualClock,
 * while board traffic, homing and worker threads take real time and are awaited through runUntil.
 * The clock pointer and the homing listener are process-wide, so the destructor resets them before
 * the members go.
 */
#include "tests/UI/maintenance/MaintenanceRig.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMetaObject>
#include <QTest>
#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "Execute/ExecuteGetSerialObject.h"
#include "Execute/ExecuteReturnHome.h"
#include "UI/core/ProbingWorker.h"
#include "UI/shell/MainWindow.h"
#include "serial/SerialObject.h"
#include "tests/support/Touch.h"
#include "tools/Paths.h"

namespace maintenancetest {

// The key is the absolute due time. Inside a running call now_ is that call's due time, so a 120
// ms step that re-arms itself falls due at 120, 240, 360 ms, however far advance goes at once.
void ManualClock::callAfter(Duration delay, QObject* context, std::function<void()> call) {
    pending_.emplace(now_ + delay, Pending{context, std::move(call)});
}

void ManualClock::advance(Duration delay) {
    const TimePoint until = now_ + delay;
    while (!pending_.empty() && pending_.begin()->first <= until) {
        auto next = pending_.begin();
        // pause() can carry now_ past a call still waiting, and time must not run backwards for
        // it.
        now_ = std::max(now_, next->first);
        // Taken out of the map before it runs, because the call may arm others and change
        // pending_.
        Pending due = std::move(next->second);
        pending_.erase(next);
        // The QPointer turns null when its object is deleted, so calls of a page that is gone are
        // dropped.
        if (due.context) due.call();
        QCoreApplication::processEvents();
    }
    now_ = std::max(now_, until);
    QCoreApplication::processEvents();
}

void ManualClock::seconds(int count) {
    for (int i = 0; i < count; ++i) advance(1s);
}

testsupport::SimulatorOptions Rig::fastBoard() {
    testsupport::SimulatorOptions options;
    options.extraArgs = {"--motion-speed", "100"};
    return options;
}

Rig::Rig(testsupport::SimulatorOptions options) {
    shelltest::app();
    shelltest::prepareRoot(root);
    // The buzzer's PWM channel, as on the printer: a player that cannot open it would end its
    // thread unjoined.
    const std::string pwm = paths::pwmDir().substr(root.path().size()) + "/pwmchip0";
    root.write(pwm + "/export", "");
    for (const char* file : {"enable", "period", "duty_cycle"}) root.write(pwm + "/pwm1/" + file, "");
    board = std::make_unique<testsupport::Simulator>(root, options);
    // The process's link: one test a process, as ctest runs them.
    if (!SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131))
        throw std::runtime_error("no link to the simulated board");
    window = std::make_unique<MainWindow>();
    window->cancelUpdateStatus();
    // The start-up offers' probe check comes 100 ms after the window: let it pass first.
    const auto probed = [this] {
        const std::vector<std::string> frames = board->frames();
        return std::find(frames.begin(), frames.end(), "M130") != frames.end();
    };
    if (!runUntil(probed, 10s)) throw std::runtime_error("no probe check at start-up");
    setPageClock(&clock);
    refresh();
    mark();
}

Rig::~Rig() {
    // The page clock points at a member of this rig and must be detached before that member is
    // destroyed.
    setPageClock(nullptr);
    ExecuteReturnHome()->setObject(nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != window.get() && !w->parent()) w->close();
    deliverDeletes();
    // A closed probing page's worker ends on its own; none may outlive the test (and the link).
    runUntil([] { return ProbingWorker::liveWorkers() == 0; }, 10s);
}

void Rig::refresh() {
    // The slot is looked up by name at run time: renaming updateStatus still compiles, but the
    // refresh then does nothing except log a warning.
    QMetaObject::invokeMethod(window.get(), "updateStatus");
}

void Rig::setNozzle(int celsius) {
    board->control("nozzle " + std::to_string(celsius));
    refresh();
}

void Rig::setBed(int celsius) {
    board->control("bed " + std::to_string(celsius));
    refresh();
}

void Rig::mark() {
    mark_ = board->frames().size();
}

Commands Rig::commands(bool withPolls) const {
    const std::vector<std::string> frames = board->frames();
    Commands out;
    for (size_t i = mark_; i < frames.size(); ++i) {
        const std::string& f = frames[i];
        if (f == "<probe>" || f == "M105") continue;
        if (!withPolls && (f == "M119" || f == "M121")) continue;
        out.push_back(f);
    }
    return out;
}

bool Rig::runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    return shelltest::waitFor(done, timeout);
}

bool Rig::homed(std::chrono::milliseconds timeout) {
    return runUntil([] { return !ExecuteReturnHome()->homing(); }, timeout);
}

void Rig::offTheZEndStop() {
    ExecuteGetSerialObject()->serial()->serialSendCode("G1 Z100 F300");
    runUntil([&] { return state("queue") == "0"; }, 10s);
}

void Rig::homeAtOnce(ReturnHomeListener* page) {
    // The running homing is dropped first, so that the page hears of one ending, the one reported
    // here.
    CExecuteReturnHome::abandon(page);
    page->checkReturnHomeDone();
}

void Rig::tap(QAbstractButton* button) {
    shelltest::waitUntilGuardFree();
    testsupport::touch::tap(button);
    QCoreApplication::processEvents();
}

void Rig::deliverDeletes() {
    // processEvents alone leaves DeferredDelete events waiting, so an object given to
    // deleteLater() would still exist when a test checks that it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::string Rig::state(const std::string& key) {
    std::istringstream in(board->control("state"));
    for (std::string pair; in >> pair;) {
        const size_t eq = pair.find('=');
        if (eq != std::string::npos && pair.substr(0, eq) == key) return pair.substr(eq + 1);
    }
    return {};
}

bool inOrder(const Commands& all, const Commands& part) {
    auto at = all.begin();
    for (const std::string& wanted : part) {
        // The search resumes behind the last match, so a command listed twice in part must also
        // occur twice in all.
        at = std::find(at, all.end(), wanted);
        if (at == all.end()) return false;
        ++at;
    }
    return true;
}

Commands after(const Commands& all, const std::string& from) {
    const auto at = std::find(all.begin(), all.end(), from);
    return at == all.end() ? all : Commands(at + 1, all.end());
}

}  // namespace maintenancetest
