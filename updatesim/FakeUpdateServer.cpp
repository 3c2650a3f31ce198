#include "updatesim/FakeUpdateServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace updatesim {
namespace {

// A head that reaches this size without its closing blank line is dropped unanswered.
constexpr size_t kMaxHeaderBytes = 64 * 1024;
// Keeps each length well inside the int that SSL_write() takes.
constexpr size_t kWriteChunk = 256 * 1024;

const char* reason(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 206:
            return "Partial Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 416:
            return "Range Not Satisfiable";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

std::string lower(std::string s) {
    // The unsigned char parameter matters: tolower() is undefined for negative values, which a
    // plain char above 127 may become.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Moves on by what SSL_write() reports as taken. After false, part of the data may already be out,
// so the connection cannot be used for another answer.
bool writeAll(SSL* ssl, const char* data, size_t size) {
    while (size > 0) {
        const int chunk = static_cast<int>(std::min(size, kWriteChunk));
        const int n = SSL_write(ssl, data, chunk);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Parses the request head; false when it is not HTTP/1.x.
bool parseHead(const std::string& head, Request& request) {
    const size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const size_t a = first.find(' ');
    // Without any blank, a + 1 wraps to 0 and this search finds nothing either, so the test below
    // covers both cases.
    const size_t b = first.find(' ', a + 1);
    if (a == std::string::npos || b == std::string::npos) return false;
    request.method = first.substr(0, a);
    request.target = first.substr(a + 1, b - a - 1);
    // "/a?x=1" gives the path "/a"; answers are looked up by this path, so the query plays no part
    // in the choice.
    request.path = request.target.substr(0, request.target.find('?'));
    size_t pos = lineEnd + 2;
    while (pos < head.size()) {
        size_t end = head.find("\r\n", pos);
        // The caller cuts the head before its closing blank line, so the last header has no line
        // end of its own.
        if (end == std::string::npos) end = head.size();
        const std::string line = head.substr(pos, end - pos);
        const size_t colon = line.find(':');
        // Names are stored in lower case, which is why lookups spell them that way. A repeated
        // header replaces the earlier one.
        if (colon != std::string::npos)
            request.headers[lower(trim(line.substr(0, colon)))] = trim(line.substr(colon + 1));
        pos = end + 2;
    }
    // Only the open-ended form counts: "bytes=500-" has 10 characters, so substr(6, 3) gives 500.
    // A range with an end, such as "bytes=0-499", leaves rangeFrom untouched.
    const std::string range = request.header("range");
    if (range.rfind("bytes=", 0) == 0 && range.back() == '-')
        request.rangeFrom = std::stoll(range.substr(6, range.size() - 7));
    return true;
}

}  // namespace

// One accepted client. The entry must outlive its thread, which writes done through a reference to
// it.
struct FakeUpdateServer::Connection {
    int fd = -1;
    bool done = false;
    std::thread thread;
};

Answer Answer::json(const std::string& text, int status) {
    Answer a;
    a.status = status;
    a.body = text;
    a.headers = {"Content-Type: application/json"};
    return a;
}

Answer Answer::redirect(const std::string& location, int status) {
    Answer a;
    a.status = status;
    a.headers = {"Location: " + location};
    return a;
}

FakeUpdateServer::FakeUpdateServer(const TlsIdentity& identity) {
    // A client that hangs up mid-answer must not end the process hosting the server.
    std::signal(SIGPIPE, SIG_IGN);

    ctx_ = SSL_CTX_new(TLS_server_method());
    if (!ctx_) throw std::runtime_error("FakeUpdateServer: SSL_CTX_new");
    BIO* certBio =
        BIO_new_mem_buf(identity.certificatePem.data(), static_cast<int>(identity.certificatePem.size()));
    X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    BIO_free(certBio);
    BIO* keyBio =
        BIO_new_mem_buf(identity.privateKeyPem.data(), static_cast<int>(identity.privateKeyPem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    BIO_free(keyBio);
    const bool loaded =
        cert && key && SSL_CTX_use_certificate(ctx_, cert) == 1 && SSL_CTX_use_PrivateKey(ctx_, key) == 1;
    // The context holds its own references by now, so ours go whether loading worked or not; both
    // calls accept null.
    X509_free(cert);
    EVP_PKEY_free(key);
    // The destructor does not run when a constructor throws, so the context is released by hand
    // here and in the listen failure below.
    if (!loaded) {
        SSL_CTX_free(ctx_);
        throw std::runtime_error("FakeUpdateServer: certificate or key not usable");
    }

    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname() reads back which one it was, for
    // baseUrl().
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 64) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listenFd_ >= 0) ::close(listenFd_);
        SSL_CTX_free(ctx_);
        throw std::runtime_error("FakeUpdateServer: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC);
    // Started last, because the loop uses the listening socket, wakeFd_ and the context straight
    // away.
    acceptThread_ = std::thread(&FakeUpdateServer::acceptLoop, this);
}

FakeUpdateServer::~FakeUpdateServer() {
    // Joins the threads first, since they use the descriptors and the context released next.
    stop();
    ::close(listenFd_);
    ::close(wakeFd_);
    SSL_CTX_free(ctx_);
}

std::string FakeUpdateServer::baseUrl(const std::string& host) const {
    return "https://" + host + ":" + std::to_string(port_);
}

void FakeUpdateServer::setAnswer(const std::string& path, const Answer& answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    standing_[path] = answer;
}

void FakeUpdateServer::queueAnswer(const std::string& path, const Answer& answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    queued_[path].push_back(answer);
}

std::vector<Request> FakeUpdateServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::vector<Request> FakeUpdateServer::requests(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Request> out;
    for (const Request& r : requests_)
        if (r.path == path) out.push_back(r);
    return out;
}

// Counts everything recorded since the start, not just what arrives during the wait, so it returns
// at once when count is already reached. False means the timeout passed first.
bool FakeUpdateServer::waitForRequests(const std::string& path, size_t count,
                                       std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] {
        return static_cast<size_t>(std::count_if(requests_.begin(), requests_.end(),
                                                 [&](const Request& r) { return r.path == path; })) >= count;
    });
}

void FakeUpdateServer::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A repeated call, such as the destructor's after an explicit stop(), ends here.
        if (stopping_ && !acceptThread_.joinable()) return;
        stopping_ = true;
        // The shutdown makes threads blocked on their socket return, so the joins below can
        // finish.
        for (Connection& c : connections_)
            if (!c.done) ::shutdown(c.fd, SHUT_RDWR);
    }
    changed_.notify_all();
    const uint64_t one = 1;
    if (::write(wakeFd_, &one, sizeof one) < 0) {
        // The shutdown above already ends every connection; the accept loop also polls stopping_.
    }
    // This join comes first: with the accept thread gone, nothing else adds or erases entries, and
    // the list can be walked without the lock. Holding the lock here would block the connection
    // threads, which need it to finish.
    if (acceptThread_.joinable()) acceptThread_.join();
    for (Connection& c : connections_)
        if (c.thread.joinable()) c.thread.join();
    connections_.clear();
}

// Serves as an interruptible sleep: true as soon as the server is stopping, false once the full
// delay has passed. A zero delay just tests the flag.
bool FakeUpdateServer::waitStopped(std::chrono::milliseconds delay) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, delay, [this] { return stopping_; });
}

void FakeUpdateServer::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        // An interrupted poll leaves revents at 0, so the loop comes round again after the
        // stopping_ test.
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
        // Held from the stopping_ test until the connection is listed: stop() then either finds
        // the connection and shuts it down, or the loop sees the flag and accepts nothing.
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Finished threads are collected at the next accept, so the list does not grow with every
        // request. Joining under the lock cannot deadlock, since a thread sets done in its last
        // locked section.
        for (auto it = connections_.begin(); it != connections_.end();) {
            if (it->done) {
                it->thread.join();
                it = connections_.erase(it);
            } else {
                ++it;
            }
        }
        connections_.emplace_back();
        // The thread keeps this reference, so connections_ must be a container that leaves its
        // other elements in place on insertion and erasure.
        Connection& c = connections_.back();
        c.fd = fd;
        c.thread = std::thread([this, fd, &c] {
            serve(fd);
            // Closing and setting done form one step under the lock; otherwise stop() could shut
            // down a descriptor number already given to something else.
            std::lock_guard<std::mutex> doneLock(mutex_);
            ::close(fd);
            c.done = true;
        });
    }
}

// Call with mutex_ held. Queued answers are used up first, one per request, then the standing one
// repeats: with A and B queued and S standing, four requests get A, B, S, S.
bool FakeUpdateServer::nextAnswer(const std::string& path, Answer& answer) {
    auto q = queued_.find(path);
    if (q != queued_.end() && !q->second.empty()) {
        answer = q->second.front();
        q->second.pop_front();
        return true;
    }
    auto s = standing_.find(path);
    if (s == standing_.end()) return false;
    answer = s->second;
    return true;
}

void FakeUpdateServer::serve(int fd) {
    SSL* ssl = SSL_new(ctx_);
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) != 1) {  // e.g. the client refused our certificate
        SSL_free(ssl);
        return;
    }

    std::string data;
    size_t headEnd = std::string::npos;
    char buf[16384];
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos && data.size() < kMaxHeaderBytes) {
        const int n = SSL_read(ssl, buf, sizeof buf);
        if (n <= 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    Request request;
    if (headEnd == std::string::npos || !parseHead(data.substr(0, headEnd), request)) {
        SSL_free(ssl);
        return;
    }
    request.body = data.substr(headEnd + 4);
    const std::string lengthText = request.header("content-length");
    const size_t length = lengthText.empty() ? 0 : std::stoul(lengthText);
    if (request.body.size() < length && lower(request.header("expect")) == "100-continue") {
        const std::string cont = "HTTP/1.1 100 Continue\r\n\r\n";
        writeAll(ssl, cont.data(), cont.size());
    }
    while (request.body.size() < length) {
        const int n = SSL_read(ssl, buf, sizeof buf);
        if (n <= 0) break;
        request.body.append(buf, static_cast<size_t>(n));
    }
    request.received = std::chrono::steady_clock::now();

    Answer answer;
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
        found = nextAnswer(request.path, answer);
    }
    changed_.notify_all();
    if (!found) answer = Answer::json("{\"ErrorCode\":404,\"Message\":\"not found\"}", 404);

    if (waitStopped(answer.delay) || answer.hangUp) {
        SSL_free(ssl);  // no close_notify: the client sees the connection end mid-exchange
        return;
    }

    const std::string& whole = answer.content ? *answer.content : answer.body;
    const long long size = static_cast<long long>(whole.size());
    int status = answer.status;
    long long from = 0;
    std::string extra;
    if (request.rangeFrom >= 0 && answer.ranges && status == 200) {
        if (request.rangeFrom >= size) {
            status = 416;
            from = size;
            extra = "Content-Range: bytes */" + std::to_string(size) + "\r\n";
        } else {
            status = 206;
            from = request.rangeFrom;
            extra = "Content-Range: bytes " + std::to_string(from) + "-" + std::to_string(size - 1) + "/" +
                    std::to_string(size) + "\r\n";
        }
    }
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) + "\r\n";
    if (answer.endless)
        head += "Transfer-Encoding: chunked\r\n";
    else if (answer.sendLength)
        head += "Content-Length: " +
                std::to_string(answer.announcedLength >= 0 ? answer.announcedLength : size - from) + "\r\n";
    if (answer.ranges) head += "Accept-Ranges: bytes\r\n";
    head += extra;
    for (const std::string& h : answer.headers) head += h + "\r\n";
    head += "Connection: close\r\n\r\n";

    if (answer.endless) {
        const std::string chunk = whole.empty() ? std::string(64 * 1024, ' ') : whole;
        char chunkHead[32];
        std::snprintf(chunkHead, sizeof chunkHead, "%zx\r\n", chunk.size());
        const std::string framed = chunkHead + chunk + "\r\n";
        if (writeAll(ssl, head.data(), head.size()))
            while (writeAll(ssl, framed.data(), framed.size())) {
            }
        SSL_free(ssl);
        return;
    }
    long long end = size;
    const bool stall = answer.stallAt >= from && answer.stallAt < size;
    if (stall) end = answer.stallAt;
    if (writeAll(ssl, head.data(), head.size()) && request.method != "HEAD" &&
        writeAll(ssl, whole.data() + from, static_cast<size_t>(end - from))) {
        if (stall) {
            // Hold the connection, sending nothing, until the client gives up or the server stops.
            pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
            while (::poll(fds, 2, -1) < 0 && errno == EINTR) {
            }
        } else {
            SSL_shutdown(ssl);
        }
    }
    SSL_free(ssl);
}

}  // namespace updatesim
