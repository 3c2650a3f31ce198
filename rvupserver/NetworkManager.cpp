#include "rvupserver/NetworkManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "rvupserver/CurlLibrary.h"
#include "tools/Environment.h"
#include "tools/FileDigest.h"

namespace rvupserver {
namespace {

// What every request of the update client shares: https only; no redirect followed (libcurl's
// default), since one would carry the session and the printer's identity to another origin; the
// certificate chain and host name verified; no signals (the client runs on threads).
void secure(const CurlApi& api, CURL* curl, const std::string& url) {
    api.easySetopt(curl, CURLOPT_URL, url.c_str());
    api.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    api.easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api.easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string caFile = environment::updateCaFile();
    if (!caFile.empty()) api.easySetopt(curl, CURLOPT_CAINFO, caFile.c_str());
    api.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
}

curl_slist* headerList(const CurlApi& api, const std::vector<std::string>& headers) {
    curl_slist* list = nullptr;
    for (const std::string& h : headers)
        if (!h.empty()) list = api.slistAppend(list, h.c_str());
    return list;
}

// The status of the answer so far; 0 before its status line.
int statusSoFar(const CurlApi& api, CURL* curl) {
    long status = 0;
    if (api.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) return 0;
    return static_cast<int>(status);
}

int statusOf(const CurlApi& api, CURL* curl) {
    const int status = statusSoFar(api, curl);
    return status == 0 ? 200 : status;
}

bool isRedirect(int status) {
    return status >= 300 && status < 400;
}

std::string redirectText(int status) {
    return "redirect not followed (HTTP " + std::to_string(status) + ")";
}

struct MemoryAnswer {
    const CurlApi* api;
    CURL* curl;
    std::string body;
    bool tooLarge = false;
};

size_t appendToBuffer(char* data, size_t size, size_t count, void* answer) {
    MemoryAnswer* a = static_cast<MemoryAnswer*>(answer);
    const size_t bytes = size * count;
    if (isRedirect(statusSoFar(*a->api, a->curl))) return 0;  // its body is of no use
    // An answer that goes on and on is cut off before it takes the memory.
    if (bytes > NetworkManager::kMaxAnswerBytes - a->body.size()) {
        a->tooLarge = true;
        return 0;
    }
    try {
        a->body.append(data, bytes);
    } catch (const std::bad_alloc&) {
        return 0;  // the transfer fails with a write error
    }
    return bytes;
}

// One attempt of a download: what its write function needs and what it found.
struct Attempt {
    const CurlApi* api;
    CURL* curl;
    FILE* file;
    QCryptographicHash* hash;
    long long room;  // bytes this attempt may still write; below 0: no bound
    long long written = 0;
    bool tooLarge = false;
    bool redirected = false;
};

size_t appendToFile(char* data, size_t size, size_t count, void* attempt) {
    Attempt* a = static_cast<Attempt*>(attempt);
    const size_t bytes = size * count;
    if (a->written == 0 && isRedirect(statusSoFar(*a->api, a->curl))) {
        a->redirected = true;
        return 0;  // a redirect's body is not the archive
    }
    if (a->room >= 0 && static_cast<long long>(bytes) > a->room - a->written) {
        a->tooLarge = true;  // a size the server did not announce
        return 0;
    }
    const size_t written = std::fwrite(data, 1, bytes, a->file);
    // The digest follows the file byte for byte, also when a write falls short.
    a->hash->addData(data, static_cast<int>(written));
    a->written += static_cast<long long>(written);
    if (written != bytes) {
        std::printf("save download file failed: %d\n", std::ferror(a->file));
        return written == 0 ? 1 : 0;  // any count but bytes ends the attempt
    }
    return bytes;
}

// Memory transfers are only asked whether to abort.
int abortCheck(void* param, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const RequestParam* p = static_cast<const RequestParam*>(param);
    return p->cancelled && p->cancelled() ? 1 : 0;
}

// The progress callback gets a single pointer but needs both the object with the resume state and
// the request with its cancelled function. It lives on the stack of download, which outlasts the
// transfers.
struct DownloadContext {
    NetworkManager* manager;
    const RequestParam* param;
};

int downloadProgress(void* context, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal,
                     curl_off_t ulnow) {
    DownloadContext* c = static_cast<DownloadContext*>(context);
    // Asked before progressCB, which returns early when no new bytes came; a stalled download can
    // so still be cancelled.
    if (c->param->cancelled && c->param->cancelled()) return 1;
    return progressCB(c->manager, static_cast<double>(dltotal), static_cast<double>(dlnow),
                      static_cast<double>(ultotal), static_cast<double>(ulnow));
}

// True when the path is free afterwards; a file that was not there counts as removed.
bool removeIfPresent(const std::string& path) {
    return std::remove(path.c_str()) == 0 || errno == ENOENT;
}

// What an earlier run left in the partial file goes into the digest first.
bool hashExisting(const std::string& partPath, QCryptographicHash& hash) {
    const int fd = ::open(partPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool read = tools::hashToEnd(fd, hash);
    ::close(fd);
    return read;
}

}  // namespace

NetworkManager::NetworkManager()
    : resumeOffset(0), lastNow(0), progressFunc(nullptr), progressData(nullptr), curl(acquireCurl()) {}

NetworkManager::~NetworkManager() = default;

int NetworkManager::post(const std::string& url, const std::string& body, const RequestParam& param,
                         ResponseResult& result) {
    return fetchToMemory(url, &body, param, result);
}

int NetworkManager::get(const std::string& url, const RequestParam& param, ResponseResult& result) {
    return fetchToMemory(url, nullptr, param, result);
}

int NetworkManager::fetchToMemory(const std::string& url, const std::string* body, const RequestParam& param,
                                  ResponseResult& result) {
    result.code = 200;
    result.data.clear();
    CURL* handle = curl ? curl->easyInit() : nullptr;
    if (!handle) {
        std::printf("curl_easy_init failed\n");
        result.data = "curl_easy_init failed";
        return -1;
    }
    const CurlApi& api = *curl;
    secure(api, handle, url);
    curl_slist* headers = headerList(api, param.headers);
    if (headers) api.easySetopt(handle, CURLOPT_HTTPHEADER, headers);
    if (param.timeout > 0) api.easySetopt(handle, CURLOPT_TIMEOUT, static_cast<long>(param.timeout));
    if (body) {
        if (param.customPut) api.easySetopt(handle, CURLOPT_CUSTOMREQUEST, "PUT");
        api.easySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        api.easySetopt(handle, CURLOPT_POSTFIELDS, body->data());
    }
    if (!param.cookie.empty()) api.easySetopt(handle, CURLOPT_COOKIE, param.cookie.c_str());
    if (param.cancelled) {
        api.easySetopt(handle, CURLOPT_XFERINFOFUNCTION, abortCheck);
        api.easySetopt(handle, CURLOPT_XFERINFODATA, &param);
        api.easySetopt(handle, CURLOPT_NOPROGRESS, 0L);
    }
    MemoryAnswer answer{&api, handle, std::string(), false};
    api.easySetopt(handle, CURLOPT_WRITEFUNCTION, appendToBuffer);
    api.easySetopt(handle, CURLOPT_WRITEDATA, &answer);

    const CURLcode rc = api.easyPerform(handle);
    const int status = statusOf(api, handle);
    int ret = 0;
    if (rc != CURLE_OK || answer.body.empty() || isRedirect(status)) {
        std::printf("%s failed: %d\n", body ? "post" : "get", static_cast<int>(rc));
        result.data = isRedirect(status) ? redirectText(status)
                      : answer.tooLarge  ? "answer longer than " + std::to_string(kMaxAnswerBytes) + " bytes"
                                         : std::string(api.easyStrerror(rc));
        ret = -1;
    } else {
        result.data = std::move(answer.body);
        result.code = status;
    }
    api.slistFreeAll(headers);
    api.easyCleanup(handle);
    return ret;
}

int NetworkManager::download(const std::string& url, const std::string& filePath, const RequestParam& param,
                             ResponseResult& result) {
    const std::string partPath = filePath + ".part";
    result.code = 200;
    result.data.clear();
    result.md5.clear();
    const int attempts = param.retries < 2 ? 1 : param.retries;

    FILE* file = std::fopen(partPath.c_str(), "ab");
    if (!file) {
        std::printf("fopen file (%s) fail\n", partPath.c_str());
        result.data = "cannot open " + partPath;
        removeIfPresent(partPath);
        return -1;
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    // Unreadable, it is started afresh; should even that fail, the digest differs and says so.
    if (!hashExisting(partPath, hash) && ftruncate(fileno(file), 0) == 0) hash.reset();
    curl_slist* headers = curl ? headerList(*curl, param.headers) : nullptr;
    resumeOffset = 0;
    lastNow = 0;
    progressFunc = param.progressFunc;
    progressData = param.progressData;
    DownloadContext context{this, &param};
    long long added = 0;  // by the attempts of this call

    int ret = -1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const off_t offset = std::fseek(file, 0, SEEK_END) == 0 ? ftello(file) : -1;
        if (offset < 0) {
            std::printf("ftell error\n");
            result.data = "cannot read the position of " + partPath;
            ret = -1;
            break;
        }
        const long long room = param.roomBytes >= 0 ? param.roomBytes - added : -1;
        if (param.roomBytes >= 0 && room <= 0) {
            result.data = "no room for " + filePath;
            ret = -1;
            break;
        }
        CURL* handle = curl ? curl->easyInit() : nullptr;
        if (!handle) {
            std::printf("crul_easy_init fail\n");
            result.data = "curl_easy_init failed";
            ret = -1;
            break;
        }
        const CurlApi& api = *curl;
        secure(api, handle, url);
        if (param.timeout > 0) api.easySetopt(handle, CURLOPT_TIMEOUT, static_cast<long>(param.timeout));
        if (headers) api.easySetopt(handle, CURLOPT_HTTPHEADER, headers);
        if (!param.cookie.empty()) api.easySetopt(handle, CURLOPT_COOKIE, param.cookie.c_str());
        if (progressFunc || param.cancelled) {
            api.easySetopt(handle, CURLOPT_XFERINFOFUNCTION, downloadProgress);
            api.easySetopt(handle, CURLOPT_XFERINFODATA, &context);
            api.easySetopt(handle, CURLOPT_NOPROGRESS, 0L);
        }
        // An announced size that does not fit is refused before a byte is written.
        if (room > 0) api.easySetopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(room));
        Attempt written{&api, handle, file, &hash, room};
        api.easySetopt(handle, CURLOPT_WRITEFUNCTION, appendToFile);
        api.easySetopt(handle, CURLOPT_WRITEDATA, &written);
        api.easySetopt(handle, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(offset));
        resumeOffset = static_cast<double>(offset);

        const CURLcode rc = api.easyPerform(handle);
        const int status = statusOf(api, handle);
        api.easyCleanup(handle);
        std::fflush(file);
        added += written.written;

        if (rc == CURLE_OK && !isRedirect(status)) {
            result.code = status;
            ret = 0;
            break;
        }
        if (rc == CURLE_ABORTED_BY_CALLBACK) {
            ret = 1;
            result.data = "download aborted by callback";
            std::printf("download aborted by callback\n");
            break;
        }
        ret = -1;
        if (written.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
            // No later attempt makes it fit.
            result.data = "the archive does not fit beside " + filePath;
            std::printf("download failed: %d, too large\n", static_cast<int>(rc));
            break;
        }
        const bool redirected = written.redirected || (rc == CURLE_OK && isRedirect(status));
        result.data = redirected ? redirectText(status) : api.easyStrerror(rc);
        std::printf("download failed: %d, will try again\n", static_cast<int>(rc));
        // A server that ignores ranges sends the whole archive again: start it afresh.
        if (rc == CURLE_RANGE_ERROR) {
            if (ftruncate(fileno(file), 0) != 0) break;
            hash.reset();
        }
        ::usleep(500);
    }
    if (std::fclose(file) != 0 && ret == 0) {
        ret = -1;
        result.data = "cannot write " + partPath;
    }
    if (headers) curl->slistFreeAll(headers);

    if (ret == 0) {
        if (!removeIfPresent(filePath)) {
            result.data = "cannot remove " + filePath + ": " + std::strerror(errno);
            ret = -1;
        } else if (std::rename(partPath.c_str(), filePath.c_str()) != 0) {
            result.data = "cannot rename " + partPath + ": " + std::strerror(errno);
            ret = -1;
        } else {
            result.md5 = tools::hexDigest(hash);
        }
    }
    if (ret != 0) removeIfPresent(partPath);
    return ret;
}

int progressCB(void* data, double dltotal, double dlnow, double, double) {
    NetworkManager* m = static_cast<NetworkManager*>(data);
    if (!m) return 0;
    // Without the size of the rest (a server that sends none), there is no whole to report.
    if (dltotal <= 0) return 0;
    // libcurl also calls when nothing new arrived; such ticks are not passed on.
    if (m->lastNow >= dlnow) return 0;
    m->lastNow = dlnow;
    if (!m->progressFunc) return 0;
    // libcurl counts only the bytes of this attempt. With 1000 bytes on disk, 500 to come and 200
    // received, the callback gets a total of 1500 and a current count of 1200.
    return m->progressFunc(m->progressData, m->resumeOffset + dltotal, m->resumeOffset + dlnow);
}

}  // namespace rvupserver
