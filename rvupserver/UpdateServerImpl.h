#pragma once
// The update-server client's working part, shared by every copy of the facade. Destroying it ends
// and joins its threads without calling back; once that has begun it takes no new work.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "rvupserver/NetworkManager.h"
#include "rvupserver/UpdateTypes.h"

namespace rvupserver {

class UpdateServerImpl {
public:
    UpdateServerImpl(int requestTimeout, std::vector<std::string> servers);
    ~UpdateServerImpl();
    UpdateServerImpl(const UpdateServerImpl&) = delete;
    UpdateServerImpl& operator=(const UpdateServerImpl&) = delete;

    void setErrorCB(ErrorCallback cb);
    int checkUpdate(const CheckParam& param, CheckCallback done);
    int checkUpdate(PackageUpdateInfo& answer, const CheckParam& param);
    int download(const DownloadParam& param, DownloadResultCallback done, DownloadProgressCallback progress);
    // digests, when given, gets the MD5 of each archive fetched whole.
    int download(const DownloadParam& param, DownloadProgressCallback progress,
                 ArchiveDigests* digests = nullptr);
    void stopDownload() { stopRequested = true; }

    // "Content-Type: application/json" and "Connection: keep-alive", sent with every request.
    static const std::vector<std::string> httpHeaders;

private:
    void checkThreadBody();
    void downloadThreadBody();
    int downloadProgressCB(PackageType type, double total, double now);
    // -1 for a failed transfer, and for a completed one with a status outside 200..299, whose
    // file is then removed; 1 when stopped; 0.
    int checkDownloadResult(int result, const ResponseResult& response, const std::string& url,
                            const std::string& filePath);
    void feedback(PackageType type, const std::string& version, int result, const std::string& sessionID);
    void reportError(int code, const std::string& message);
    RequestParam requestOptions() const;
    bool stopping() const { return shuttingDown; }

    const int requestTimeout;
    std::string selectedServer;  // whose check answer was kept; the feedback goes there
    const std::vector<std::string> servers;
    ErrorCallback errorCB;
    CheckParam checkParam;  // of the last check; the feedback reads it too
    std::thread checkThread;
    CheckCallback checkCB;
    DownloadParam downloadParam;
    DownloadResultCallback downloadResultCB;
    DownloadProgressCallback progressCB;
    std::mutex paramMutex;  // the download's parameters and callbacks, errorCB, selectedServer
    std::mutex checkMutex;  // checkParam, checkCB, the check thread
    std::thread downloadThread;
    std::atomic<bool> stopRequested{false};
    // Cleared by each thread itself as it ends: a thread that ended is never taken for running.
    bool checkRunning = false;
    bool downloadRunning = false;
    std::atomic<bool> shuttingDown{false};
};

}  // namespace rvupserver
