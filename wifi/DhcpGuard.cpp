/*
 * Compares generation numbers under one mutex to decide whether an expiring guard still counts and
 * whether its client was waiting.
 */
#include "wifi/DhcpGuard.h"

namespace WIFINAMESPACE {

unsigned DhcpGuard::linkUp() {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_ = ++latest_;
    return latest_;
}

bool DhcpGuard::clientReturned(unsigned generation) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (waiting_ == generation) waiting_ = 0;
    return failed_ == generation;
}

void DhcpGuard::armed() {
    std::lock_guard<std::mutex> lock(mutex_);
    armed_ = latest_;
}

DhcpGuard::Expiry DhcpGuard::expire(const std::function<void()>& endClient) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (armed_ == 0 || armed_ != latest_) return Expiry::Stale;
    const bool waiting = waiting_ == armed_;
    if (waiting) failed_ = armed_;
    armed_ = 0;
    // Called with the mutex held, so linkUp() blocks until it returns; endClient must not call
    // back into this object.
    endClient();
    return waiting ? Expiry::FailAndEndClient : Expiry::EndClient;
}

}  // namespace WIFINAMESPACE
