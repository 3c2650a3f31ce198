#pragma once
// The HTTPS layer of the update-server client: a POST (or GET) answered into memory, and a
// resumable download into a file. Only https is spoken, no redirect is followed, and the server's
// certificate chain and host name are always verified. One object per request and per package;
// never shared between threads. It holds libcurl loaded for as long as it lives.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rvupserver {

struct CurlApi;

// A non-zero result aborts the transfer. total and now count bytes of the whole archive.
using TransferProgress = std::function<int(void* data, double total, double now)>;

struct RequestParam {
    int timeout = 0;         // seconds for the whole transfer (a download: for each attempt); 0 = none
    bool customPut = false;  // send the body with "PUT" in place of POST
    std::string cookie;      // value of the Cookie header; empty = none
    std::vector<std::string> headers;  // complete header lines, "Name: value"
    int retries = 1;                   // download attempts; below 2 means one
    TransferProgress progressFunc;     // download only: progress as the archive arrives
    void* progressData = nullptr;
    // Asked about once a second during any transfer, also while nothing arrives: true aborts it
    // (a download then ends with 1, a POST or GET with -1).
    std::function<bool()> cancelled;
    // Download only: the most bytes it may add to the file over all its attempts; below 0: no
    // bound. More, announced or not, fails the download without a further attempt.
    long long roomBytes = -1;
};

struct ResponseResult {
    int code = 200;    // the HTTP status
    std::string data;  // the answer body, or the text of what failed
    std::string md5;   // after a download that returned 0: the file's MD5, 32 lower-case hex digits
};

class NetworkManager {
public:
    // An answer into memory is cut off here: the transfer fails.
    static constexpr size_t kMaxAnswerBytes = 1024 * 1024;

    NetworkManager();
    ~NetworkManager();

    // 0 when a transfer completed with an answer body (whatever the status but a redirect),
    // -1 otherwise.
    int post(const std::string& url, const std::string& body, const RequestParam& param,
             ResponseResult& result);
    int get(const std::string& url, const RequestParam& param, ResponseResult& result);

    // Fetches url into filePath + ".part" (continuing what it already holds) and gives it the name
    // filePath when complete: 0, with the file's MD5 taken as it arrived; 1 when progressFunc
    // aborted it; -1 on failure. The status is in result.code and is the caller's to judge; a
    // redirect fails the attempt. The partial file never outlives a failure.
    int download(const std::string& url, const std::string& filePath, const RequestParam& param,
                 ResponseResult& result);

private:
    friend int progressCB(void* data, double dltotal, double dlnow, double ultotal, double ulnow);
    int fetchToMemory(const std::string& url, const std::string* body, const RequestParam& param,
                      ResponseResult& result);

    double resumeOffset;  // bytes already in the partial file when the current attempt began
    double lastNow;       // the highest received count passed on in this download call
    TransferProgress progressFunc;
    void* progressData;
    std::shared_ptr<const CurlApi> curl;  // null when the library cannot be loaded
};

// The transfer library's progress callback; data is the NetworkManager.
int progressCB(void* data, double dltotal, double dlnow, double ultotal, double ulnow);

}  // namespace rvupserver
