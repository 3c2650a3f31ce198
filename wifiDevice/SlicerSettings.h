#pragma once
// The ports, interface and waits of the slicer job server. The defaults are the protocol's; tests
// let the system pick free ports (0) and shorten the waits.
#include <pthread.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

struct SlicerSettings {
    uint16_t jobPort = 8899;
    uint16_t discoveryPort = 19000;
    // The interface discovery listens on; empty: environment::wifiInterface().
    std::string discoveryInterface;

    // A client that sends nothing for this long loses its connection (the only keep-alive).
    std::chrono::milliseconds keepAlive{20000};
    // How long one answer may wait for the socket to take it.
    std::chrono::milliseconds writeWait{10000};
    // How long an upload waits for the next bytes of a frame.
    std::chrono::milliseconds frameWait{30000};
    // How long a frame that began with fewer than 10 bytes waits for the rest before it counts as
    // the client's abort.
    std::chrono::milliseconds abortGrace{250};
    // The pause after a failed accept before the next one.
    std::chrono::milliseconds acceptBackoff{100};
    // A job port that cannot be opened (another program holds it) is tried again after the first
    // wait, then after twice as long each time, up to the longest.
    std::chrono::milliseconds bindRetryFirst{1000};
    std::chrono::milliseconds bindRetryLongest{30000};

    // The upload time-stamp counter; empty: PathManager's conf folder + "sysDateForFile.conf".
    std::string counterFile;

    // How the server starts its threads; empty: pthread_create. Returns 0 or an error number.
    std::function<int(pthread_t*, void* (*)(void*), void*)> startThread;
};
