#pragma once
// A lock that can be waited for with a time limit, built on std::mutex and a condition variable.
// std::timed_mutex would do the same, but its timed wait (pthread_mutex_clocklock) is one that
// ThreadSanitizer does not follow, so it would report every unlock as one of an unlocked mutex.
#include <chrono>
#include <condition_variable>
#include <mutex>

class TimedLock {
public:
    void lock() {
        std::unique_lock<std::mutex> guard(m_mutex);
        m_free.wait(guard, [this] { return !m_held; });
        m_held = true;
    }
    bool try_lock() {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_held) return false;
        m_held = true;
        return true;
    }
    template <typename Rep, typename Period>
    bool try_lock_for(const std::chrono::duration<Rep, Period>& timeout) {
        std::unique_lock<std::mutex> guard(m_mutex);
        if (!m_free.wait_for(guard, timeout, [this] { return !m_held; })) return false;
        m_held = true;
        return true;
    }
    void unlock() {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_held = false;
        }
        m_free.notify_one();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_free;
    bool m_held = false;
};
