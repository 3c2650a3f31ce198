/*
 * Checks a mutex wrapper and its scoped locker by looking at the lock from outside. A helper
 * thread tries to take the mutex and gives it straight back, which tells whether it is free
 * without changing its state. The locker tests use this after each unlock, relock and end of
 * scope.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "rvsdk/src/Mutex.h"
#include "rvsdk/src/MutexLocker.h"

namespace {

// tryLock from another thread: a default mutex cannot be probed from its holder.
bool freeSeenFromAnotherThread(rvsdk::Mutex& mutex) {
    bool took = false;
    std::thread([&] {
        took = mutex.tryLock();
        // The thread that took the mutex has to release it, so this happens before the join.
        if (took) mutex.unlock();
    }).join();
    return took;
}

}  // namespace

TEST(RvsdkMutex, TryLockTakesOnlyAFreeMutex) {
    rvsdk::Mutex mutex;
    EXPECT_TRUE(mutex.tryLock());
    EXPECT_FALSE(freeSeenFromAnotherThread(mutex));
    mutex.unlock();
    EXPECT_TRUE(freeSeenFromAnotherThread(mutex));
    EXPECT_NE(mutex.threadMutex(), nullptr);
}

TEST(RvsdkMutexLocker, HoldsForItsScope) {
    rvsdk::Mutex mutex;
    {
        rvsdk::MutexLocker locker(&mutex);
        EXPECT_EQ(locker.mutex(), &mutex);
        EXPECT_FALSE(freeSeenFromAnotherThread(mutex));
        locker.unlock();
        EXPECT_TRUE(freeSeenFromAnotherThread(mutex));
        locker.relock();
        EXPECT_FALSE(freeSeenFromAnotherThread(mutex));
    }
    EXPECT_TRUE(freeSeenFromAnotherThread(mutex));
}

TEST(RvsdkMutexLocker, EndOfScopeAfterUnlockLeavesAnotherHolderAlone) {
    rvsdk::Mutex mutex;
    std::atomic<bool> taken{false};
    std::atomic<bool> release{false};
    std::thread other;
    {
        rvsdk::MutexLocker locker(&mutex);
        locker.unlock();
        // The second thread takes the mutex after the early unlock and holds it until release is
        // set, so the locker's scope ends while someone else is the holder.
        other = std::thread([&] {
            mutex.lock();
            taken = true;
            while (!release) std::this_thread::yield();
            mutex.unlock();
        });
        while (!taken) std::this_thread::yield();
    }
    // The other thread still holds it: the locker released nothing at its end.
    EXPECT_FALSE(mutex.tryLock());
    release = true;
    other.join();
    EXPECT_TRUE(mutex.tryLock());
    // The successful tryLock above took the mutex; it must be free again before it is destroyed.
    mutex.unlock();
}

TEST(RvsdkMutexLocker, RepeatedUnlockAndRelockAreHarmless) {
    rvsdk::Mutex mutex;
    {
        rvsdk::MutexLocker locker(&mutex);
        locker.relock();  // already held: must not deadlock
        locker.unlock();
        locker.unlock();
    }
    EXPECT_TRUE(freeSeenFromAnotherThread(mutex));
}

TEST(RvsdkMutexLockerDeathTest, NullMutexStopsTheProgram) {
    // The statement runs in a child process, which must die with "m_mutex" in its stderr output;
    // the test process itself goes on.
    EXPECT_DEATH(rvsdk::MutexLocker locker(nullptr), "m_mutex");
}
