// What power-off resume costs the streaming of a job: the resume line is stored after every line.
// The records live in a fresh root under TMPDIR (or /tmp); its file system decides the sync costs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "Files/ResumePrintConfigSaveFile.h"
#include "tools/AtomicFile.h"
#include "tools/Paths.h"

namespace {

// A root of its own for one benchmark, with the data folder the records live in.
class BenchRoot {
public:
    BenchRoot() {
        const char* tmp = std::getenv("TMPDIR");
        std::string base = std::string(tmp ? tmp : "/tmp") + "/records-bench-XXXXXX";
        root_ = ::mkdtemp(base.data()) ? base : std::string();
        ::setenv("PRINTER_ROOT", root_.c_str(), 1);
        std::filesystem::create_directories(paths::dataDir());
    }
    ~BenchRoot() {
        ::unsetenv("PRINTER_ROOT");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    std::string file(const char* name) const { return paths::dataDir() + "/" + name; }

private:
    std::string root_;
};

// Counts the record files replaced, i.e. durable writes.
class WriteCounter {
public:
    WriteCounter() {
        tools::setAtomicWriteStepHook([this](tools::AtomicWriteStep step) {
            if (step == tools::AtomicWriteStep::FolderSynced) ++writes;
            return true;
        });
    }
    ~WriteCounter() { tools::setAtomicWriteStepHook({}); }
    std::atomic<long> writes{0};
};

// A stand-in for the motion board: answers every line sent to it with "ok", as fast as it can.
class EchoBoard {
public:
    EchoBoard() {
        if (::pipe(toBoard_) != 0 || ::pipe(fromBoard_) != 0) std::abort();
        thread_ = std::thread([this] {
            char line[64];
            while (::read(toBoard_[0], line, sizeof line) > 0)
                if (::write(fromBoard_[1], "ok 12\n", 6) != 6) break;
        });
    }
    ~EchoBoard() {
        ::close(toBoard_[1]);
        thread_.join();
        ::close(toBoard_[0]);
        ::close(fromBoard_[0]);
        ::close(fromBoard_[1]);
    }
    // One exchange: a line out, its answer back.
    void exchange() {
        static const char line[] = "~G1 X100.25 Y50.5 E12.345 F1800\r\n";
        char reply[64];
        if (::write(toBoard_[1], line, sizeof line - 1) < 0 ||
            ::read(fromBoard_[0], reply, sizeof reply) <= 0)
            std::abort();
    }

private:
    int toBoard_[2];
    int fromBoard_[2];
    std::thread thread_;
};

// Stores per second with durability on: the writer thread keeps the file current meanwhile.
void BM_StoreResumeLine(benchmark::State& state) {
    BenchRoot root;
    FILESNAMESPACE::CResumePrintConfigSaveFile records;
    WriteCounter counter;
    int line = 0;
    for (auto _ : state) records.setResumePrintNumber(++line);
    records.flush();
    state.SetItemsProcessed(state.iterations());
    state.counters["durable_writes"] = double(counter.writes);
}
BENCHMARK(BM_StoreResumeLine)->UseRealTime();

// One durable flush: the latest line written through and waited for.
void BM_DurableFlush(benchmark::State& state) {
    BenchRoot root;
    FILESNAMESPACE::CResumePrintConfigSaveFile records;
    int line = 0;
    for (auto _ : state) {
        records.setResumePrintNumber(++line);
        records.flush();
    }
}
BENCHMARK(BM_DurableFlush)->UseRealTime()->Unit(benchmark::kMillisecond);

// One atomic rewrite of a small record (temporary file, sync, rename, folder sync).
void BM_AtomicWrite(benchmark::State& state) {
    BenchRoot root;
    const std::string path = root.file("record");
    int value = 0;
    for (auto _ : state) tools::writeFileAtomically(path, std::to_string(++value));
}
BENCHMARK(BM_AtomicWrite)->UseRealTime()->Unit(benchmark::kMillisecond);

// Streaming against a board that answers at once (far faster than the real link, so the share of
// the store is at its largest): argument 0 without power-off resume, 1 with a store per line.
void BM_StreamLines(benchmark::State& state) {
    BenchRoot root;
    FILESNAMESPACE::CResumePrintConfigSaveFile records;
    EchoBoard board;
    const bool resumeOn = state.range(0) != 0;
    int row = 0;
    for (auto _ : state) {
        board.exchange();
        ++row;
        if (resumeOn) records.setResumePrintNumber(row - 7);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StreamLines)->Arg(0)->Arg(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
