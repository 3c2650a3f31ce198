#pragma once
// What the maintenance pages' tests share: the simulated board with its moves sped up, the main
// window on the process's link (its refresh driven by the test), the page clock in the test's
// hand, taps, and the commands the board received since the test's mark.
#include "tests/support/Simulator.h"
// (first: its options name a member that Qt's keyword macro would swallow)
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UI/core/PageClock.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/TempRoot.h"

class MainWindow;
class ReturnHomeListener;
class QAbstractButton;
class QWidget;

namespace maintenancetest {

using Commands = std::vector<std::string>;
using namespace std::chrono_literals;

// A page clock that moves only when the test says so: calls fall due in time order.
class ManualClock : public PageClock {
public:
    TimePoint now() const override { return now_; }
    void callAfter(Duration delay, QObject* context, std::function<void()> call) override;
    void pause(Duration delay) override { now_ += delay; }
    // Moves the clock on by delay, running every call that falls due meanwhile (those armed by
    // the calls included), each with the Qt events it leaves behind delivered.
    void advance(Duration delay);
    // Moves on by one second, count times.
    void seconds(int count);

private:
    struct Pending {
        QPointer<QObject> context;
        std::function<void()> call;
    };
    TimePoint now_{};
    std::multimap<TimePoint, Pending> pending_;
};

class Rig {
public:
    // The board moves a hundred times as fast as the feed rates say.
    static testsupport::SimulatorOptions fastBoard();

    explicit Rig(testsupport::SimulatorOptions options = fastBoard());
    ~Rig();

    // One status refresh: the pages read the temperatures from it.
    void refresh();
    void setNozzle(int celsius);
    void setBed(int celsius);
    // Marks the frames so far as seen.
    void mark();
    // The commands since the mark, without the probe byte, the refresh's "M105" and, when asked,
    // the motion polls ("M119", "M121").
    Commands commands(bool withPolls = false) const;
    // Runs the event loop until done() or the time is up.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 15s);
    void runFor(std::chrono::milliseconds time) {
        runUntil([] { return false; }, time);
    }
    // Until the homing executor has told its listener (the end stops polled no more).
    bool homed(std::chrono::milliseconds timeout = 15s);
    // For the tests of what follows a homing: the head leaves the Z end stop first (so that a
    // page's homing does not begin with its 1.3 s back-off), and homeAtOnce ends the page's
    // homing and tells the page it is done.
    void offTheZEndStop();
    static void homeAtOnce(ReturnHomeListener* page);
    void tap(QAbstractButton* button);
    void deliverDeletes();
    // A key of the simulator's state line ("positioning", "z", ...).
    std::string state(const std::string& key);

    testsupport::TempRoot root;
    std::unique_ptr<testsupport::Simulator> board;
    std::unique_ptr<MainWindow> window;
    ManualClock clock;

private:
    size_t mark_ = 0;
};

// A test of a maintenance page. The link and the configuration are the process's, so each test
// runs in a process of its own (a run of several in one binary starts one for each); the rig is
// made only there.
class MaintenanceTest : public shelltest::OwnProcessTest {
protected:
    explicit MaintenanceTest(testsupport::SimulatorOptions options = Rig::fastBoard()) {
        if (!ranElsewhere()) rig = std::make_unique<Rig>(options);
    }
    std::unique_ptr<Rig> rig;
};

// True when part occurs in all in this order (other commands between them allowed).
bool inOrder(const Commands& all, const Commands& part);
// The commands after the first occurrence of from (all of them when from does not occur).
Commands after(const Commands& all, const std::string& from);

}  // namespace maintenancetest
