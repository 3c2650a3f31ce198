#pragma once
// Scoped lock over an rvsdk::Mutex. It remembers whether it holds the lock, so unlock() without
// relock() before the end of scope neither releases the mutex twice nor frees another's hold.
#include "rvsdk/src/Mutex.h"

namespace rvsdk {

class MutexLocker {
public:
    // A null mutex stops the program with the assertion text "m_mutex".
    explicit MutexLocker(Mutex* mutex);
    ~MutexLocker();
    MutexLocker(const MutexLocker&) = delete;
    MutexLocker& operator=(const MutexLocker&) = delete;

    void relock();  // locks again; nothing when already held
    void unlock();  // releases; nothing when not held
    Mutex* mutex() const { return m_mutex; }

private:
    Mutex* m_mutex;
    bool m_locked = false;
};

}  // namespace rvsdk
