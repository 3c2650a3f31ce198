/*
 * Runs one print job on a thread of its own against the simulated board and turns what happens
 * into lists that a test can poll. The engine's signals are recorded under a mutex, because they
 * arrive on the thread that emits them. The board's side is read from the simulator's frame log,
 * from the last mark on and without polls. A test calls prepare(), start() and finish() in that
 * order, with waits in between.
 */
#include "tests/serial/EngineRig.h"

#include <gtest/gtest.h>

#include <QObject>
#include <algorithm>
#include <thread>

#include "Config/Config.h"

namespace testsupport {

namespace {

// Compares whole frames, so one of these codes with an argument would count as a command.
bool isPoll(const std::string& frame) {
    return frame == "<probe>" || frame == "M105" || frame == "M117" || frame == "M121" || frame == "M122";
}

}  // namespace

SimulatorOptions EngineRig::fastBoard(int slotCount) {
    // slots, paced, latency, nozzle, bed, probe, further options
    return SimulatorOptions{slotCount, false, 0, 215, 60, true, {}};
}

// The simulator must exist before the link opens, since it supplies the tty path. As sim is
// declared before link, it also outlives it.
EngineRig::EngineRig(SimulatorOptions options, bool powerOffResume)
    : sim(std::make_unique<Simulator>(root, options)) {
    config.setPowerOffResumePrintStatus(powerOffResume);
    if (!link.openLink(QString::fromStdString(sim->ttyPath()), 131))
        throw std::runtime_error("the link does not open on the simulator");
    // Connected without a receiver object, the lambda runs directly on the emitting thread, so no
    // event loop is needed.
    auto on = [this](auto signal, const char* name) {
        QObject::connect(&link, signal, [this, name] { record(name); });
    };
    on(&SerialObject::printOver, "printOver");
    on(&SerialObject::printPause, "printPause");
    on(&SerialObject::printResume, "printResume");
    on(&SerialObject::printStart, "printStart");
    on(&SerialObject::printQuit, "printQuit");
    on(&SerialObject::readM25, "readM25");
    on(&SerialObject::printFailed, "printFailed");
    QObject::connect(&link, &SerialObject::sendPrintPersent, [this](float percent) {
        std::lock_guard<std::mutex> lock(mutex_);
        progress_.push_back(percent);
    });
}

// The wait is essential: the mutex and the event lists are destroyed before link, and a running
// job still records into them. After finish() the future is no longer valid and there is nothing
// to wait for.
EngineRig::~EngineRig() {
    if (!job_.valid()) return;
    link.slo_printingQuit();
    job_.wait();
}

std::string EngineRig::writeFile(const std::string& name, const std::string& text) const {
    root.write("/data/" + name, text);
    return root.file("/data/" + name);
}

void EngineRig::prepare(int nozzle, int bed) {
    link.HeatingQuentaII(nozzle, bed);
    mark();
}

// The path is captured by value because the thread outlives this call. A second start() before
// finish() would launch its job beside the first.
void EngineRig::start(const std::string& path) {
    job_ = std::async(std::launch::async,
                      [this, path] { return link.serialPrint(QString::fromStdString(path)); });
}

// After a time-out the quit is requested and get() still blocks until the job ends, with no
// further limit. get() also empties the future, so a second call reports -2, as if no job had been
// started.
int EngineRig::finish(std::chrono::milliseconds timeout) {
    if (!job_.valid()) {
        ADD_FAILURE() << "no job was started";
        return -2;
    }
    if (job_.wait_for(timeout) != std::future_status::ready) {
        ADD_FAILURE() << "the job did not end in time";
        link.slo_printingQuit();
    }
    return job_.get();
}

bool EngineRig::running() const {
    return job_.valid() && job_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void EngineRig::record(const std::string& event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(event);
}

// An event recorded before the call counts too, and it is not consumed: this cannot wait for a
// second occurrence. Each count() takes and releases the mutex, so record() gets in between two
// looks.
bool EngineRig::waitFor(const std::string& event, std::chrono::milliseconds timeout) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (count(event) == 0) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::vector<std::string> EngineRig::events() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
}

int EngineRig::count(const std::string& event) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(std::count(events_.begin(), events_.end(), event));
}

std::vector<float> EngineRig::progress() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return progress_;
}

std::vector<std::string> EngineRig::commands() const {
    const std::vector<std::string> frames = sim->frames();
    std::vector<std::string> commands;
    for (std::size_t i = markedFrames_; i < frames.size(); ++i)
        if (!isPoll(frames[i])) commands.push_back(frames[i]);
    return commands;
}

void EngineRig::mark() {
    // Counts raw frames, polls included, because commands() uses it as an index into the
    // unfiltered log.
    markedFrames_ = sim->frames().size();
}

// More commands than asked for also satisfy it.
bool EngineRig::waitForCommands(std::size_t count, std::chrono::milliseconds timeout) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (commands().size() < count) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// An empty queue says nothing of lines the engine has yet to send, so call it when the engine has
// stopped sending, as after "readM25".
bool EngineRig::waitForIdleBoard(std::chrono::milliseconds timeout) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (sim->control("state").find("queue=0 ") == std::string::npos) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport
