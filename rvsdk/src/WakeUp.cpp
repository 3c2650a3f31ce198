#include "rvsdk/src/WakeUp.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace rvsdk {

WakeUp::WakeUp() : m_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

WakeUp::~WakeUp() {
    if (m_fd >= 0) ::close(m_fd);
}

void WakeUp::ring() {
    m_rung = true;
    const uint64_t one = 1;
    // The counter is never read back, so it stays readable for every later wait.
    while (::write(m_fd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

WakeUp::Wait WakeUp::waitFor(int fd, short events, std::chrono::milliseconds timeout) const {
    using Clock = std::chrono::steady_clock;
    const bool unlimited = timeout.count() < 0;
    const Clock::time_point end = Clock::now() + (unlimited ? std::chrono::milliseconds(0) : timeout);
    for (;;) {
        int wait = -1;
        if (!unlimited) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            wait = left.count() > 0 ? static_cast<int>(left.count()) : 0;
        }
        pollfd p[2] = {{m_fd, POLLIN, 0}, {fd, events, 0}};
        const int n = ::poll(p, 2, wait);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Wait::Failed;
        }
        if (p[0].revents) return Wait::Woken;
        // An error or hang-up on fd counts as ready: the read or write that follows reports it.
        if (p[1].revents) return Wait::Ready;
        if (!unlimited && Clock::now() >= end) return Wait::TimedOut;
    }
}

}  // namespace rvsdk
