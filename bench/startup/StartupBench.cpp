// From process start to the main window shown, on the simulated board, with the fixed waits of
// the start-up sequence left out (they are reported on their own), and the peak memory of the
// program once it idles on the home screen.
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
#include <stdexcept>

#include "UI/shell/StartupWaits.h"

namespace {

constexpr int kShownTimeoutMs = 20000;
constexpr unsigned long kIdleMs = 3000;
const char* const kFontSource = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

QProcessEnvironment environmentFor(const QString& root) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PRINTER_ROOT", root);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("PRINTER_STARTUP_BENCH", "1");
    return env;
}

// A root folder with what the program needs to start, and the simulated board on it.
class Board {
public:
    Board() {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        QDir root(dir.path());
        root.mkpath("opt/PROGRAM/log");
        root.mkpath("opt/PROGRAM/config");
        root.mkpath("opt/qt-4.8.6/lib/fonts");
        QFile::copy(kFontSource, dir.filePath("opt/qt-4.8.6/lib/fonts/code2000.ttf"));
        sim.setProcessEnvironment(environmentFor(dir.path()));
        sim.start(PRINTER_SIM_BINARY, {"--root", dir.path()});
        if (!sim.waitForReadyRead(10000) || !sim.readLine().startsWith("ready"))
            throw std::runtime_error("the simulator did not get ready");
    }
    ~Board() {
        sim.kill();
        sim.waitForFinished();
    }
    QString root() const { return dir.path(); }

private:
    QTemporaryDir dir;
    QProcess sim;
};

// Starts the program and returns once it reports its main window painted.
void startUntilShown(QProcess& program, const QString& root) {
    program.setProcessEnvironment(environmentFor(root));
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.setReadChannel(QProcess::StandardError);
    program.start(PRINTER_UI_BINARY, QStringList());
    QByteArray err;
    while (!err.contains("main window shown")) {
        if (!program.waitForReadyRead(kShownTimeoutMs))
            throw std::runtime_error("the program did not show its main window");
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

void BM_StartupToMainWindow(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        QProcess program;
        QElapsedTimer timer;
        timer.start();
        startUntilShown(program, board.root());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        stop(program);
    }
    const StartupWaits waits;
    state.counters["fixed_waits_ms"] =
        static_cast<double>((waits.afterLinkReset + waits.afterStartupTune).count());
    state.counters["wait_after_link_reset_ms"] = static_cast<double>(waits.afterLinkReset.count());
    state.counters["wait_for_startup_tune_ms"] = static_cast<double>(waits.afterStartupTune.count());
}
BENCHMARK(BM_StartupToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_IdlePeakMemory(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        QProcess program;
        startUntilShown(program, board.root());
        QThread::msleep(kIdleMs);  // a few status refreshes on the home screen
        state.counters["VmHWM_MB"] = static_cast<double>(peakMemoryKb(program.processId())) / 1024.0;
        stop(program);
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
