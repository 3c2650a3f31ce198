#include "rvupserver/UpdateServerImpl.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>

#include "rvupserver/CurlLibrary.h"
#include "rvupserver/UpdateMessages.h"
#include "tools/DiskSpace.h"

namespace rvupserver {
namespace {

constexpr int kDownloadTimeoutSeconds = 60;  // per attempt; each attempt keeps what it received
constexpr int kDownloadAttempts = 50;
// What an archive leaves free on its file system, for the logs and settings of the running system.
constexpr long long kFreeSpaceMarginBytes = 16LL * 1024 * 1024;
// Given for new work once the client is being destroyed.
constexpr int kStopping = ECANCELED;

// The most an archive may add to the folder of filePath; below 0 when nobody can tell.
long long roomFor(const std::string& filePath) {
    const size_t slash = filePath.rfind('/');
    const std::optional<std::uint64_t> free =
        tools::availableBytes(slash == std::string::npos ? "." : filePath.substr(0, slash + 1));
    if (!free) return -1;
    const long long bytes = static_cast<long long>(*free);
    return bytes > kFreeSpaceMarginBytes ? bytes - kFreeSpaceMarginBytes : 0;
}

// Joins t unless it is the calling thread (a callback that drops the last client), which can
// only let it go.
void finish(std::thread& t) {
    // A thread that never started, or was moved away, has nothing to wait for.
    if (!t.joinable()) return;
    if (t.get_id() == std::this_thread::get_id())
        t.detach();
    else
        t.join();
}

// Starts body on t; 0, or the error number when no thread could be made.
template <typename Body>
int startThread(std::thread& t, Body body) {
    try {
        t = std::thread(body);
    } catch (const std::system_error& e) {
        // Callers read 0 as success, so an error without a number is reported as EAGAIN.
        return e.code().value() ? e.code().value() : EAGAIN;
    }
    return 0;
}

}  // namespace

const std::vector<std::string> UpdateServerImpl::httpHeaders = {"Content-Type: application/json",
                                                                "Connection: keep-alive"};

UpdateServerImpl::UpdateServerImpl(int requestTimeout, std::vector<std::string> servers)
    : requestTimeout(requestTimeout), servers(std::move(servers)) {}

UpdateServerImpl::~UpdateServerImpl() {
    shuttingDown = true;
    // Set before the joins: the download's cancelled function reads it, so a running transfer
    // aborts and the wait below stays short.
    stopRequested = true;
    // The threads are moved out under their locks but joined without them, since their bodies take
    // the same mutexes before they end and would otherwise wait forever.
    std::thread check;
    std::thread download;
    {
        std::lock_guard<std::mutex> lock(checkMutex);
        check = std::move(checkThread);
    }
    {
        std::lock_guard<std::mutex> lock(paramMutex);
        download = std::move(downloadThread);
    }
    finish(check);
    finish(download);
}

void UpdateServerImpl::setErrorCB(ErrorCallback cb) {
    std::lock_guard<std::mutex> lock(paramMutex);
    errorCB = std::move(cb);
}

void UpdateServerImpl::reportError(int code, const std::string& message) {
    if (stopping()) return;
    ErrorCallback cb;
    {
        std::lock_guard<std::mutex> lock(paramMutex);
        cb = errorCB;
    }
    // Called on a copy and without the lock, so the callback may itself call setErrorCB.
    if (cb) cb(code, message);
}

// Used for checks and feedback. The cancelled function holds a plain pointer to this object, so
// the options must not outlive it.
RequestParam UpdateServerImpl::requestOptions() const {
    RequestParam options;
    options.timeout = requestTimeout;
    options.headers = httpHeaders;
    options.cancelled = [this] { return stopping(); };
    return options;
}

int UpdateServerImpl::checkUpdate(PackageUpdateInfo& answer, const CheckParam& param) {
    answer = PackageUpdateInfo();
    if (stopping()) {
        answer.code = -1;
        return -1;
    }
    if (param.sn.empty() || param.vid.empty() || param.pid.empty() || param.packageVersions.empty()) {
        answer.code = -1;
        answer.message = "invalid params(sn|vid|pid|packageVersions)";
        std::fprintf(stderr, "checkUpdate invalid param\n");
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(checkMutex);
        checkParam = param;
    }
    answer.code = -1;
    const std::string body = checkRequestJson(param);
    const RequestParam options = requestOptions();
    const std::shared_ptr<const CurlApi> curl = acquireCurl();  // one load for every server asked

    std::string chosen;
    long long heldMs = 0;
    for (size_t i = 0; i < servers.size() && !stopping(); ++i) {
        PackageUpdateInfo one;
        const auto started = std::chrono::steady_clock::now();
        NetworkManager network;
        ResponseResult response;
        const int posted = network.post(servers[i] + "/update", body, options, response);
        if (posted != 0) {
            std::fprintf(stderr, "post check date error, %d, response data, (%s)\n", posted,
                         response.data.c_str());
            reportError(posted, "post check data error");
            one.code = -1;
        } else {
            const ServerAnswer parsed = parseServerAnswer(response.data);
            if (!parsed.parsed) {
                std::fprintf(stderr, "json parse error\n");
                one.code = -1;
            } else if (isResponseCodeSuccess(parsed.errorCode)) {
                one.code = 0;
                one.sessionID = parsed.sessionID;
                one.packages = parsed.packages;
            } else {
                reportError(parsed.errorCode, parsed.message.empty() ? "unknown error" : parsed.message);
                one.code = parsed.errorCode;
            }
        }
        const long long elapsedMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                .count();
        // The first answer is kept unless a later one succeeds, offers something and came faster.
        if (i == 0 || (one.code == 0 && !one.packages.empty() && elapsedMs < heldMs)) {
            answer = one;
            heldMs = elapsedMs;
            chosen = servers[i];
        }
    }
    std::lock_guard<std::mutex> lock(paramMutex);
    selectedServer = chosen;
    return answer.code;
}

int UpdateServerImpl::checkUpdate(const CheckParam& param, CheckCallback done) {
    // Held by the thread until its callback has returned: a download it starts finds the library
    // loaded, and without one the library goes when the check ends.
    std::shared_ptr<const CurlApi> curl = acquireCurl();
    std::unique_lock<std::mutex> lock(checkMutex);
    // The destructor sets the flag before it takes this lock and moves the threads out.
    if (stopping()) return kStopping;
    checkCB = std::move(done);
    checkParam = param;
    if (checkRunning) return 0;
    // Claimed before the ended thread is joined, so that callers meanwhile wait for this one.
    checkRunning = true;
    std::thread ended = std::move(checkThread);
    lock.unlock();
    finish(ended);
    lock.lock();
    if (stopping()) {
        checkRunning = false;
        return kStopping;
    }
    const int error = startThread(checkThread, [this, curl] { checkThreadBody(); });
    if (error) {
        checkRunning = false;
        std::fprintf(stderr, "%s: create check thread fail\n", "checkUpdate");
    }
    return error;
}

void UpdateServerImpl::checkThreadBody() {
    CheckParam param;
    {
        std::lock_guard<std::mutex> lock(checkMutex);
        param = checkParam;
    }
    PackageUpdateInfo answer;
    checkUpdate(answer, param);
    CheckCallback done;
    {
        std::lock_guard<std::mutex> lock(checkMutex);
        // Read only after the check, so a callback stored meanwhile gets the answer. Clearing
        // checkRunning under the same lock means a new caller either is served by this thread or
        // starts another.
        done = checkCB;
        checkRunning = false;
    }
    // The callback may drop the last client and so destroy this object. It is therefore the last
    // step and works on local copies.
    if (done && !stopping()) done(answer);
}

int UpdateServerImpl::downloadProgressCB(PackageType type, double total, double now) {
    DownloadProgressCallback progress;
    {
        std::lock_guard<std::mutex> lock(paramMutex);
        progress = progressCB;
    }
    if (progress) progress(type, total, now);
    // 1 makes libcurl abort the transfer, which download then returns as 1, stopped.
    return stopRequested ? 1 : 0;
}

// Turns a transfer result into 0, 1 or -1. Status 200, or 206 for a resumed archive, stays 0; a
// completed transfer with status 404 becomes -1 and its file is deleted.
int UpdateServerImpl::checkDownloadResult(int result, const ResponseResult& response, const std::string& url,
                                          const std::string& filePath) {
    const bool errorStatus = result == 0 && !isResponseCodeSuccess(response.code);
    if (errorStatus) std::remove(filePath.c_str());  // an error page, not the archive
    if (result < 0 || errorStatus) {
        // With no error text at hand, a 404 is reported as "HTTP status 404".
        const std::string text =
            response.data.empty() ? "HTTP status " + std::to_string(response.code) : response.data;
        reportError(-1, text);
        std::fprintf(stderr, "download url (%s) error, %s\n", url.c_str(), text.c_str());
        return -1;
    }
    if (result == 1) {
        std::fprintf(stderr, "download cancelled\n");
        return 1;
    }
    return 0;
}

int UpdateServerImpl::download(const DownloadParam& param, DownloadProgressCallback progress,
                               ArchiveDigests* digests) {
    if (stopping()) return -1;
    if (param.vid.empty() || param.pid.empty() || param.sessionID.empty() || param.packages.empty()) {
        std::fprintf(stderr, "invaid param\n");
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(paramMutex);
        downloadParam = param;
        progressCB = std::move(progress);
    }
    RequestParam options;
    options.timeout = kDownloadTimeoutSeconds;
    options.retries = kDownloadAttempts;
    options.headers = httpHeaders;
    options.cookie = "SessionID=" + param.sessionID;
    options.progressData = this;
    options.cancelled = [this] { return stopRequested || stopping(); };

    const std::shared_ptr<const CurlApi> curl = acquireCurl();  // one load for every archive
    int result = 0;
    for (const PkgDownloadInfo& package : param.packages) {
        const PackageType type = package.type;
        options.progressFunc = [type](void* data, double total, double now) {
            return static_cast<UpdateServerImpl*>(data)->downloadProgressCB(type, total, now);
        };
        options.roomBytes = roomFor(package.filePath);
        NetworkManager network;
        ResponseResult response;
        const int fetched = network.download(package.url, package.filePath, options, response);
        result = checkDownloadResult(fetched, response, package.url, package.filePath);
        if (result == 0 && digests) (*digests)[package.filePath] = response.md5;
        if (!stopping()) feedback(type, package.version, result, param.sessionID);
        if (result != 0) break;
    }
    return result;
}

int UpdateServerImpl::download(const DownloadParam& param, DownloadResultCallback done,
                               DownloadProgressCallback progress) {
    // Taken here, on the thread of the check that asked (which holds it): the library stays
    // loaded from that check until the download thread ends.
    std::shared_ptr<const CurlApi> curl = acquireCurl();
    std::unique_lock<std::mutex> lock(paramMutex);
    // A check callback may ask while the destructor runs: it has moved the threads out already
    // and would leave a new one running.
    if (stopping()) return kStopping;
    downloadParam = param;
    downloadResultCB = std::move(done);
    progressCB = std::move(progress);
    if (downloadRunning) return 0;
    downloadRunning = true;
    std::thread ended = std::move(downloadThread);
    lock.unlock();
    finish(ended);
    lock.lock();
    if (stopping()) {
        downloadRunning = false;
        return kStopping;
    }
    stopRequested = false;
    const int error = startThread(downloadThread, [this, curl] { downloadThreadBody(); });
    if (error) {
        downloadRunning = false;
        std::fprintf(stderr, "%s: download thread create fail, %d\n", "download", error);
    }
    return error;
}

void UpdateServerImpl::downloadThreadBody() {
    DownloadParam param;
    DownloadProgressCallback progress;
    {
        std::lock_guard<std::mutex> lock(paramMutex);
        param = downloadParam;
        progress = progressCB;
    }
    ArchiveDigests digests;
    const int result = download(param, progress, &digests);
    DownloadResultCallback done;
    {
        std::lock_guard<std::mutex> lock(paramMutex);
        done = downloadResultCB;
        downloadRunning = false;
    }
    const char* message = result == 0   ? "download success"
                          : result == 1 ? "download canceled"
                                        : "download error";
    if (done && !stopping()) done(result, message, digests);
}

// Failures here are logged and may reach the error callback, but they do not change the result of
// the download.
void UpdateServerImpl::feedback(PackageType type, const std::string& version, int result,
                                const std::string& sessionID) {
    std::string server;
    DownloadParam download;
    {
        // Each lock is released before the next is taken, and the request runs on copies with
        // neither held.
        std::lock_guard<std::mutex> lock(paramMutex);
        server = selectedServer;
        download = downloadParam;
    }
    CheckParam check;
    {
        std::lock_guard<std::mutex> lock(checkMutex);
        check = checkParam;
    }
    RequestParam options = requestOptions();
    // The session of the check ties the report to the packages it offered.
    if (!sessionID.empty()) options.cookie = "SessionID=" + sessionID;
    NetworkManager network;
    ResponseResult response;
    const int posted = network.post(server + "/download/feedback",
                                    feedbackJson(download, check, type, version, result), options, response);
    if (posted != 0) {
        std::fprintf(stderr, "%s: post download feedback date error, %d\n", "feedback", posted);
        reportError(posted, "post download feedfack data error");
        return;
    }
    const ServerAnswer parsed = parseServerAnswer(response.data);
    if (!parsed.parsed) {
        std::fprintf(stderr, "%s: json parse error\n", "feedback");
    } else if (!isResponseCodeSuccess(parsed.errorCode)) {
        std::fprintf(stderr, "%s: post feedback error, %d\n", "feedback", parsed.errorCode);
        reportError(parsed.errorCode, parsed.message.empty() ? "feedback unknown error" : parsed.message);
    }
}

}  // namespace rvupserver
