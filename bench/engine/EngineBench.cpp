// The print engine streaming a sliced file to the simulated board: lines per second against what
// the wire allows with one line in flight, CPU per line and the memory the job adds, with
// power-off resume on and off. Beside each job, before and after it on the same board, a bare
// host streams lines of the same file one at a time (a frame out, its reply line in, nothing
// else); the engine's rate and CPU per line are reported against that loop's. The file comes
// from scripts/make-bench-gcode.py (the sliced cube stacked up, feed rates scaled so that the
// board's motion does not hold the stream up).
//
//   engine_bench                     paced runs of PRINTER_BENCH_LINES lines (default 10000),
//                                    unpaced runs of 100000 lines
#include "tests/support/Simulator.h"
// (first: its options name a member that Qt's keyword macro would swallow)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QObject>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Config/Config.h"
#include "serial/SerialObject.h"
#include "tests/support/TempRoot.h"
#include "tools/ProcessRunner.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kByteSeconds = 10.0 / 115200;  // 8N1
constexpr int kFeedScale = 100000;

testsupport::TempRoot* benchRoot = nullptr;

double cpuSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec t{};
    ::clock_gettime(clock, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Samples the resident size while a job runs; the most it grew.
class MemoryWatch {
public:
    MemoryWatch() : start_(residentKb()), peak_(start_) {
        thread_ = std::thread([this] {
            while (!stop_) {
                peak_ = std::max(peak_.load(), residentKb());
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            cpu_ = ::cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        });
    }
    long growthKb() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return peak_ - start_;
    }
    // What the sampling itself cost: not the engine's.
    double cpuSeconds() const { return cpu_; }

private:
    long start_;
    std::atomic<long> peak_;
    double cpu_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

std::string makeFile(long lines) {
    const std::string path = benchRoot->file("/data/bench-" + std::to_string(lines) + ".gcode");
    if (std::ifstream(path).good()) return path;
    benchRoot->mkdirs("/data");
    const tools::ProcessResult made = tools::runProcess(
        {"python3", std::string(PRINTER_SOURCE_DIR) + "/scripts/make-bench-gcode.py", "--lines",
         std::to_string(lines), "--feed-scale", std::to_string(kFeedScale), "--out", path});
    if (!made.ok()) throw std::runtime_error("make-bench-gcode.py failed");
    return path;
}

// Wire time of the frames the board got (frame plus its reply) and how many were file lines.
struct Wire {
    double seconds = 0;
    long lines = 0;
    long slotQueries = 0;  // "M117": the board had no free slot
};

Wire wireOf(const std::vector<std::string>& frames) {
    Wire wire;
    for (const std::string& frame : frames) {
        if (frame == "<probe>") continue;
        const bool poll = frame == "M105" || frame == "M117";
        if (frame == "M117") ++wire.slotQueries;
        const double reply = frame == "M105" ? 18 : 5;  // "T0:215 /215 B:25 /0", "ok 7"
        if (!poll) {
            wire.seconds += (frame.size() + 3 + reply) * kByteSeconds;
            ++wire.lines;
        }
    }
    return wire;
}

// Lines of the file as the engine sends them: moves and other commands, without comments.
std::vector<std::string> sampleLines(const std::string& path, std::size_t count) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    std::string line;
    while (lines.size() < count && std::getline(file, line)) {
        const std::string command = line.substr(0, line.find(';'));
        if (!command.empty() && command[0] == 'G' && command.size() <= 50) lines.push_back(command);
    }
    return lines;
}

struct Bare {
    double seconds = 0;
    double cpu = 0;
    double wire = 0;
    long lines = 0;
    void add(const Bare& other) {
        seconds += other.seconds;
        cpu += other.cpu;
        wire += other.wire;
        lines += other.lines;
    }
};

// The bare host: on its own descriptor of the link's terminal (as the link configured it), one
// frame out, then its reply line in, taking whatever has arrived each time the line is readable.
Bare bareLoop(const std::string& tty, const std::vector<std::string>& lines) {
    Bare bare;
    const int fd = ::open(tty.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return bare;
    const double cpuBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const auto started = Clock::now();
    char reply[512];
    for (const std::string& line : lines) {
        const std::string frame = "~" + line + "\r\n";
        if (::write(fd, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size())) break;
        std::size_t got = 0;
        while (got == 0 || reply[got - 1] != '\n') {
            pollfd readable{fd, POLLIN, 0};
            if (::poll(&readable, 1, 2000) <= 0) break;
            const ssize_t n = ::read(fd, reply + got, sizeof reply - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        bare.wire += (frame.size() + got) * kByteSeconds;
        ++bare.lines;
    }
    bare.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    bare.cpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuBefore;
    ::close(fd);
    return bare;
}

void streamJob(benchmark::State& state) {
    const long lines = state.range(0);
    const bool paced = state.range(1) != 0;
    const bool resume = state.range(2) != 0;
    const std::string path = makeFile(lines);
    getConfigFile()->configFile()->setPowerOffResumePrintStatus(resume);

    double streamSeconds = 0, cpu = 0;
    long rssGrowth = 0;
    Wire wire;
    Bare bare;
    const std::vector<std::string> sample = sampleLines(path, 2000);
    for (auto _ : state) {
        testsupport::SimulatorOptions options{8, paced, 0, 215, 25, true, {}};
        testsupport::Simulator sim(*benchRoot, options);
        SerialObject link;
        if (!link.openLink(QString::fromStdString(sim.ttyPath()), 131)) {
            state.SkipWithError("no link to the simulator");
            return;
        }
        link.HeatingQuentaII(215, 0);
        if (paced) bare.add(bareLoop(sim.ttyPath(), sample));
        const std::size_t before = sim.frames().size();
        Clock::time_point started, ended;
        std::vector<std::pair<float, Clock::time_point>> progress;
        QObject::connect(&link, &SerialObject::sendPrintPersent,
                         [&](float percent) { progress.emplace_back(percent, Clock::now()); });
        QObject::connect(&link, &SerialObject::printStart, [&] { started = Clock::now(); });
        QObject::connect(&link, &SerialObject::printOver, [&] { ended = Clock::now(); });

        MemoryWatch memory;
        const double cpuBefore = cpuSeconds();
        link.serialPrint(QString::fromStdString(path));
        rssGrowth = memory.growthKb();
        cpu = cpuSeconds() - cpuBefore - memory.cpuSeconds();
        const std::size_t after = sim.frames().size();
        if (paced) bare.add(bareLoop(sim.ttyPath(), sample));

        streamSeconds = std::chrono::duration<double>(ended - started).count();
        // Progress per second over the first and the last tenth: a stream that slows down shows.
        if (progress.size() > 20) {
            auto pace = [&](std::size_t from, std::size_t to) {
                return (progress[to].first - progress[from].first) /
                       std::chrono::duration<double>(progress[to].second - progress[from].second).count();
            };
            const std::size_t tenth = progress.size() / 10;
            state.counters["last_tenth_vs_first"] =
                pace(progress.size() - 1 - tenth, progress.size() - 1) / pace(0, tenth);
        }
        const std::vector<std::string> frames = sim.frames();
        wire = wireOf(std::vector<std::string>(frames.begin() + static_cast<long>(before),
                                               frames.begin() + static_cast<long>(after)));
        state.SetIterationTime(streamSeconds);
    }
    const double rate = wire.lines / streamSeconds;
    state.counters["lines"] = static_cast<double>(wire.lines);
    state.counters["lines_per_s"] = rate;
    state.counters["cpu_us_per_line"] = cpu / wire.lines * 1e6;
    state.counters["rss_growth_kB"] = static_cast<double>(rssGrowth);
    state.counters["slot_queries"] = static_cast<double>(wire.slotQueries);
    if (paced && bare.lines > 0) {
        const double bound = wire.lines / wire.seconds;
        const double bareShare = bare.wire / bare.seconds;  // of its own wire bound
        const double bareCpuPerLine = bare.cpu / bare.lines;
        state.counters["wire_bound_lines_per_s"] = bound;
        state.counters["of_bound"] = rate / bound;
        state.counters["bare_of_bound"] = bareShare;
        state.counters["bare_cpu_us_per_line"] = bareCpuPerLine * 1e6;
        // The goals: at least 0.97 of the bare loop's rate, at most 1.2 times its CPU per line.
        state.counters["rate_vs_bare"] = rate / bound / bareShare;
        state.counters["cpu_vs_bare"] = cpu / wire.lines / bareCpuPerLine;
    }
}

}  // namespace

int main(int argc, char** argv) {
    testsupport::TempRoot root;
    benchRoot = &root;
    const char* configured = std::getenv("PRINTER_BENCH_LINES");
    const long pacedLines = configured ? std::atol(configured) : 10000;
    for (const char* name : {"resume_on", "resume_off"}) {
        const long resume = std::string(name) == "resume_on";
        benchmark::RegisterBenchmark((std::string("paced/") + name).c_str(), streamJob)
            ->Args({pacedLines, 1, resume})
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark((std::string("unpaced/") + name).c_str(), streamJob)
            ->Args({100000, 0, resume})
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
