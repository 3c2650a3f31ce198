#pragma once
// A fake update server: HTTPS on 127.0.0.1 with a port the system picks, scripted answers per
// path, stalls, Range support on or off, and a record of every request. One thread accepts, one
// thread serves each connection; every answer closes its connection.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "updatesim/TestPki.h"

typedef struct ssl_ctx_st SSL_CTX;

namespace updatesim {

struct Request {
    std::string method;                          // "GET", "POST", "PUT"
    std::string target;                          // path and query as sent, e.g. "/update"
    std::string path;                            // target without its query
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    long long rangeFrom = -1;  // N of "Range: bytes=N-", -1 without one
    std::chrono::steady_clock::time_point received;

    std::string header(const std::string& lowerName) const {
        auto it = headers.find(lowerName);
        return it == headers.end() ? std::string() : it->second;
    }
};

struct Answer {
    int status = 200;
    std::string body;
    // A large body shared between answers (a package archive); used in place of body when set.
    std::shared_ptr<const std::string> content;
    std::vector<std::string> headers;    // extra header lines, "Name: value"
    std::chrono::milliseconds delay{0};  // wait before answering
    bool hangUp = false;                 // after the delay, close without answering
    bool ranges = true;                  // answer "Range: bytes=N-" with 206 and the rest
    bool sendLength = true;              // false: no Content-Length, the end of the body is the close
    long long stallAt = -1;              // stop sending at this byte of the body and hold the connection open
    long long announcedLength = -1;      // the Content-Length to claim in place of the body's own
    bool endless = false;  // chunked, the body (or blanks) sent over and over until the client goes

    static Answer json(const std::string& text, int status = 200);
    static Answer redirect(const std::string& location, int status = 302);
};

class FakeUpdateServer {
public:
    // Listens on 127.0.0.1 with a free port and serves with the given certificate.
    explicit FakeUpdateServer(const TlsIdentity& identity);
    ~FakeUpdateServer();
    FakeUpdateServer(const FakeUpdateServer&) = delete;
    FakeUpdateServer& operator=(const FakeUpdateServer&) = delete;

    int port() const { return port_; }
    // "https://127.0.0.1:PORT" (host names the certificate too: "localhost" by default).
    std::string baseUrl(const std::string& host = "127.0.0.1") const;
    std::string url(const std::string& path) const { return baseUrl() + path; }

    // The answer to every request for path (paths match without the query).
    void setAnswer(const std::string& path, const Answer& answer);
    // One-time answers for path, used in order before the standing one.
    void queueAnswer(const std::string& path, const Answer& answer);

    std::vector<Request> requests() const;
    std::vector<Request> requests(const std::string& path) const;
    // Waits until at least count requests for path were received.
    bool waitForRequests(const std::string& path, size_t count, std::chrono::milliseconds timeout) const;

    // Ends every connection, stalled ones included; the destructor does it too.
    void stop();

private:
    struct Connection;
    void acceptLoop();
    void serve(int fd);
    bool nextAnswer(const std::string& path, Answer& answer);
    bool waitStopped(std::chrono::milliseconds delay);

    SSL_CTX* ctx_ = nullptr;
    int listenFd_ = -1;
    int wakeFd_ = -1;
    int port_ = 0;
    std::thread acceptThread_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    std::map<std::string, Answer> standing_;
    std::map<std::string, std::deque<Answer>> queued_;
    std::vector<Request> requests_;
    std::list<Connection> connections_;
};

}  // namespace updatesim
