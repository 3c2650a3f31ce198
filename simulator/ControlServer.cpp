/*
 * Answers line requests over a Unix stream socket from within the caller's poll loop. addPollFds
 * lists the listener first and then the clients in list order, and service matches the entries
 * back by position, so both must see the same client list. A readable client goes through read,
 * which hands each complete line to the handler and queues the answer in out; flush sends what the
 * socket takes and leaves the rest for POLLOUT. A client marked closing is dropped once its out is
 * empty.
 */
#include "simulator/ControlServer.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "simulator/SystemError.h"

namespace sim {

namespace {
// Limits the unfinished line only: it is checked after the complete lines are taken out.
constexpr size_t kMaxLine = 4096;
}

ControlServer::ControlServer(const std::string& socketPath, Handler handler)
    : path_(socketPath), handler_(std::move(handler)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that exactly fills sun_path is refused too, as the zeroed address must keep one byte
    // for the terminator.
    if (path_.size() >= sizeof address.sun_path) throw std::runtime_error("socket path too long: " + path_);
    path_.copy(address.sun_path, path_.size());
    listener_ = UniqueFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!listener_.valid()) throwSystemError("socket");
    ::unlink(path_.c_str());
    // bind fails on a path that already exists, hence the unlink before it.
    if (::bind(listener_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throwSystemError("bind " + path_);
    if (::listen(listener_.get(), 16) != 0) throwSystemError("listen");
}

ControlServer::~ControlServer() {
    ::unlink(path_.c_str());
}

void ControlServer::addPollFds(std::vector<pollfd>& fds) const {
    fds.push_back({listener_.get(), POLLIN, 0});
    for (const Client& c : clients_) {
        // A closing client is no longer read and stays only until its answers are out.
        short events = c.closing ? 0 : POLLIN;
        if (!c.out.empty()) events |= POLLOUT;
        fds.push_back({c.fd.get(), events, 0});
    }
}

void ControlServer::service(const pollfd* fds, size_t count) {
    if (count == 0) return;
    auto it = clients_.begin();
    for (size_t i = 1; i < count && it != clients_.end(); ++i, ++it) {
        if (!it->closing && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) read(*it);
        if (fds[i].revents & (POLLOUT | POLLERR | POLLHUP)) flush(*it);
    }
    // Removal waits until the walk is over, so entries and clients stay paired.
    clients_.remove_if([](const Client& c) { return c.closing && c.out.empty(); });
    // Clients taken in here have no entry in fds and are first polled in the next round.
    if (fds[0].revents & POLLIN) accept();
}

void ControlServer::accept() {
    for (;;) {
        int fd = ::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;
        }
        clients_.push_back(Client{UniqueFd(fd), {}, {}, false});
    }
}

void ControlServer::read(Client& client) {
    char buffer[1024];
    bool ended = false;
    for (;;) {
        ssize_t n = ::recv(client.fd.get(), buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n < 0) {
            // Answers cannot be delivered any more; with out empty, service drops the client in
            // the same call.
            client.closing = true;
            client.out.clear();
            return;
        }
        if (n == 0) {
            ended = true;  // the client may still read the answers to what it sent
            break;
        }
        client.in.append(buffer, static_cast<size_t>(n));
    }
    for (size_t end; (end = client.in.find('\n')) != std::string::npos;) {
        std::string line = client.in.substr(0, end);
        client.in.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        client.out += handler_(line) + "\n";
    }
    // What is left in the buffer has no line end. Answers already queued still go out before the
    // client is dropped.
    if (client.in.size() > kMaxLine) {
        client.in.clear();
        ended = true;
    }
    client.closing = client.closing || ended;
    flush(client);
}

void ControlServer::flush(Client& client) {
    while (!client.out.empty()) {
        ssize_t n = ::send(client.fd.get(), client.out.data(), client.out.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (n <= 0) {
            client.closing = true;
            client.out.clear();
            return;
        }
        client.out.erase(0, static_cast<size_t>(n));
    }
}

}  // namespace sim
