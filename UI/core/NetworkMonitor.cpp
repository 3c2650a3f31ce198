/*
 * Runs the connectivity loop and the one-shot work on two threads, and reads the loss figure out
 * of ping's text. The loop asks checkWanted, pings the resolvers in turn and hands the first that
 * answers to reachable. The stopping flag, kept under the mutex, and the condition variable end
 * its pauses early. A hook or work that is already running is not interrupted, so the destructor
 * waits for it to return.
 */
#include "UI/core/NetworkMonitor.h"

#include <QString>
#include <QtDebug>
#include <cctype>
#include <system_error>

#include "tools/LogSite.h"

// Four public resolvers run by different operators, so one operator's outage is not taken for the
// printer's.
const NetworkMonitor::Resolver NetworkMonitor::kResolvers[4] = {
    {"8.8.8.8", "google"},
    {"1.1.1.1", "cloudflare"},
    {"9.9.9.9", "quad9"},
    {"208.67.222.222", "opendns"},
};

NetworkMonitor::NetworkMonitor(Hooks hooks, Waits waits) : hooks(std::move(hooks)), waits(waits) {}

NetworkMonitor::~NetworkMonitor() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the mutex so that a thread between testing the flag and going to sleep cannot
        // miss the wake-up.
        stopping = true;
    }
    wake.notify_all();
    if (connectivity.joinable()) connectivity.join();
    if (firstConnection.joinable()) firstConnection.join();
}

void NetworkMonitor::start() {
    if (connectivity.joinable()) return;
    try {
        connectivity = std::thread(&NetworkMonitor::run, this);
    } catch (const std::system_error& e) {
        LOG_CRITICAL() << "create pthread error" << e.what();
    }
}

bool NetworkMonitor::runFirstConnection(std::function<void()> work) {
    // A finished thread stays joinable until it is joined, so a second call is refused even after
    // the work has ended.
    if (firstConnection.joinable()) return false;
    try {
        firstConnection = std::thread(std::move(work));
    } catch (const std::system_error& e) {
        LOG_CRITICAL() << "create pthread error" << e.what();
        return false;
    }
    return true;
}

bool NetworkMonitor::stopWithin(std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> lock(mutex);
    return wake.wait_for(lock, wait, [this] { return stopping; });
}

void NetworkMonitor::run() {
    const int count = static_cast<int>(std::size(kResolvers));
    while (!stopWithin(std::chrono::milliseconds(0))) {
        // Asks again without a pause after a resolver answered, so reachable has to settle the
        // request; an address that came meanwhile is tested at once.
        while (hooks.checkWanted()) {
            const Resolver* answered = nullptr;
            for (int i = 0; i < count && !answered; ++i) {
                if (hooks.ping(kResolvers[i].address))
                    answered = &kResolvers[i];
                else if (i + 1 < count && stopWithin(waits.betweenResolvers))
                    return;
            }
            // None answered: the request stays and is tried again after the pause.
            if (!answered) break;
            hooks.reachable(*answered);
        }
        if (stopWithin(waits.cycle)) return;
    }
}

std::optional<int> pingPacketLoss(const std::string& output) {
    // The number right before "% packet loss", as the pattern "(\d+)(% packet loss)" finds it.
    const std::string marker = "% packet loss";
    for (size_t at = output.find(marker); at != std::string::npos; at = output.find(marker, at + 1)) {
        // In "25% packet loss" at stands on the percent sign and begin moves back two places to
        // the 2, which gives 25.
        size_t begin = at;
        while (begin > 0 && std::isdigit(static_cast<unsigned char>(output[begin - 1]))) --begin;
        if (begin == at) continue;
        if (at - begin > 9) return std::nullopt;  // more digits than an int holds: no loss figure
        return std::stoi(output.substr(begin, at - begin));
    }
    return std::nullopt;
}
