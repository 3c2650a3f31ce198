#pragma once
// The LAN discovery responder: a slicer sends any datagram to the group 225.0.0.9 on the discovery
// port, and the printer answers the sender directly with a 140-byte MulticastReply: its name, the
// port of its slicer job server, its vendor and product ids and whether a slicer client is
// connected. One thread of its own answers; the slicer job server creates, starts and updates it.
#include <pthread.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "rvsdk/src/Mutex.h"
#include "rvsdk/src/WakeUp.h"

namespace rvsdk {

// The reply datagram, integers in network byte order.
struct MulticastReply {
    static constexpr size_t kNameSize = 128;
    static constexpr size_t kSize = 140;

    std::array<char, kNameSize> name{};  // NUL-filled; a name of 128 bytes or more fills it whole
    uint32_t address = 0;                // the answering socket's own IPv4 address, network order
    uint16_t serverPort = 0;
    uint16_t vid = 0;
    uint16_t pid = 0;
    uint16_t status = 0;

    void setName(const std::string& text);
    std::array<unsigned char, kSize> bytes() const;
};

class Multicast {
public:
    static constexpr char kGroup[] = "225.0.0.9";

    // What the reply reports: the system sets Idle and Connected; 1 and 3 are sent as they are.
    enum ConnectStatus : int { Idle = 0, Connecting = 1, Connected = 2, Busy = 3 };

    // Stores the values; opens nothing. A multicastPort of 0 lets the system pick the port, which
    // boundPort() tells once started.
    Multicast(std::string const& printerName, uint16_t vid, uint16_t pid, uint16_t serverPort,
              uint16_t multicastPort);
    ~Multicast();
    Multicast(const Multicast&) = delete;
    Multicast& operator=(const Multicast&) = delete;

    // Joins the group on each named interface (the second may be empty) and starts the thread:
    // 0, or -1 when a socket could not be made or it already runs.
    int start(std::string const& ifname1, std::string const& ifname2);
    // Ends the thread (it is woken, not cancelled), then closes the sockets.
    void stop();

    void setStatus(ConnectStatus status);
    ConnectStatus status() const;
    // The number the reply carries: 1, 2 or 3 as they are, anything else 0.
    uint16_t statusCode() const;
    void setPrinterName(std::string const& name);
    std::string printerName() const;

    // The discovery port of the first group socket; 0 before a start.
    uint16_t boundPort() const;

    // One group socket on ifname, or -1.
    int mcastSock(std::string const& ifname);
    // Adds (join) or drops (leave) the group membership on the interface's IPv4 address, or on any
    // interface when ifname is empty: 0 or -1.
    int join(int sock, std::string const& group, std::string const& ifname);
    int leave(int sock, std::string const& group, std::string const& ifname);
    int setTTL(int sock, int ttl);
    int getTTL(int sock, int& ttl);
    int setLoop(int sock, bool loop);
    int getLoop(int sock, bool& loop);
    // Whether the interface has the multicast flag.
    static bool multicastSupported(std::string const& ifname);

    uint16_t vid;
    uint16_t pid;

private:
    friend void* multicastThreadFund(void* responder);
    int membership(int option, int sock, std::string const& group, std::string const& ifname);
    // The thread's loop: answers until the wake-up rings.
    void serve();

    std::string m_printerName;
    std::string ifname1;
    std::string ifname2;
    uint16_t serverPort;
    uint16_t multicastPort;
    mutable Mutex m_mutex;  // m_printerName and m_status
    pthread_t thread = 0;
    std::atomic<bool> m_running{false};  // the thread was started and not yet joined
    int sock1 = 0;
    int sock2 = 0;
    ConnectStatus m_status = Idle;
    WakeUp* m_wakeUp = nullptr;  // one per start, so a restarted responder is not woken at once
};

// 0 and the socket's own IPv4 address in network order, or -1.
int getSocketAddr(int sock, unsigned int& addr);
// Receives one datagram on sock and answers its sender with reply: 0, or a negative result.
int processSocket(int sock, MulticastReply const& reply);
// The responder thread's body; the argument is the Multicast.
void* multicastThreadFund(void* responder);

}  // namespace rvsdk
