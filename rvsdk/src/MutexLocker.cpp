#include "rvsdk/src/MutexLocker.h"

#include <cstdlib>

#include "rvsdk/src/Diagnostics.h"

namespace rvsdk {

MutexLocker::MutexLocker(Mutex* mutex) : m_mutex(mutex) {
    // Checked in every build type, not only where assert() is compiled in.
    if (!m_mutex) {
        RVSDK_PRINT("Assertion `m_mutex' failed.\n");
        std::abort();
    }
    relock();
}

MutexLocker::~MutexLocker() {
    unlock();
}

void MutexLocker::relock() {
    if (m_locked) return;
    m_mutex->lock();
    m_locked = true;
}

void MutexLocker::unlock() {
    if (!m_locked) return;
    m_locked = false;
    m_mutex->unlock();
}

}  // namespace rvsdk
