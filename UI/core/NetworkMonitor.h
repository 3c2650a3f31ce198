#pragma once
// The network side of the main window that runs off the GUI thread: the connectivity thread, which
// pings public DNS resolvers whenever the station has a new address, and the one-shot
// first-connection thread, which starts the slicer server and the update check the first time the
// internet is reachable. Both threads stop cooperatively; the destructor joins them.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class NetworkMonitor {
public:
    struct Resolver {
        const char* address;
        const char* tag;  // for the log only
    };
    // Tried in this order.
    static const Resolver kResolvers[4];

    struct Hooks {
        // The station has an address whose internet access is not tested yet.
        std::function<bool()> checkWanted;
        // One ping test of an address: true when it answered.
        std::function<bool(const std::string& address)> ping;
        // The internet was reached through this resolver.
        std::function<void(const Resolver& resolver)> reachable;
    };
    struct Waits {
        std::chrono::milliseconds betweenResolvers{1000};
        std::chrono::milliseconds cycle{5000};
    };

    NetworkMonitor(Hooks hooks, Waits waits);
    ~NetworkMonitor();
    NetworkMonitor(const NetworkMonitor&) = delete;
    NetworkMonitor& operator=(const NetworkMonitor&) = delete;

    // Starts the connectivity thread; nothing when it runs already.
    void start();
    // Runs work once on the first-connection thread; false when the thread could not be started.
    bool runFirstConnection(std::function<void()> work);

private:
    void run();
    // Waits, ending early when the monitor stops; true when it stops.
    bool stopWithin(std::chrono::milliseconds wait);

    Hooks hooks;
    Waits waits;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread connectivity;
    std::thread firstConnection;
};

// The packet loss in percent that ping reports ("(\d+)(% packet loss)"); nothing when none.
std::optional<int> pingPacketLoss(const std::string& output);
