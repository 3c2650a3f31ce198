// Flow-controlled exchanges through serialSendCode against the simulated motion board.
//   paced:   115200 baud 8N1 on the wire, 8 slots (the default), no board latency; one command in flight, so
//            the bound is 11520 bytes/s over the bytes of one frame plus its reply.
//   unpaced: as fast as the pseudo-terminal goes; exchanges per second and our CPU time.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QString>
#include <chrono>
#include <string>

#include "serial/SerialObject.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

// Qt's keyword macro "slots" would swallow the simulator options' member of that name.
#undef slots
#include "tests/support/Simulator.h"

namespace {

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

void flowControlledExchanges(benchmark::State& state, bool paced) {
    testsupport::TempRoot root;
    testsupport::SimulatorOptions options;
    options.paced = paced;
    testsupport::Simulator sim(root, options);
    SerialObject link;
    if (!link.openLink(QString::fromStdString(paths::motionBoardTty()), 131)) {
        state.SkipWithError("the simulated board cannot be opened");
        return;
    }
    const QString first = link.serialSendCode(kCommand);
    if (!first.startsWith("ok ")) {
        state.SkipWithError(("unexpected reply: " + first.toStdString()).c_str());
        return;
    }
    const double replyBytes = first.toUtf8().size();

    const double cpuBefore = processCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const QString reply = link.serialSendCode(kCommand);
        if (!reply.startsWith("ok ")) {
            state.SkipWithError(("unexpected reply: " + reply.toStdString()).c_str());
            break;
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const double cpu = processCpuSeconds() - cpuBefore;
    const double exchanges = static_cast<double>(state.iterations());

    state.counters["exchanges_per_s"] = exchanges / wall;
    state.counters["cpu_us_per_exchange"] = cpu / exchanges * 1e6;
    if (paced) {
        const double bound = kWireBytesPerSecond / (kFrameBytes + replyBytes);
        state.counters["wire_bound_per_s"] = bound;
        state.counters["ratio_to_wire_bound"] = exchanges / wall / bound;
    }
}

void BM_FlowControlledPaced(benchmark::State& state) {
    flowControlledExchanges(state, true);
}
void BM_FlowControlledUnpaced(benchmark::State& state) {
    flowControlledExchanges(state, false);
}

BENCHMARK(BM_FlowControlledPaced)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_FlowControlledUnpaced)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
