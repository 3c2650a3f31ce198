// A 50 MB package fetched from a fake update server on loopback over TLS, the way the printer
// fetches it (the client's download with progress, its feedback, then the archive's MD5), against
// `curl` fetching the same file followed by `md5sum`, alternated in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "UpdateManager/UpdatePackages.h"
#include "rvupserver/UpdateServerImpl.h"
#include "tools/ProcessRunner.h"
#include "updatesim/FakeUpdateServer.h"
#include "updatesim/Offers.h"

namespace {

// 52,428,800 bytes; the speeds below divide by 1e6, so one second per download reads as 52.4 MB/s.
constexpr size_t kPackageBytes = 50 * 1024 * 1024;

// Everything both downloads share: a temporary folder, the test CA written there as a file, and
// the server with the package and its MD5. The CA path goes into the environment here, so a Setup
// must exist before the client is created.
struct Setup {
    std::string dir;
    std::string caFile;
    std::string md5;
    updatesim::TestPki pki;
    std::unique_ptr<updatesim::FakeUpdateServer> server;

    Setup() {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and base
        // holds the real name only afterwards.
        std::string base = (std::filesystem::temp_directory_path() / "update-bench-XXXXXX").string();
        if (!::mkdtemp(base.data())) throw std::runtime_error("mkdtemp");
        dir = base;
        caFile = dir + "/ca.pem";
        std::ofstream(caFile) << pki.caPem();
        ::setenv("PRINTER_UPDATE_CA_FILE", caFile.c_str(), 1);

        std::string content(kPackageBytes, '\0');
        std::mt19937_64 random(42);
        // Fills eight bytes per step; the package size is a multiple of 8, so no tail stays zero.
        for (size_t i = 0; i + 8 <= content.size(); i += 8) {
            const uint64_t v = random();
            std::memcpy(&content[i], &v, 8);
        }
        // The digest has to be taken before content is moved into the answer below.
        md5 = updatesim::md5Hex(content);
        server = std::make_unique<updatesim::FakeUpdateServer>(pki.issueLoopback());
        updatesim::Answer file;
        file.content = std::make_shared<const std::string>(std::move(content));
        server->setAnswer("/files/control.tgz", file);
        server->setAnswer("/update", updatesim::Answer::json(updatesim::checkAnswer(200, "bench", {})));
        server->setAnswer("/download/feedback", updatesim::Answer::json(updatesim::feedbackAnswer()));
    }
    ~Setup() {
        // Reset by hand because members are destroyed only after this body, which would leave the
        // server running while its folder is deleted.
        server.reset();
        std::filesystem::remove_all(dir);
    }
};

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_Download50MBWithProgressAndMd5(benchmark::State& state) {
    Setup setup;
    rvupserver::UpdateServerImpl client(30, {setup.server->baseUrl()});
    rvupserver::CheckParam check;
    check.sn = "bench";
    check.vid = "2E3C";
    check.pid = "1001";
    check.packageVersions = {{rvupserver::ControlPackage, 1, 0, 0, 0}};
    rvupserver::PackageUpdateInfo answer;
    // One update check precedes the loop, so its round trip is in neither total.
    if (client.checkUpdate(answer, check) != 0) {
        state.SkipWithError("check failed");
        return;
    }
    const std::string url = setup.server->url("/files/control.tgz");
    const std::string ours = setup.dir + "/ours.tgz";
    const std::string theirs = setup.dir + "/curl.tgz";
    double oursTotal = 0;
    double curlTotal = 0;
    int percent = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        rvupserver::DownloadParam param{
            "2E3C", "1001", "bench", {{rvupserver::ControlPackage, "2.0.0", url, ours}}};
        // The guard avoids dividing by a total that is still zero. Adding 0.5 rounds to the
        // nearest whole percent, so 99.6 becomes 100.
        const int result = client.download(param, [&](rvupserver::PackageType, double total, double now) {
            if (total > 1.0) percent = static_cast<int>(now * 100 / total + 0.5);
        });
        // Hashing falls before t1 because the other side's time includes md5sum as well. A failed
        // download skips it.
        const bool oursOk = result == 0 && updatepackages::fileMd5(ours) == setup.md5;
        const auto t1 = std::chrono::steady_clock::now();

        // --fail turns an HTTP error into a failing exit code, where curl would otherwise save the
        // error page and succeed.
        const tools::ProcessResult fetched =
            tools::runProcess({"curl", "-sS", "--fail", "--cacert", setup.caFile, "-o", theirs, url});
        tools::ProcessOptions capture;
        capture.captureOutput = true;
        const tools::ProcessResult summed = tools::runProcess({"md5sum", theirs}, capture);
        const auto t2 = std::chrono::steady_clock::now();
        // md5sum prints the 32 hex digits first and the file name after them, so only that prefix
        // is compared.
        if (!oursOk || !fetched.ok() || summed.output.compare(0, 32, setup.md5) != 0) {
            state.SkipWithError("a download or its MD5 went wrong");
            return;
        }
        // Deleted after t2, so the clean-up is untimed and each pass writes new files.
        std::remove(ours.c_str());
        std::remove(theirs.c_str());
        oursTotal += seconds(t1 - t0);
        curlTotal += seconds(t2 - t1);
        // Only the client's share becomes the reported time; curl's shows up in the counters
        // alone.
        state.SetIterationTime(seconds(t1 - t0));
    }
    const double n = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(kPackageBytes * state.iterations()));
    state.counters["ours_MBps"] = kPackageBytes / 1e6 / (oursTotal / n);
    state.counters["curl_md5sum_MBps"] = kPackageBytes / 1e6 / (curlTotal / n);
    // Above 1 the client is faster: 4 s for curl against 5 s for the client gives 0.8.
    state.counters["ratio_to_curl"] = curlTotal / oursTotal;  // goal: at least 0.8
    state.counters["last_percent"] = percent;
}
BENCHMARK(BM_Download50MBWithProgressAndMd5)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
