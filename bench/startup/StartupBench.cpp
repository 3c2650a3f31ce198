// From process start to the main window's first paint, on the simulated board, with the fixed
// waits of the start-up sequence left out (they are reported on their own), and the peak memory of
// the program once it idles on the home screen. Each root has seen one start before, as at every
// start of a printer but its first: the configuration is complete and the bed probe recorded, so
// no notice opens and nothing is written.
//
//   startup_bench                                      the program built here
//   PRINTER_BENCH_COMPARE_WITH=<printer-ui> startup_bench
//       also another build of it (the shell-only program, say), started in turn with this one on
//       a root and simulated board of its own; it must print "main window painted" as this one
//       does. Reported beside: its mean figures and this program's ratio to them.
//
// Goals: start-up at most 1.3 times the shell-only program's, idle peak at most 30 MB.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "UI/shell/StartupWaits.h"

namespace {

constexpr int kPaintedTimeoutMs = 20000;
constexpr unsigned long kIdleMs = 3000;
// Long enough for the start-up's probe check (100 ms after the window) to record the probe.
constexpr unsigned long kFirstStartMs = 1500;
const char* const kFontSource = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Stand-ins first on PATH for the tools the program runs while it starts and idles: the search for
// a USB disk finds none, and no tool of this machine is run.
const char* const kFakeTools[] = {"fdisk", "mount", "umount", "df"};

QString fakeToolDir(const QString& root) {
    return root + "/.fakebin";
}

void installFakeTools(const QString& root) {
    QDir().mkpath(fakeToolDir(root));
    for (const char* tool : kFakeTools) {
        QFile script(fakeToolDir(root) + "/" + tool);
        if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\nexit 0\n") < 0)
            throw std::runtime_error("cannot write a fake tool");
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
}

QProcessEnvironment environmentFor(const QString& root) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", fakeToolDir(root) + ":" + env.value("PATH"));
    env.insert("PRINTER_ROOT", root);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("PRINTER_STARTUP_BENCH", "1");
    return env;
}

QString comparedProgram() {
    const char* path = std::getenv("PRINTER_BENCH_COMPARE_WITH");
    return path ? QString::fromLocal8Bit(path) : QString();
}

// Starts the program and returns once it reports its main window painted.
void launchUntilPainted(QProcess& program, const QString& binary, const QString& root) {
    program.setProcessEnvironment(environmentFor(root));
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.setReadChannel(QProcess::StandardError);
    program.start(binary, QStringList());
    QByteArray err;
    while (!err.contains("main window painted")) {
        if (!program.waitForReadyRead(kPaintedTimeoutMs))
            throw std::runtime_error("the program did not paint its main window");
        err += program.readAllStandardError();
    }
}

void stop(QProcess& program) {
    program.kill();
    program.waitForFinished();
}

long peakMemoryKb(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// A root folder with what the program needs to start, the simulated board on it, and the program
// started once on it.
class Board {
public:
    explicit Board(const QString& binary) : binary(binary) {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        QDir root(dir.path());
        root.mkpath("opt/PROGRAM/log");
        root.mkpath("opt/PROGRAM/config");
        root.mkpath("opt/qt-4.8.6/lib/fonts");
        QFile::copy(kFontSource, dir.filePath("opt/qt-4.8.6/lib/fonts/code2000.ttf"));
        installFakeTools(dir.path());
        sim.setProcessEnvironment(environmentFor(dir.path()));
        sim.start(PRINTER_SIM_BINARY, {"--root", dir.path()});
        if (!sim.waitForReadyRead(10000) || !sim.readLine().startsWith("ready"))
            throw std::runtime_error("the simulator did not get ready");
        QProcess first;
        launchUntilPainted(first, binary, dir.path());
        QThread::msleep(kFirstStartMs);
        stop(first);
    }
    ~Board() {
        sim.kill();
        sim.waitForFinished();
    }
    // Milliseconds from the start to the first paint; the program is left running.
    double startUntilPainted(QProcess& program) const {
        QElapsedTimer timer;
        timer.start();
        launchUntilPainted(program, binary, dir.path());
        return timer.nsecsElapsed() / 1e6;
    }

private:
    const QString binary;
    QTemporaryDir dir;
    QProcess sim;
};

// This program's board, and the compared program's when one is named.
struct Boards {
    Boards() : ours(PRINTER_UI_BINARY) {
        if (!comparedProgram().isEmpty()) compared = std::make_unique<Board>(comparedProgram());
    }
    Board ours;
    std::unique_ptr<Board> compared;
};

void BM_StartupToFirstPaint(benchmark::State& state) {
    Boards boards;
    double comparedTotal = 0, oursTotal = 0;
    for (auto _ : state) {
        QProcess program;
        const double ms = boards.ours.startUntilPainted(program);
        state.SetIterationTime(ms / 1e3);
        oursTotal += ms;
        stop(program);
        if (boards.compared) {
            QProcess other;
            comparedTotal += boards.compared->startUntilPainted(other);
            stop(other);
        }
    }
    const StartupWaits waits;
    state.counters["fixed_waits_ms"] =
        static_cast<double>((waits.afterLinkReset + waits.afterStartupTune).count());
    state.counters["wait_after_link_reset_ms"] = static_cast<double>(waits.afterLinkReset.count());
    state.counters["wait_for_startup_tune_ms"] = static_cast<double>(waits.afterStartupTune.count());
    if (boards.compared) {
        const double iterations = static_cast<double>(state.iterations());
        state.counters["compared_ms"] = comparedTotal / iterations;
        state.counters["ratio_to_compared"] = oursTotal / comparedTotal;
    }
}
BENCHMARK(BM_StartupToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The peak after a few status refreshes on the home screen.
double idlePeakMb(const Board& board) {
    QProcess program;
    board.startUntilPainted(program);
    QThread::msleep(kIdleMs);
    const double mb = static_cast<double>(peakMemoryKb(program.processId())) / 1024.0;
    stop(program);
    return mb;
}

void BM_IdlePeakMemory(benchmark::State& state) {
    Boards boards;
    for (auto _ : state) {
        state.counters["VmHWM_MB"] = idlePeakMb(boards.ours);
        if (boards.compared) state.counters["compared_VmHWM_MB"] = idlePeakMb(*boards.compared);
    }
}
BENCHMARK(BM_IdlePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
