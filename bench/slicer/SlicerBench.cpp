// The slicer job server on loopback: upload throughput with every frame CRC-checked and the file
// synced to storage at the end, and how fast "M105" and "M27" are answered while a print streams
// to the paced simulated board through the same process.
//
//   slicer_bench      uploads of PRINTER_BENCH_UPLOAD_MB (default 64) MB, one frame in flight and
//                     16, each against a bare socket loop of the same frames and round trips
//                     measured beside it; 2000 of each status command during a print
#include "tests/wifiDevice/SlicerRig.h"
// (first: the simulator's options name a member that Qt's keyword macro would swallow)
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "serial/SerialObject.h"
#include "tools/ProcessRunner.h"

namespace {

using Clock = std::chrono::steady_clock;
using testsupport::SlicerClient;

// One rig for the process: the process's link to the board can be opened once.
slicertest::SlicerRig* rig = nullptr;

// The setting is shifted by 20 bits, so it counts units of 1,048,576 bytes: the default 64 gives
// 67,108,864. The MB_per_s counters below divide by 1e6 instead, so that size sent in one second
// reads as 67.1.
size_t uploadBytes() {
    const char* configured = std::getenv("PRINTER_BENCH_UPLOAD_MB");
    return static_cast<size_t>(configured ? std::atol(configured) : 64) << 20;
}

// Frame numbers start at 0, since the size is read before the new frame is appended. substr clips
// the last piece to what is left; 10,000 bytes give pieces of 4096, 4096 and 1808, and empty data
// gives no frames.
std::vector<std::string> framesOf(const std::string& data) {
    std::vector<std::string> frames;
    for (size_t at = 0; at < data.size(); at += 4096)
        frames.push_back(SlicerClient::frame(static_cast<uint32_t>(frames.size()), data.substr(at, 4096)));
    return frames;
}

// Sends the frames, window of them ahead of their acknowledgements, and reads one acknowledgement
// per frame: what a slicer does, against our server and against the bare loop alike.
bool sendFrames(SlicerClient& client, const std::vector<std::string>& frames, size_t window) {
    size_t sent = 0, acknowledged = 0;
    while (acknowledged < frames.size()) {
        std::string burst;
        while (sent < frames.size() && sent - acknowledged < window) burst += frames[sent++];
        if (!burst.empty() && !client.send(burst)) return false;
        if (client.readUntil("\r\n", std::chrono::seconds(30)).find(" ok.") == std::string::npos)
            return false;
        ++acknowledged;
    }
    return true;
}

// One upload to the server: "M28", the frames, "M29".
bool upload(SlicerClient& client, const std::vector<std::string>& frames, size_t size, size_t window) {
    if (client.command("~M28 " + std::to_string(size) + " 0:/user/bench.gx\r\n").find("Writing") ==
        std::string::npos)
        return false;
    return sendFrames(client, frames, window) &&
           client.command("~M29\r\n").find("Done saving file.") != std::string::npos;
}

// The floor under an upload: the same frames and round trips between two bare sockets, 4112 bytes
// out and a 13-byte acknowledgement back, with nothing checked or written.
class BareLoop {
public:
    BareLoop() {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 1);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        echo = std::thread([this] { answerFrames(); });
        client = std::make_unique<SlicerClient>("127.0.0.1", port);
    }
    ~BareLoop() {
        client.reset();
        echo.join();
        ::close(listener);
    }
    std::unique_ptr<SlicerClient> client;

private:
    void answerFrames() {
        const int fd = ::accept(listener, nullptr, nullptr);
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        char frame[4112];
        for (;;) {
            size_t have = 0;
            while (have < sizeof frame) {
                const ssize_t n = ::recv(fd, frame + have, sizeof frame - have, 0);
                if (n <= 0) {
                    ::close(fd);
                    return;
                }
                have += static_cast<size_t>(n);
            }
            ::send(fd, "N000123 ok.\r\n", 13, MSG_NOSIGNAL);
        }
    }
    int listener = -1;
    uint16_t port = 0;
    std::thread echo;
};

// Takes its own copy, so sorting leaves the caller's samples in order. The list must not be empty.
// With 2000 samples a share of 0.50 picks index 1000 and 0.99 picks index 1980; 1.0 would give
// 2000, which is clamped to 1999, the maximum.
double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(share * values.size()))];
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Our upload and the bare loop, alternated in one run so that both meet the same machine. Each
// round connects anew, as a slicer does for each upload: the threads on both sides start afresh
// and land where the system puts them, which the rounds average over.
void UploadAgainstBareLoop(benchmark::State& state) {
    const size_t window = static_cast<size_t>(state.range(0));
    std::string data(uploadBytes(), '\0');
    std::mt19937 random(7);
    for (char& c : data) c = static_cast<char>(random());
    const std::vector<std::string> frames = framesOf(data);
    const std::string kept = rig->root.file("/data/bench.gx");
    double oursTotal = 0, bareTotal = 0;
    std::vector<double> roundRatios;
    bool oursFirst = true;  // the order changes every round, so neither gains from going first
    for (auto _ : state) {
        // Each upload is a new file: freeing the last one's pages is no part of receiving this one.
        ::unlink(kept.c_str());
        auto client = rig->connect();
        BareLoop bare;
        double ours = 0, floor = 0;
        bool done = true;
        for (const bool turnOfOurs : {oursFirst, !oursFirst}) {
            const auto t0 = Clock::now();
            done = done && (turnOfOurs ? upload(*client, frames, data.size(), window)
                                       : sendFrames(*bare.client, frames, window));
            (turnOfOurs ? ours : floor) = seconds(Clock::now() - t0);
        }
        oursFirst = !oursFirst;
        if (!done) {
            state.SkipWithError("the upload failed");
            return;
        }
        oursTotal += ours;
        bareTotal += floor;
        roundRatios.push_back(floor / ours);
        state.SetIterationTime(ours);
        // The server takes the next client once this one is gone.
        client->command("~M602\r\n");
        client->readUntilClosed(std::chrono::seconds(10));
    }
    const double n = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
    state.counters["ours_MBps"] = data.size() / 1e6 / (oursTotal / n);
    state.counters["bare_MBps"] = data.size() / 1e6 / (bareTotal / n);
    // Goal: at least 0.95 with one frame in flight, 0.9 pipelined. The median of the rounds says
    // the same when a round met a busier machine than its neighbours.
    state.counters["ratio_to_bare"] = bareTotal / oursTotal;
    state.counters["ratio_median"] = percentile(roundRatios, 0.5);
}

void StatusWhilePrinting(benchmark::State& state) {
    const std::string job = rig->root.file("/data/bench.gcode");
    const tools::ProcessResult made =
        tools::runProcess({"python3", std::string(PRINTER_SOURCE_DIR) + "/scripts/make-bench-gcode.py",
                           "--lines", "200000", "--feed-scale", "100000", "--out", job});
    if (!made.ok()) {
        state.SkipWithError("make-bench-gcode.py failed");
        return;
    }
    SerialObject* link = SerialObject::getInstance(QString(), 131);
    std::atomic<bool> streaming{false};
    // Connected without a receiver object, the lambda runs in whichever thread emits the signal,
    // hence the atomic flag.
    QObject::connect(link, &SerialObject::printStart, [&] { streaming = true; });
    // The print gets its own thread so that this one can send status commands while the job
    // streams.
    std::thread print([&] { link->serialPrint(QString::fromStdString(job)); });
    while (!streaming) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    rig->machine.printPage = true;

    auto client = rig->connect();
    std::vector<double> m105, m27;
    for (auto _ : state) {
        for (int i = 0; i < 2000; ++i) {
            // Alternating the two commands spreads both sets of samples over the same stretch of
            // the print, so neither meets a different load.
            for (auto* times : {&m105, &m27}) {
                const auto start = Clock::now();
                const std::string answer = client->command(times == &m105 ? "~M105\r\n" : "~M27\r\n");
                times->push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                if (answer.empty()) state.SkipWithError("no answer");
            }
        }
    }
    // Copied before the print is told to quit, so nothing sent to the board while quitting is
    // counted.
    const std::vector<std::string> frames = rig->board.frames();
    // The quit has to come before the join, which would otherwise wait for the whole 200,000-line
    // job.
    link->slo_printingQuit();
    print.join();
    state.counters["M105_p50_ms"] = percentile(m105, 0.50);
    state.counters["M105_p99_ms"] = percentile(m105, 0.99);
    state.counters["M105_max_ms"] = percentile(m105, 1.0);
    state.counters["M27_p50_ms"] = percentile(m27, 0.50);
    state.counters["M27_p99_ms"] = percentile(m27, 0.99);
    state.counters["M27_max_ms"] = percentile(m27, 1.0);
    state.counters["board_frames_meanwhile"] = static_cast<double>(frames.size());
}

}  // namespace

BENCHMARK(UploadAgainstBareLoop)
    ->Arg(1)
    ->Arg(16)
    ->ArgName("frames_in_flight")
    ->UseManualTime()
    ->Iterations(16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StatusWhilePrinting)->Iterations(1)->Unit(benchmark::kSecond);

// Written out instead of BENCHMARK_MAIN because the rig has to exist before the first benchmark
// runs. It lives on this stack frame, so the global pointer stays valid until all runs are over.
int main(int argc, char** argv) {
    testsupport::SimulatorOptions board;
    board.paced = true;
    board.nozzle = 215;
    slicertest::SlicerRig shared({}, board);
    rig = &shared;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
