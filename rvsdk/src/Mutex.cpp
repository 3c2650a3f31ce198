/*
 * Passes each call on to one pthread mutex; lock() and unlock() ignore the result, while tryLock()
 * turns it into a bool.
 */
#include "rvsdk/src/Mutex.h"

namespace rvsdk {

Mutex::Mutex() {
    pthread_mutex_init(&m_mutex, nullptr);
}

Mutex::~Mutex() {
    pthread_mutex_destroy(&m_mutex);
}

void Mutex::lock() {
    pthread_mutex_lock(&m_mutex);
}

bool Mutex::tryLock() {
    return pthread_mutex_trylock(&m_mutex) == 0;
}

void Mutex::unlock() {
    pthread_mutex_unlock(&m_mutex);
}

}  // namespace rvsdk
