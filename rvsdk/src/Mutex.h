#pragma once
// A plain POSIX mutex with default attributes: not recursive, no error checking.
#include <pthread.h>

namespace rvsdk {

class Mutex {
public:
    Mutex();
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock();
    bool tryLock();  // true when it was free and is now held; never blocks
    void unlock();
    pthread_mutex_t* threadMutex() { return &m_mutex; }

private:
    pthread_mutex_t m_mutex;
};

}  // namespace rvsdk
