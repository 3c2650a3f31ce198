/*
 * Opens a loopback TCP listener and polls it for connections, and searches this process's memory
 * map for library names.
 */
#include "tests/support/Probes.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

namespace testsupport {

PlainListener::PlainListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // The port stays 0, so the system picks a free one, which getsockname then reports.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 8);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
    port_ = ntohs(a.sin_port);
}

PlainListener::~PlainListener() {
    ::close(fd_);
}

std::string PlainListener::url(const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + "/x";
}

bool PlainListener::connected() const {
    // The non-blocking listener makes this return at once. Each success uses up a connection:
    // after one client, the first call gives true, the second false.
    const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) return false;
    ::close(c);
    return true;
}

bool libraryMapped(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos) return true;
    return false;
}

bool curlLoaded() {
    // The slash ties the match to the start of the file name, so "/libcurl.so.4" counts and
    // "/libcurl-gnutls.so.4" does not.
    return libraryMapped("/libcurl.so");
}

}  // namespace testsupport
