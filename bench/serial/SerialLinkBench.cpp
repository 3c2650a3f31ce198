// Flow-controlled exchanges through serialSendCode against the simulated motion board.
//   paced:   115200 baud 8N1 on the wire, 8 slots (the default), no board latency; one command in flight, so
//            the bound is 11520 bytes/s over the bytes of one frame plus its reply.
//   unpaced: as fast as the pseudo-terminal goes; exchanges per second and our CPU time.
// The TerminalOnly runs give the floor of the same host for comparison.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "serial/Serial.h"
#include "serial/SerialObject.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

namespace {

using Clock = std::chrono::steady_clock;

// A setting the board answers at once, of 27 bytes.
constexpr char kCommand[] = "G92 X0.000 Y0.000 Z0.000 E0";
static_assert(sizeof kCommand - 1 == 27, "27-byte command");
constexpr double kFrameBytes = sizeof kCommand - 1 + 3;  // "~", "\r\n"
constexpr double kWireBytesPerSecond = 115200.0 / 10;    // 8 data bits, start and stop bit

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// One exchange, returning the reply.
using ExchangeFn = std::function<std::string()>;

void measure(benchmark::State& state, bool paced, const ExchangeFn& exchange) {
    const std::string first = exchange();
    if (first.compare(0, 3, "ok ") != 0) {
        state.SkipWithError(("unexpected reply: " + first).c_str());
        return;
    }
    const double replyBytes = static_cast<double>(first.size());

    // Each exchange is timed as well: on a shared host the mean carries the scheduling tail,
    // the median shows the exchange itself.
    std::vector<double> exchangeUs;
    exchangeUs.reserve(state.max_iterations);
    const double cpuBefore = processCpuSeconds();
    const auto wallBefore = Clock::now();
    auto previous = wallBefore;
    for (auto _ : state) {
        const std::string reply = exchange();
        const auto now = Clock::now();
        exchangeUs.push_back(std::chrono::duration<double, std::micro>(now - previous).count());
        previous = now;
        if (reply.compare(0, 3, "ok ") != 0) {
            state.SkipWithError(("unexpected reply: " + reply).c_str());
            break;
        }
    }
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    const double cpu = processCpuSeconds() - cpuBefore;
    const double exchanges = static_cast<double>(state.iterations());
    std::nth_element(exchangeUs.begin(), exchangeUs.begin() + exchangeUs.size() / 2, exchangeUs.end());
    const double medianUs = exchangeUs.empty() ? 0 : exchangeUs[exchangeUs.size() / 2];

    state.counters["exchanges_per_s"] = exchanges / wall;
    state.counters["cpu_us_per_exchange"] = cpu / exchanges * 1e6;
    state.counters["median_exchange_us"] = medianUs;
    if (paced) {
        const double bound = kWireBytesPerSecond / (kFrameBytes + replyBytes);
        state.counters["wire_bound_per_s"] = bound;
        state.counters["ratio_to_wire_bound"] = exchanges / wall / bound;
        state.counters["median_ratio_to_wire_bound"] = 1e6 / medianUs / bound;
    }
}

testsupport::SimulatorOptions simulatorOptions(bool paced) {
    testsupport::SimulatorOptions options;
    options.paced = paced;
    return options;
}

void flowControlled(benchmark::State& state, bool paced) {
    testsupport::TempRoot root;
    testsupport::Simulator sim(root, simulatorOptions(paced));
    SerialObject link;
    if (!link.openLink(QString::fromStdString(paths::motionBoardTty()), 131)) {
        state.SkipWithError("the simulated board cannot be opened");
        return;
    }
    measure(state, paced, [&link] { return link.serialSendCode(kCommand).toStdString(); });
}

// The same exchange on the bare terminal (flush, frame, reply line), without the channel's locks,
// pause and parsing: the floor that the pseudo-terminal and the simulator leave.
void terminalOnly(benchmark::State& state, bool paced) {
    testsupport::TempRoot root;
    testsupport::Simulator sim(root, simulatorOptions(paced));
    Serial serial(paths::motionBoardTty());
    if (serial.open() != 0) {
        state.SkipWithError("the simulated board cannot be opened");
        return;
    }
    measure(state, paced, [&serial] {
        std::string reply;
        serial.tcflush();
        serial.send(kCommand);
        serial.recv(reply);
        return reply;
    });
}

void BM_FlowControlledPaced(benchmark::State& state) {
    flowControlled(state, true);
}
void BM_FlowControlledUnpaced(benchmark::State& state) {
    flowControlled(state, false);
}
void BM_TerminalOnlyPaced(benchmark::State& state) {
    terminalOnly(state, true);
}
void BM_TerminalOnlyUnpaced(benchmark::State& state) {
    terminalOnly(state, false);
}

BENCHMARK(BM_FlowControlledPaced)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_FlowControlledUnpaced)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_TerminalOnlyPaced)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_TerminalOnlyUnpaced)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
