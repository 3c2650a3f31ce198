#pragma once
// A wake-up descriptor for threads that wait on sockets: the owner rings it to make every wait end
// at once, so a thread stops between two steps and can be joined. Once rung it stays rung.
#include <atomic>
#include <chrono>

namespace rvsdk {

class WakeUp {
public:
    WakeUp();
    ~WakeUp();
    WakeUp(const WakeUp&) = delete;
    WakeUp& operator=(const WakeUp&) = delete;

    void ring();
    // Cheap enough to ask between two reads of a busy transfer.
    bool rung() const { return m_rung.load(std::memory_order_relaxed); }
    int fd() const { return m_fd; }

    enum class Wait { Ready, TimedOut, Woken, Failed };
    // Waits until fd reports one of events (POLLIN, POLLOUT), the time passes (a negative timeout
    // waits without limit) or the wake-up rings; an interrupted wait goes on with the time left.
    // Failed leaves errno set.
    Wait waitFor(int fd, short events, std::chrono::milliseconds timeout) const;

private:
    int m_fd;
    std::atomic<bool> m_rung{false};
};

}  // namespace rvsdk
