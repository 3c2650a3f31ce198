#pragma once
// The bookkeeping of the DHCP guard. Each link-up starts a DHCP client and (re)starts the guard;
// the guard's start reaches the GUI thread queued, so a guard can expire for a link-up that has
// been followed by another. Generations tell them apart: only the guard of the latest link-up
// ends the client, and it fails the attempt only while that link-up's client is still waiting.
#include <functional>
#include <mutex>

namespace WIFINAMESPACE {

class DhcpGuard {
public:
    enum class Expiry {
        Stale,            // armed for an earlier link-up: nothing is done
        EndClient,        // the client had its address already: it is only ended
        FailAndEndClient  // the client is still waiting: the attempt fails
    };

    // Monitor thread, at a link-up, before its client starts: the link-up's generation.
    unsigned linkUp();
    // Monitor thread, once the client of that generation has returned; true when the guard
    // failed it.
    bool clientReturned(unsigned generation);
    // GUI thread, when the guard starts: it now stands for the latest link-up.
    void armed();
    // GUI thread, at the guard's expiry. endClient runs for the latest link-up only, before any
    // later client can start.
    Expiry expire(const std::function<void()>& endClient);

private:
    std::mutex mutex_;
    unsigned latest_ = 0;   // the generation of the latest link-up
    unsigned armed_ = 0;    // the generation the guard was started for
    unsigned waiting_ = 0;  // the generation whose client is running, 0 when none
    unsigned failed_ = 0;   // the generation the guard failed, 0 when none
};

}  // namespace WIFINAMESPACE
