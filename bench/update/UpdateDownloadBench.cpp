// A 50 MB package fetched from a fake update server on loopback over TLS by the whole program
// path, from the first byte of the archive to "download success": the update manager's download
// with progress, the digest taken as the bytes arrive, the rename into place, the feedback and the
// verification. Against `curl` fetching the same file followed by `md5sum`, alternated in the same
// run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>

#include "UpdateManager/UpdateManager.h"
#include "tools/ProcessRunner.h"
#include "updatesim/FakeUpdateServer.h"
#include "updatesim/Offers.h"

namespace {

constexpr size_t kPackageBytes = 50 * 1024 * 1024;
constexpr auto kWait = std::chrono::seconds(120);
const char* const kArchiveName = "control-2.0.0.tgz";

using Clock = std::chrono::steady_clock;

// A root folder for the program and two fake servers: the first offers the package, the mirror
// nothing.
struct Setup {
    std::string dir;
    std::string caFile;
    std::string md5;
    updatesim::TestPki pki;
    std::unique_ptr<updatesim::FakeUpdateServer> server;
    std::unique_ptr<updatesim::FakeUpdateServer> mirror;

    Setup() {
        std::string base = (std::filesystem::temp_directory_path() / "update-bench-XXXXXX").string();
        if (!::mkdtemp(base.data())) throw std::runtime_error("mkdtemp");
        dir = base;
        caFile = dir + "/ca.pem";
        std::ofstream(caFile) << pki.caPem();
        std::filesystem::create_directories(dir + "/root/opt/PROGRAM/log");

        std::string content(kPackageBytes, '\0');
        std::mt19937_64 random(42);
        for (size_t i = 0; i + 8 <= content.size(); i += 8) {
            const uint64_t v = random();
            std::memcpy(&content[i], &v, 8);
        }
        md5 = updatesim::md5Hex(content);
        server = std::make_unique<updatesim::FakeUpdateServer>(pki.issueLoopback());
        mirror = std::make_unique<updatesim::FakeUpdateServer>(pki.issueLoopback());
        updatesim::Answer file;
        file.content = std::make_shared<const std::string>(std::move(content));
        server->setAnswer(std::string("/files/") + kArchiveName, file);
        server->setAnswer("/update", updatesim::Answer::json(updatesim::checkAnswer(
                                         200, "bench", {{"ControlPackage", "2.0.0", fileUrl(), md5}})));
        mirror->setAnswer("/update", updatesim::Answer::json(updatesim::checkAnswer(200, "bench", {})));
        for (auto* s : {server.get(), mirror.get()})
            s->setAnswer("/download/feedback", updatesim::Answer::json(updatesim::feedbackAnswer()));

        ::setenv("PRINTER_ROOT", (dir + "/root").c_str(), 1);
        ::setenv("PRINTER_UPDATE_CA_FILE", caFile.c_str(), 1);
        ::setenv("PRINTER_UPDATE_SERVERS", (server->baseUrl() + " " + mirror->baseUrl()).c_str(), 1);
    }
    ~Setup() {
        server.reset();
        mirror.reset();
        std::filesystem::remove_all(dir);
    }
    std::string fileUrl() const { return server->url(std::string("/files/") + kArchiveName); }
    std::string archivePath() const { return dir + "/root/opt/PROGRAM/control/" + kArchiveName; }
};

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// One run of the manager from its first check to "download success": the time from the archive's
// request to the announcement of the verified update, or a negative number when it failed.
double managerPath(Setup& setup) {
    std::mutex mutex;
    std::condition_variable changed;
    bool found = false;
    Clock::time_point foundAt;
    const size_t fetchedBefore = setup.server->requests(std::string("/files/") + kArchiveName).size();
    UpdateManager manager;
    QObject::connect(&manager, &UpdateManager::sig_findNewVersion, [&] {
        std::lock_guard<std::mutex> lock(mutex);
        found = true;
        foundAt = Clock::now();
        changed.notify_all();
    });
    current_version installed{"bench", "1.0.0", "1.0.0", "1.0.0", "1.0.0"};
    manager.checkUpdate(installed);
    manager.startCheckUpdatePthread();
    std::unique_lock<std::mutex> lock(mutex);
    if (!changed.wait_for(lock, kWait, [&] { return found; })) return -1;
    const auto requests = setup.server->requests(std::string("/files/") + kArchiveName);
    if (requests.size() != fetchedBefore + 1) return -1;
    return seconds(foundAt - requests.back().received);
}

void BM_WholePath50MBAgainstCurlAndMd5sum(benchmark::State& state) {
    Setup setup;
    const std::string theirs = setup.dir + "/curl.tgz";
    double oursTotal = 0;
    double curlTotal = 0;
    for (auto _ : state) {
        std::remove(setup.archivePath().c_str());
        const double ours = managerPath(setup);

        const auto t0 = Clock::now();
        const tools::ProcessResult fetched = tools::runProcess(
            {"curl", "-sS", "--fail", "--cacert", setup.caFile, "-o", theirs, setup.fileUrl()});
        tools::ProcessOptions capture;
        capture.captureOutput = true;
        const tools::ProcessResult summed = tools::runProcess({"md5sum", theirs}, capture);
        const auto t1 = Clock::now();
        if (ours < 0 || !fetched.ok() || summed.output.compare(0, 32, setup.md5) != 0) {
            state.SkipWithError("a download or its MD5 went wrong");
            return;
        }
        std::remove(theirs.c_str());
        oursTotal += ours;
        curlTotal += seconds(t1 - t0);
        state.SetIterationTime(ours);
    }
    const double n = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(kPackageBytes * state.iterations()));
    state.counters["ours_ms"] = oursTotal / n * 1e3;
    state.counters["curl_md5sum_ms"] = curlTotal / n * 1e3;
    state.counters["ratio_to_curl"] = curlTotal / oursTotal;  // goal: at least 0.95
}
BENCHMARK(BM_WholePath50MBAgainstCurlAndMd5sum)
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
