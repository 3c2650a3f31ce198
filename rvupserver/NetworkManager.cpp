/*
 * Runs HTTPS transfers with libcurl on the calling thread, with a fresh handle for each request or
 * download attempt. post and get share fetchToMemory, which gathers the answer in a string;
 * download appends to a partial file, continues from its end after a failed attempt and renames it
 * once complete. libcurl calls back into the small functions at the top, which store bytes and ask
 * whether to abort. progressCB reads fields that download sets for the running call, so an object
 * can serve only one download at a time.
 */
#include "rvupserver/NetworkManager.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "tools/Environment.h"

namespace rvupserver {
namespace {

// A sixth redirect in one transfer makes it fail.
constexpr long kMaxRedirects = 5;

// The library's global state is set up once, before the first handle of any thread.
CURL* newHandle() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return curl_easy_init();
}

// What every request of the update client shares: https only, also after a redirect; the
// certificate chain and host name verified; no signals (the client runs on threads).
void secure(CURL* curl, const std::string& url) {
    // libcurl copies string options such as this one and the CA path, so the strings need not
    // outlive the call.
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string caFile = environment::updateCaFile();
    // With an empty path the option is left alone and libcurl uses its default certificate store.
    if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
}

// Null when there is no header to send. libcurl keeps the pointer without copying the list, so the
// caller frees it only after the last transfer that uses it; curl_slist_free_all accepts null.
curl_slist* headerList(const std::vector<std::string>& headers) {
    curl_slist* list = nullptr;
    for (const std::string& h : headers)
        if (!h.empty()) list = curl_slist_append(list, h.c_str());
    return list;
}

// Gives 200 when libcurl has no response code to report.
int statusOf(CURL* curl) {
    long status = 0;
    if (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status == 0) return 200;
    return static_cast<int>(status);
}

size_t appendToBuffer(char* data, size_t size, size_t count, void* buffer) {
    const size_t bytes = size * count;
    // An exception must not travel through libcurl's C frames, so running out of memory is turned
    // into a short count.
    try {
        static_cast<std::string*>(buffer)->append(data, bytes);
    } catch (const std::bad_alloc&) {
        return 0;  // the transfer fails with a write error
    }
    return bytes;
}

// fwrite may only fill the stdio buffer, so a full disk can show up as late as the closing of the
// file; download therefore checks the result of fclose as well.
size_t appendToFile(char* data, size_t size, size_t count, void* file) {
    FILE* f = static_cast<FILE*>(file);
    const size_t bytes = size * count;
    const size_t written = std::fwrite(data, 1, bytes, f);
    if (written != bytes) {
        std::printf("save download file failed: %d\n", std::ferror(f));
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

}  // namespace

NetworkManager::NetworkManager()
    : resumeOffset(0), lastNow(0), progressFunc(nullptr), progressData(nullptr) {}

int NetworkManager::post(const std::string& url, const std::string& body, const RequestParam& param,
                         ResponseResult& result) {
    return fetchToMemory(url, &body, param, result);
}

int NetworkManager::get(const std::string& url, const RequestParam& param, ResponseResult& result) {
    return fetchToMemory(url, nullptr, param, result);
}

// A null body makes a GET, any other a POST or PUT. Of a completed transfer the HTTP status goes
// into result.code without being judged here.
int NetworkManager::fetchToMemory(const std::string& url, const std::string* body, const RequestParam& param,
                                  ResponseResult& result) {
    result.code = 200;
    result.data.clear();
    CURL* curl = newHandle();
    if (!curl) {
        std::printf("curl_easy_init failed\n");
        return -1;
    }
    secure(curl, url);
    curl_slist* headers = headerList(param.headers);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (param.timeout > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(param.timeout));
    if (body) {
        // Replaces only the method word; POSTFIELDS still sets up the sending of the body.
        if (param.customPut) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
        // The explicit size lets a body hold zero bytes. POSTFIELDS keeps the pointer and makes no
        // copy, so body has to stay unchanged until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->data());
    }
    if (!param.cookie.empty()) curl_easy_setopt(curl, CURLOPT_COOKIE, param.cookie.c_str());
    if (param.cancelled) {
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortCheck);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &param);
        // libcurl calls the progress function only after NOPROGRESS is set to 0.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
    std::string answer;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);

    const CURLcode rc = curl_easy_perform(curl);
    int ret = 0;
    // An empty body counts as a failure even when the transfer itself went through. result.code
    // then stays at 200, so callers look at the return value first.
    if (rc != CURLE_OK || answer.empty()) {
        std::printf("%s failed: %d\n", body ? "post" : "get", static_cast<int>(rc));
        result.data = curl_easy_strerror(rc);
        ret = -1;
    } else {
        result.data = std::move(answer);
        result.code = statusOf(curl);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return ret;
}

int NetworkManager::download(const std::string& url, const std::string& filePath, const RequestParam& param,
                             ResponseResult& result) {
    // The archive grows under this name, so filePath never shows a half-received file.
    const std::string partPath = filePath + ".part";
    result.code = 200;
    result.data.clear();
    // 50 gives 50 attempts; 1, 0 and negative values give one.
    const int attempts = param.retries < 2 ? 1 : param.retries;

    // Append mode keeps what an earlier run left behind and puts every write at the current end,
    // also after the file has been cut to zero.
    FILE* file = std::fopen(partPath.c_str(), "ab");
    if (!file) {
        std::printf("fopen file (%s) fail\n", partPath.c_str());
        result.data = "cannot open " + partPath;
        removeIfPresent(partPath);
        return -1;
    }
    curl_slist* headers = headerList(param.headers);
    resumeOffset = 0;
    lastNow = 0;
    progressFunc = param.progressFunc;
    progressData = param.progressData;
    // Both pointers stay valid for the whole loop, as each transfer ends before this method
    // returns.
    DownloadContext context{this, &param};

    int ret = -1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // The position of a file just opened for appending need not be its end, hence the seek. It
        // is measured anew for each attempt, since the one before may have added bytes or emptied
        // the file.
        const off_t offset = std::fseek(file, 0, SEEK_END) == 0 ? ftello(file) : -1;
        if (offset < 0) {
            std::printf("ftell error\n");
            result.data = "cannot read the position of " + partPath;
            ret = -1;
            break;
        }
        CURL* curl = newHandle();
        if (!curl) {
            std::printf("crul_easy_init fail\n");
            result.data = "curl_easy_init failed";
            ret = -1;
            break;
        }
        secure(curl, url);
        if (param.timeout > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(param.timeout));
        if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        if (!param.cookie.empty()) curl_easy_setopt(curl, CURLOPT_COOKIE, param.cookie.c_str());
        if (progressFunc || param.cancelled) {
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, downloadProgress);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &context);
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        }
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToFile);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
        // With 1000 bytes on disk the server is asked for byte 1000 onwards; offset 0 asks for the
        // whole archive.
        curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(offset));
        resumeOffset = static_cast<double>(offset);

        const CURLcode rc = curl_easy_perform(curl);
        // An HTTP error such as 404 is also CURLE_OK here: its page lands in the file, and the
        // caller has to judge result.code.
        if (rc == CURLE_OK) result.code = statusOf(curl);
        curl_easy_cleanup(curl);
        // Empties the stdio buffer before the file may be cut below. ftruncate works on the
        // descriptor, and bytes still buffered would be written after the cut.
        std::fflush(file);

        if (rc == CURLE_OK) {
            ret = 0;
            break;
        }
        // An abort is the caller's wish, so it is not tried again.
        if (rc == CURLE_ABORTED_BY_CALLBACK) {
            ret = 1;
            result.data = "download aborted by callback";
            std::printf("download aborted by callback\n");
            break;
        }
        ret = -1;
        result.data = curl_easy_strerror(rc);
        std::printf("download failed: %d, will try again\n", static_cast<int>(rc));
        // A server that ignores ranges sends the whole archive again: start it afresh.
        if (rc == CURLE_RANGE_ERROR && ftruncate(fileno(file), 0) != 0) break;
        ::usleep(500);
    }
    // Closing writes out what is still buffered; an error here turns a finished transfer into a
    // failure, before the file gets its final name.
    if (std::fclose(file) != 0 && ret == 0) {
        ret = -1;
        result.data = "cannot write " + partPath;
    }
    curl_slist_free_all(headers);

    if (ret == 0) {
        // The old archive goes only now, when the new one is complete and closed.
        if (!removeIfPresent(filePath)) {
            result.data = "cannot remove " + filePath + ": " + std::strerror(errno);
            ret = -1;
        } else if (std::rename(partPath.c_str(), filePath.c_str()) != 0) {
            result.data = "cannot rename " + partPath + ": " + std::strerror(errno);
            ret = -1;
        }
    }
    // Covers the abort too: a cancelled download gives up the bytes it received.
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
