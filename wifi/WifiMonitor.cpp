// The monitor thread of the Wi-Fi controller: the link events, the DHCP client at each link-up
// and the time limit of a connection attempt.
#include <poll.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <cerrno>
#include <chrono>

#include "tools/LogSite.h"
#include "tools/Paths.h"
#include "tools/ProcessRunner.h"
#include "wifi/LinkEvents.h"
#include "wifi/Wifi.h"

namespace WIFINAMESPACE {

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kChunk = 256;

}  // namespace

void* Wifi_Monite(void* wifi) {
    static_cast<Wifi*>(wifi)->monitorLoop();
    return nullptr;
}

void Wifi::monitorLoop() {
    LOG_DEBUG();
    const std::vector<std::string> reader = {"wpa_cli", "-a", paths::wifiReconnectScript(), "-i", "wlan0"};
    tools::ProcessStream events;
    LinkEventReader eventText;
    std::chrono::milliseconds reopenWait = timings.reopenFirstWait;
    Clock::time_point reopenAt = Clock::now();
    Clock::time_point openedAt = reopenAt;

    // The stream is reopened when it ends (the reader exited or could not start), after a wait
    // that doubles up to a limit, so that a missing wpa_supplicant never makes the loop spin. A
    // stream that stayed open longer than the longest wait was sound: the waits start over.
    const auto streamEnded = [&] {
        events.stop();
        if (Clock::now() - openedAt >= timings.reopenLongestWait) reopenWait = timings.reopenFirstWait;
        reopenAt = Clock::now() + reopenWait;
        reopenWait = std::min(reopenWait * 2, timings.reopenLongestWait);
    };

    while (!stopMonitor) {
        if (!events.running() && Clock::now() >= reopenAt) {
            openedAt = Clock::now();
            if (!events.start(reader)) {
                LOG_DEBUG() << "wpa_cli -a /bin/wifi_reconnect -i wlan0  exec error";
                streamEnded();
            }
        }
        pollfd fds[2] = {{monitorWake, POLLIN, 0}, {events.fd(), POLLIN, 0}};
        const int ready =
            ::poll(fds, events.running() ? 2 : 1, static_cast<int>(timings.quietInterval.count()));
        if (stopMonitor) break;
        if (ready == 0) {
            quietInterval();
            continue;
        }
        if (ready < 0) {
            if (errno == EINTR) continue;
            LOG_CRITICAL() << "poll error.";
            streamEnded();
            continue;
        }
        if (!fds[1].revents) continue;
        char chunk[kChunk];
        const ssize_t got = events.read(chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0) LOG_DEBUG() << "popen read failed";
            LOG_DEBUG() << "event stream ended; reopening in" << reopenWait.count() << "ms";
            streamEnded();
            continue;
        }
        const std::string text(chunk, static_cast<size_t>(got));
        LOG_DEBUG() << "buf=" << QString::fromStdString(text);
        for (const LinkEvent event : eventText.feed(text)) {
            if (stopMonitor) break;
            if (event == LinkEvent::Established)
                linkUp();
            else
                send_evt_wifidisconnect(getDisConnect());
        }
    }
    events.stop();
}

void Wifi::quietInterval() {
    // Most quiet ticks find no attempt open: they need not wait for a tool run that holds the lock.
    if (connectCountdown < 0) return;
    std::optional<QString> timedOut;
    {
        std::lock_guard<std::recursive_mutex> guard(lock);
        if (connectCountdown < 0) return;
        if (--connectCountdown >= 0) return;
        timedOut = endAttempt(attempt);
    }
    if (!timedOut) return;
    LOG_DEBUG() << " connect time out";
    send_evt_wificonnect_failed(*timedOut);
    removeSsid(*timedOut);
    wifiAutoConnect();
}

void Wifi::linkUp() {
    const unsigned generation = dhcpGuard.linkUp();
    send_evt_delay_start();
    const QString name = getCurConnect();
    send_evt_wificonnecting(name);
    // The link ends the count of the attempt open now, whether or not it asked for this network;
    // an attempt opened while the DHCP client runs is its own.
    unsigned linked;
    {
        std::lock_guard<std::recursive_mutex> guard(lock);
        connectCountdown = -1;
        linked = attempt;
    }

    tools::ProcessOptions options;
    options.captureOutput = true;
    options.cancelFd = monitorWake;  // a station stop ends our client, by its own id
    const tools::ProcessResult dhcp = tools::runProcess({"udhcpc", "-i", "wlan0"}, options);
    ::sync();
    const bool failedByGuard = dhcpGuard.clientReturned(generation);
    if (stopMonitor) return;
    if (dhcp.ok() && !failedByGuard) {
        send_evt_wificonnect_success(getCurConnect());
    } else {
        LOG_DEBUG() << " connect password is error";
        send_evt_wificonnect_failed(name);
        removeSsid(name);
        wifiAutoConnect();
    }
    endAttempt(linked);
}

}  // namespace WIFINAMESPACE
