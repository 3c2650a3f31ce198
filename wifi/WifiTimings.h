#pragma once
// The waits of the Wi-Fi controller. The board uses the defaults; tests shorten them.
#include <chrono>

namespace WIFINAMESPACE {

struct WifiTimings {
    // One quiet interval of the event stream; a connection attempt counts these.
    std::chrono::milliseconds quietInterval{1000};
    // Quiet intervals a connection attempt may wait for its link (it fails after one more).
    int connectQuietIntervals = 30;
    // From a link-up until the DHCP client is ended.
    std::chrono::milliseconds dhcpGuard{30000};
    // Between scans while the tool answers "Scanning not possible".
    std::chrono::milliseconds scanRetryWait{1000};
    // Before the event stream is reopened after it ended; doubled up to the longest wait.
    std::chrono::milliseconds reopenFirstWait{1000};
    std::chrono::milliseconds reopenLongestWait{30000};
    // The longest a wireless tool (but the DHCP client and the event stream) may run.
    std::chrono::milliseconds toolTimeout{15000};
    std::chrono::milliseconds scanTimeout{20000};
};

}  // namespace WIFINAMESPACE
