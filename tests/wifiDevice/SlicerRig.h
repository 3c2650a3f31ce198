#pragma once
// The slicer job server as tests meet it: started on ports the system picks, discovery on the
// loopback interface, the simulated board behind the process's link, a machine whose state the test
// sets, and a record of every signal the server sent.
#include "tests/support/Simulator.h"
// (first: its options name a member that Qt's keyword macro would swallow)
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/SlicerClient.h"
#include "tests/support/TempRoot.h"
#include "wifiDevice/SlicerMachine.h"
#include "wifiDevice/SlicerSettings.h"
#include "wifiDevice/myServer.h"

namespace slicertest {

using namespace std::chrono_literals;

class FakeMachine : public SlicerMachine {
public:
    bool controlHeld() const override { return held; }
    MachineStatus machineStatus() const override { return status; }
    MoveMode moveMode() const override { return move; }
    QString endstopText() const override;
    int nozzleTemp() const override;
    int nozzleTarget() const override { return nozzleTargetTemp; }
    int platformTemp() const override { return platformTempNow; }
    int platformTarget() const override { return platformTargetTemp; }
    bool printPageOpen() const override { return printPage; }
    float printProgress() const override { return progress; }
    QString printingFile() const override;
    void setEndstopText(const QString& text);
    void setPrintingFile(const QString& path);

    std::atomic<bool> held{false};
    std::atomic<MachineStatus> status{MachineStatus::Ready};
    std::atomic<MoveMode> move{MoveMode::Ready};
    std::atomic<int> nozzle{25}, nozzleTargetTemp{210}, platformTempNow{24}, platformTargetTemp{0};
    std::atomic<bool> printPage{false};
    std::atomic<float> progress{0};
    std::atomic<bool> throwOnTemperature{false};

private:
    mutable std::mutex mutex;
    QString endstops;
    QString printing;
};

// The signals the server sent, in order, with their arguments ("sig_dialogShow Receive file").
class SignalLog {
public:
    void add(const std::string& entry);
    std::vector<std::string> entries() const;
    // Waits until entry has been sent count times in all.
    bool waitFor(const std::string& entry, int count = 1, std::chrono::milliseconds timeout = 10s) const;
    int count(const std::string& entry) const;

private:
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<std::string> log;
};

class SlicerRig {
public:
    // settings: the test's changes to the rig's (ports 0, "lo", the root's counter file).
    explicit SlicerRig(std::function<void(SlicerSettings&)> adjust = {},
                       testsupport::SimulatorOptions boardOptions = {});
    ~SlicerRig();

    std::unique_ptr<testsupport::SlicerClient> connect();
    // The board frames received since the last call.
    std::vector<std::string> newFrames(size_t atLeast = 0, std::chrono::milliseconds timeout = 5s);
    // The discovery reply's status field, -1 when no reply.
    int discoveryStatus();
    std::string discoveryName();
    // Asks until the reply carries name (or the time passes).
    bool discoveryNameBecomes(const std::string& name, std::chrono::milliseconds timeout = 5s);

    testsupport::TempRoot root;
    testsupport::Simulator board;
    FakeMachine machine;
    SignalLog signals_;
    std::unique_ptr<myServer> server;

private:
    size_t framesSeen = 0;
};

}  // namespace slicertest
