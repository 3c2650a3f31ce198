/*
 * One blocking exchange over a fresh UDP socket: bind, aim multicast out of the bound interface,
 * send to the group, wait for a single datagram. The steps are nested, so a failed one falls
 * through to the close at the end, and the caller sees a failure and a timeout alike, as an empty
 * optional.
 */
#include "tests/support/UdpProbe.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

std::optional<std::vector<unsigned char>> askDiscovery(const std::string& fromAddress, unsigned short port,
                                                       const std::string& payload,
                                                       std::chrono::milliseconds timeout) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    // The port stays 0, so bind picks a free one, and the reply is expected there.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, fromAddress.c_str(), &local.sin_addr);
    // Out of the interface that holds fromAddress only: nothing leaves for another network.
    const in_addr interfaceAddress = local.sin_addr;
    // Zero stops the kernel from looping the datagram back to group members on the sending host.
    const unsigned char noLoop = 0;
    std::optional<std::vector<unsigned char>> reply;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
        ::setsockopt(fd, IPPROTO_IP, IP_MULTICAST_IF, &interfaceAddress, sizeof interfaceAddress) == 0 &&
        ::setsockopt(fd, IPPROTO_IP, IP_MULTICAST_LOOP, &noLoop, sizeof noLoop) == 0) {
        sockaddr_in group{};
        group.sin_family = AF_INET;
        group.sin_port = htons(port);
        ::inet_pton(AF_INET, "225.0.0.9", &group.sin_addr);
        if (::sendto(fd, payload.data(), payload.size(), 0, reinterpret_cast<sockaddr*>(&group),
                     sizeof group) >= 0) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(timeout.count())) > 0) {
                // A reply longer than 2048 bytes is cut to that size by recv.
                std::vector<unsigned char> bytes(2048);
                const ssize_t n = ::recv(fd, bytes.data(), bytes.size(), 0);
                // A length of 0 is a real reply: an empty datagram gives a present but empty
                // vector.
                if (n >= 0) {
                    bytes.resize(static_cast<size_t>(n));
                    reply = bytes;
                }
            }
        }
    }
    ::close(fd);
    return reply;
}

}  // namespace testsupport
