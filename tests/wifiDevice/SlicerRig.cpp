/*
 * Runs the job server against a simulated board and a fake machine, and gives tests thread-safe
 * ways to see what it did. The constructor opens the serial link, configures the server and hooks
 * its signals before starting it, so signals sent during start-up are logged too. Signals pass
 * through lambdas into a locked log that tests can wait on. Board frames are read through a
 * cursor, so each newFrames call returns what arrived since the previous one. The discovery
 * helpers ask the server over UDP on loopback.
 */
#include "tests/wifiDevice/SlicerRig.h"

#include <QObject>
#include <stdexcept>

#include "serial/SerialObject.h"
#include "tests/support/UdpProbe.h"
#include "tools/Paths.h"

namespace slicertest {

QString FakeMachine::endstopText() const {
    std::lock_guard<std::mutex> lock(mutex);
    return endstops;
}

void FakeMachine::setEndstopText(const QString& text) {
    std::lock_guard<std::mutex> lock(mutex);
    endstops = text;
}

int FakeMachine::nozzleTemp() const {
    // Lets a test make a temperature query fail by exception, in the middle of a command.
    if (throwOnTemperature) throw std::runtime_error("the link has no open port");
    return nozzle;
}

QString FakeMachine::printingFile() const {
    std::lock_guard<std::mutex> lock(mutex);
    return printing;
}

void FakeMachine::setPrintingFile(const QString& path) {
    std::lock_guard<std::mutex> lock(mutex);
    printing = path;
}

void SignalLog::add(const std::string& entry) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        log.push_back(entry);
    }
    // The lock is already released here, so a woken waiter can take the mutex at once.
    changed.notify_all();
}

std::vector<std::string> SignalLog::entries() const {
    std::lock_guard<std::mutex> lock(mutex);
    return log;
}

int SignalLog::count(const std::string& entry) const {
    std::lock_guard<std::mutex> lock(mutex);
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

bool SignalLog::waitFor(const std::string& entry, int times, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate is tested before sleeping, so entries logged before the call count as well.
    // The total runs from the start of the log, not from this call.
    return changed.wait_for(lock, timeout,
                            [&] { return std::count(log.begin(), log.end(), entry) >= times; });
}

SlicerRig::SlicerRig(std::function<void(SlicerSettings&)> adjust, testsupport::SimulatorOptions boardOptions)
    : board(root, boardOptions) {
    root.mkdirs("/data");
    root.mkdirs("/opt/PROGRAM/config");
    if (!SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131))
        throw std::runtime_error("the link to the simulated board did not open");
    SlicerSettings settings;
    settings.jobPort = 0;
    settings.discoveryPort = 0;
    settings.discoveryInterface = "lo";
    settings.counterFile = root.file("/opt/PROGRAM/conf/sysDateForFile.conf");
    // Runs after the defaults, so a test can override them, and before setSettings, so its changes
    // reach the server.
    if (adjust) adjust(settings);
    server = std::make_unique<myServer>();
    server->setSettings(settings);
    server->setMachine(&machine);
    myServer* s = server.get();
    // These connections name no receiver object, so Qt runs each lambda in the thread that emits
    // the signal. That is why the log needs its lock.
    auto record = [this](const std::string& entry) { signals_.add(entry); };
    QObject::connect(s, &myServer::sig_M601, [this, record] {
        // Set before the entry is logged, so a test that waited for sig_M601 finds held already
        // true.
        machine.held = true;
        record("sig_M601");
    });
    QObject::connect(s, &myServer::sig_M602, [this, record] {
        machine.held = false;
        record("sig_M602");
    });
    QObject::connect(s, &myServer::sig_dialogShow,
                     [record](QString text) { record("sig_dialogShow " + text.toStdString()); });
    QObject::connect(s, &myServer::sig_dialogClose, [record] { record("sig_dialogClose"); });
    QObject::connect(s, &myServer::sig_dialogOneButtonShow, [record](QString title, QString text) {
        record("sig_dialogOneButtonShow " + title.toStdString() + "|" + text.toStdString());
    });
    QObject::connect(s, &myServer::sig_startprint,
                     [record](QString path) { record("sig_startprint " + path.toStdString()); });
    QObject::connect(s, &myServer::sig_printresume, [record] { record("sig_printresume"); });
    QObject::connect(s, &myServer::sig_printpause, [record] { record("sig_printpause"); });
    QObject::connect(s, &myServer::sig_printcancel, [record] { record("sig_printcancel"); });
    QObject::connect(s, &myServer::sig_showMemoryList, [record] { record("sig_showMemoryList"); });
    server->orbweaveprintServerStart();
    if (server->jobPort() == 0) throw std::runtime_error("the slicer server did not start");
    // Frames received up to here count as seen and stay out of the first newFrames result.
    framesSeen = board.frames().size();
}

SlicerRig::~SlicerRig() {
    // The server holds a pointer to machine and lambdas that use signals_, so it must go before
    // them.
    server.reset();
}

std::unique_ptr<testsupport::SlicerClient> SlicerRig::connect() {
    return std::make_unique<testsupport::SlicerClient>("127.0.0.1", server->jobPort());
}

std::vector<std::string> SlicerRig::newFrames(size_t atLeast, std::chrono::milliseconds timeout) {
    // A timeout is not reported: the caller gets the frames that came, and its comparison shows
    // the shortage.
    board.waitForFrames(framesSeen + atLeast, timeout);
    const std::vector<std::string> all = board.frames();
    std::vector<std::string> fresh(all.begin() + static_cast<long>(std::min(framesSeen, all.size())),
                                   all.end());
    framesSeen = all.size();
    return fresh;
}

int SlicerRig::discoveryStatus() {
    const auto reply = testsupport::askDiscovery("127.0.0.1", server->discoveryPort(), "?", 5s);
    if (!reply || reply->size() != 140) return -1;
    // The status is big-endian in the last two of 140 bytes: 0 and 2 give 2.
    return (*reply)[138] << 8 | (*reply)[139];
}

std::string SlicerRig::discoveryName() {
    const auto reply = testsupport::askDiscovery("127.0.0.1", server->discoveryPort(), "?", 5s);
    if (!reply || reply->size() != 140) return "<no reply>";
    // The name field is 128 bytes; strnlen stops there if no terminator does.
    return std::string(reinterpret_cast<const char*>(reply->data()),
                       strnlen(reinterpret_cast<const char*>(reply->data()), 128));
}

bool SlicerRig::discoveryNameBecomes(const std::string& name, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The time is checked after a query, so there is at least one, and a slow reply can overrun
    // the timeout.
    while (discoveryName() != name)
        if (std::chrono::steady_clock::now() >= end) return false;
    return true;
}

}  // namespace slicertest
