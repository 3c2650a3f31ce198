/*
 * Answers discovery datagrams on up to two multicast sockets from a single thread. start() opens a
 * socket for each distinct interface name, makes a fresh wake-up and launches the thread, whose
 * loop in serve() hands a readable socket to processSocket(). stop() reverses this in a fixed
 * order: ring, join, then close the sockets and delete the wake-up, because the thread uses them
 * until it ends. The printer name and status may change while the thread runs and are guarded by
 * m_mutex; the sockets are not locked. A socket value of 0 means there is none.
 */
#include "rvsdk/src/Multicast.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "rvsdk/src/Diagnostics.h"
#include "rvsdk/src/MutexLocker.h"
#include "rvsdk/src/NetInterface.h"

namespace rvsdk {
namespace {

constexpr int kTtl = 2;
constexpr size_t kDatagramMax = 1024;

// The high byte goes first whatever the host's byte order: 0x1234 is written as 0x12, 0x34.
void putBig16(unsigned char* out, uint16_t value) {
    out[0] = static_cast<unsigned char>(value >> 8);
    out[1] = static_cast<unsigned char>(value);
}

void closeSocket(int& sock) {
    // 0 marks a socket that was never opened or is already closed, so calling this again, as the
    // destructor does after a stop(), does nothing.
    if (sock <= 0) return;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    sock = 0;
}

// The interface's IPv4 address, network order; false (reported) when it has none.
bool interfaceAddress(const std::string& ifname, in_addr& address) {
    ifreq answer{};
    switch (queryInterface(ifname, SIOCGIFADDR, answer)) {
        case InterfaceQuery::NoSocket:
            RVSDK_PRINT("socket error, %s\n", std::strerror(errno));
            return false;
        case InterfaceQuery::Failed:
            RVSDK_PRINT("SIOCGIFADDR error, %s\n", std::strerror(errno));
            return false;
        case InterfaceQuery::Done:
            break;
    }
    // SIOCGIFADDR fills ifr_addr with an IPv4 socket address, hence the cast; sin_addr is already
    // in network order.
    address = reinterpret_cast<sockaddr_in*>(&answer.ifr_addr)->sin_addr;
    return true;
}

// IP_MULTICAST_TTL and IP_MULTICAST_LOOP take one byte.
int setByteOption(int sock, int option, unsigned char value) {
    return ::setsockopt(sock, IPPROTO_IP, option, &value, sizeof value) < 0 ? -1 : 0;
}

int getByteOption(int sock, int option, unsigned char& value) {
    socklen_t length = sizeof value;
    return ::getsockopt(sock, IPPROTO_IP, option, &value, &length) < 0 ? -1 : 0;
}

}  // namespace

void MulticastReply::setName(const std::string& text) {
    // Clearing first keeps the tail of a longer earlier name out of the reply, since serve()
    // reuses one MulticastReply. A 5-byte name leaves 123 NULs; a 200-byte name is cut to 128
    // bytes with no NUL at the end.
    name.fill('\0');
    std::memcpy(name.data(), text.data(), std::min(text.size(), kNameSize));
}

std::array<unsigned char, MulticastReply::kSize> MulticastReply::bytes() const {
    // Fields are placed at fixed offsets instead of copying the struct, so padding and host byte
    // order cannot change the layout: 128 bytes of name, 4 of address and four 2-byte numbers make
    // 140.
    std::array<unsigned char, kSize> out{};
    std::memcpy(out.data(), name.data(), kNameSize);
    std::memcpy(out.data() + 128, &address, 4);  // already in network order
    putBig16(out.data() + 132, serverPort);
    putBig16(out.data() + 134, vid);
    putBig16(out.data() + 136, pid);
    putBig16(out.data() + 138, status);
    return out;
}

Multicast::Multicast(std::string const& printerName, uint16_t vid, uint16_t pid, uint16_t serverPort,
                     uint16_t multicastPort)
    : vid(vid), pid(pid), m_printerName(printerName), serverPort(serverPort), multicastPort(multicastPort) {}

Multicast::~Multicast() {
    // Joins the thread before the members go away, as it works on this object through a plain
    // pointer.
    stop();
}

int Multicast::start(std::string const& name1, std::string const& name2) {
    if (name1.empty() && name2.empty()) {
        RVSDK_PRINT("ifname1 & ifname2 are empty\n");
        return -1;
    }
    // Open sockets alone also count as running, so another start() needs a stop() first, which
    // sets both back to 0.
    if (sock1 > 0 || sock2 > 0) {
        RVSDK_PRINT("already running\n");
        return -1;
    }
    if (m_running) {
        RVSDK_PRINT("alread running\n");
        return -1;
    }
    ifname1 = name1;
    // The same name given twice is served by one socket: "eth0", "eth0" leaves ifname2 empty and
    // sock2 at 0.
    ifname2 = name2 == name1 ? std::string() : name2;
    if (!ifname1.empty()) {
        sock1 = mcastSock(ifname1);
        if (sock1 < 0) {
            // mcastSock() reports failure as -1, but the member goes back to 0, the value that
            // means no socket.
            sock1 = 0;
            RVSDK_PRINT("create socket 1 error\n");
            return -1;
        }
    }
    if (!ifname2.empty()) {
        sock2 = mcastSock(ifname2);
        if (sock2 < 0) {
            sock2 = 0;
            RVSDK_PRINT("create socket 2 error\n");
            return -1;
        }
    }
    delete m_wakeUp;
    // Must exist before the thread does, because serve() polls its descriptor from the first pass.
    m_wakeUp = new WakeUp;
    const int result = ::pthread_create(&thread, nullptr, multicastThreadFund, this);
    if (result != 0) {
        // After a failed pthread_create the handle's content is undefined, so it is reset.
        thread = 0;
        RVSDK_PRINT("pthread_create error, %d\n", result);
        return -1;
    }
    m_running = true;
    return 0;
}

void Multicast::stop() {
    if (m_running) {
        // The thread waits in poll without a timeout; the ring is what makes it return, and
        // without it the join would block.
        m_wakeUp->ring();
        ::pthread_join(thread, nullptr);
        thread = 0;
        m_running = false;
    }
    // Closed only after the join. Earlier, the thread could poll or read a descriptor number that
    // has since been given to something else.
    closeSocket(sock1);
    closeSocket(sock2);
    delete m_wakeUp;
    m_wakeUp = nullptr;
}

void Multicast::setStatus(ConnectStatus status) {
    MutexLocker lock(&m_mutex);
    m_status = status;
}

Multicast::ConnectStatus Multicast::status() const {
    MutexLocker lock(&m_mutex);
    return m_status;
}

uint16_t Multicast::statusCode() const {
    // status() takes m_mutex itself and the mutex is not recursive, so call this without holding
    // the lock. A value outside 1 to 3, such as 7, is sent as 0.
    const int code = status();
    return (code >= 1 && code <= 3) ? static_cast<uint16_t>(code) : 0;
}

void Multicast::setPrinterName(std::string const& name) {
    MutexLocker lock(&m_mutex);
    m_printerName = name;
}

std::string Multicast::printerName() const {
    MutexLocker lock(&m_mutex);
    return m_printerName;
}

uint16_t Multicast::boundPort() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    // Asks the socket instead of returning multicastPort, which may be 0 when the system chose the
    // port. A failed query also gives 0.
    if (sock1 <= 0 || ::getsockname(sock1, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    return ntohs(address.sin_port);
}

int Multicast::mcastSock(std::string const& ifname) {
    const int sock = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sock < 0) {
        RVSDK_PRINT("socket error, %s\n", std::strerror(errno));
        return -1;
    }
    const int on = 1;
    // Lets a second socket bind the same group and port, as happens with two interfaces. A failure
    // here is only reported; bind() decides whether the socket can be used.
    if (::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) < 0)
        RVSDK_PRINT("setsockopt SO_REUSEADDR error, %s\n", std::strerror(errno));
    if (setTTL(sock, kTtl) < 0) RVSDK_PRINT("setsockopt IP_MULTICAST_TTL error, %s\n", std::strerror(errno));
    sockaddr_in address{};
    // Binding to the group address, not to any address, keeps unicast datagrams for the same port
    // away from this socket.
    address.sin_family = AF_INET;
    address.sin_port = htons(multicastPort);
    ::inet_pton(AF_INET, kGroup, &address.sin_addr);
    if (::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) {
        RVSDK_PRINT("bind error, %s\n", std::strerror(errno));
        ::close(sock);
        return -1;
    }
    // Binding does not subscribe to the group; the kernel delivers its traffic on this interface
    // once the membership is added.
    if (join(sock, kGroup, ifname) < 0) {
        RVSDK_PRINT("multi join error\n");
        ::close(sock);
        return -1;
    }
    return sock;
}

int Multicast::membership(int option, int sock, std::string const& group, std::string const& ifname) {
    ip_mreq request{};
    // inet_pton returns 1 only for a valid address; 0 means malformed text, so a test for negative
    // values would miss it.
    if (::inet_pton(AF_INET, group.c_str(), &request.imr_multiaddr) != 1) return -1;
    // INADDR_ANY leaves the choice of interface to the kernel; a given ifname replaces it with
    // that interface's own address, and one without an address fails the call.
    request.imr_interface.s_addr = htonl(INADDR_ANY);
    if (!ifname.empty() && !interfaceAddress(ifname, request.imr_interface)) return -1;
    if (::setsockopt(sock, IPPROTO_IP, option, &request, sizeof request) < 0) {
        RVSDK_PRINT("setsockopt IPPROTO_IP, %s error, %s\n",
                    option == IP_ADD_MEMBERSHIP ? "IP_ADD_MEMBERSHIP" : "IP_DROP_MEMBERSHIP",
                    std::strerror(errno));
        return -1;
    }
    return 0;
}

int Multicast::join(int sock, std::string const& group, std::string const& ifname) {
    return membership(IP_ADD_MEMBERSHIP, sock, group, ifname);
}

int Multicast::leave(int sock, std::string const& group, std::string const& ifname) {
    return membership(IP_DROP_MEMBERSHIP, sock, group, ifname);
}

int Multicast::setTTL(int sock, int ttl) {
    // The option is written as one byte, so ttl has to lie within 0 to 255 to arrive unchanged.
    return setByteOption(sock, IP_MULTICAST_TTL, static_cast<unsigned char>(ttl));
}

int Multicast::getTTL(int sock, int& ttl) {
    unsigned char value = 0;
    // On failure ttl keeps the value the caller gave it.
    if (getByteOption(sock, IP_MULTICAST_TTL, value) < 0) return -1;
    ttl = value;
    return 0;
}

int Multicast::setLoop(int sock, bool loop) {
    return setByteOption(sock, IP_MULTICAST_LOOP, loop ? 1 : 0);
}

int Multicast::getLoop(int sock, bool& loop) {
    unsigned char value = 0;
    if (getByteOption(sock, IP_MULTICAST_LOOP, value) < 0) return -1;
    loop = value != 0;
    return 0;
}

bool Multicast::multicastSupported(std::string const& ifname) {
    ifreq answer{};
    // A failed query, for instance for an unknown interface, counts as not supported.
    return queryInterface(ifname, SIOCGIFFLAGS, answer) == InterfaceQuery::Done &&
           (answer.ifr_flags & IFF_MULTICAST);
}

// Reads m_wakeUp, sock1 and sock2 without a lock: start() sets them before the thread exists and
// stop() changes them only after the join. Keep that order when changing either.
void Multicast::serve() {
    MulticastReply reply;
    // Copied once per thread, so a later change to the public vid or pid shows only after a stop()
    // and start().
    reply.serverPort = serverPort;
    reply.vid = vid;
    reply.pid = pid;
    for (;;) {
        pollfd p[3] = {{m_wakeUp->fd(), POLLIN, 0}, {sock1, POLLIN, 0}, {sock2, POLLIN, 0}};
        // A socket of 0 is none: poll skips negative descriptors.
        if (sock1 <= 0) p[1].fd = -1;
        if (sock2 <= 0) p[2].fd = -1;
        if (::poll(p, 3, -1) < 0) {
            // A signal is no error here; the loop builds the poll set again and waits on.
            if (errno != EINTR) RVSDK_PRINT("select error, %s\n", std::strerror(errno));
            continue;
        }
        // Checked before the sockets, so a stop is not delayed by datagrams still queued.
        if (p[0].revents) return;
        {
            // Held only while the name is copied. It must be released before statusCode(), which
            // locks the same mutex, and network calls then never hold up setPrinterName() or
            // setStatus().
            MutexLocker lock(&m_mutex);
            reply.setName(m_printerName);
        }
        reply.status = statusCode();
        // Any event counts, not just POLLIN: a pending socket error is then fetched by recvfrom
        // instead of waking poll again and again.
        if (p[1].revents && processSocket(sock1, reply) < 0) RVSDK_PRINT("recv data from socket 1 error\n");
        if (p[2].revents && processSocket(sock2, reply) < 0) RVSDK_PRINT("recv data from sock 2 error\n");
    }
}

int getSocketAddr(int sock, unsigned int& addr) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) < 0) {
        RVSDK_PRINT("getsockname error, %s\n", std::strerror(errno));
        return -1;
    }
    addr = address.sin_addr.s_addr;
    return 0;
}

int processSocket(int sock, MulticastReply const& reply) {
    // The address differs from socket to socket, so it goes into a copy and the caller's reply
    // stays as it was.
    MulticastReply answer = reply;
    unsigned int own = 0;
    if (getSocketAddr(sock, own) < 0) return -1;
    answer.address = own;
    char datagram[kDatagramMax];
    sockaddr_in sender{};
    socklen_t length = sizeof sender;
    // MSG_DONTWAIT keeps the thread from blocking if the datagram poll announced is gone by now.
    // The content is not examined, so one longer than 1024 bytes may be cut and is still answered.
    const ssize_t received = ::recvfrom(sock, datagram, sizeof datagram, MSG_DONTWAIT,
                                        reinterpret_cast<sockaddr*>(&sender), &length);
    if (received < 0) {
        // Saved first, since printing may change errno.
        const int error = errno;
        RVSDK_PRINT("recvfrom error, %s\n", std::strerror(error));
        return -error;
    }
    char dotted[INET_ADDRSTRLEN] = "";
    ::inet_ntop(AF_INET, &sender.sin_addr, dotted, sizeof dotted);
    RVSDK_PRINT("receive from %s:%d\n", dotted, ntohs(sender.sin_port));
    const auto bytes = answer.bytes();
    // Goes to the address and port the datagram came from, not to the group, so other members do
    // not see the reply.
    if (::sendto(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&sender),
                 length) < 0) {
        const int error = errno;
        RVSDK_PRINT("sendto error, %s\n", std::strerror(error));
        return -error;
    }
    return 0;
}

void* multicastThreadFund(void* responder) {
    if (!responder) {
        RVSDK_PRINT("multicast thread param invalid\n");
        return nullptr;
    }
    static_cast<Multicast*>(responder)->serve();
    return nullptr;
}

}  // namespace rvsdk
