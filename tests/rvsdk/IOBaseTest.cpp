/*
 * Checks the thin wrappers around open, read, write and close against real descriptors. One test
 * interrupts a blocked pipe read with signals; the other creates a file under a temporary root and
 * inspects its flags and mode.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "rvsdk/src/IOBase.h"
#include "tests/support/TempRoot.h"

using rvsdk::IOBase;

namespace {

std::atomic<int> signalsCaught{0};
void countSignal(int) {
    ++signalsCaught;
}

}  // namespace

TEST(RvsdkIOBase, ReadInterruptedBySignalKeepsWaiting) {
    // No SA_RESTART: the kernel returns EINTR from a blocked read.
    struct sigaction action {};
    action.sa_handler = countSignal;
    struct sigaction saved {};
    ASSERT_EQ(sigaction(SIGUSR1, &action, &saved), 0);

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Set just before the read; the 10 ms sleep ahead of each signal gives the reader time to
    // block.
    std::atomic<bool> reading{false};
    int result = 0;
    char got = 0;
    std::thread reader([&] {
        reading = true;
        result = IOBase::read(fds[0], &got, 1);
    });
    while (!reading) std::this_thread::yield();
    const int before = signalsCaught;
    // Pending signals of the same kind merge into one, so they are spaced out; the wait below
    // needs all five to be caught.
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        pthread_kill(reader.native_handle(), SIGUSR1);
    }
    while (signalsCaught < before + 5) std::this_thread::yield();
    ASSERT_EQ(write(fds[1], "k", 1), 1);
    reader.join();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(got, 'k');

    close(fds[0]);
    close(fds[1]);
    sigaction(SIGUSR1, &saved, nullptr);
}

TEST(RvsdkIOBase, OpenAddsCloseOnExecAndCreatesWithUmaskedMode) {
    testsupport::TempRoot root;
    const std::string path = root.file("/new");
    // The umask belongs to the whole process, so it is fixed for the open and restored at once.
    // 0777 without 022 leaves the 0755 expected below.
    const mode_t savedMask = umask(022);
    int fd = IOBase::open(path, O_WRONLY | O_CREAT);
    umask(savedMask);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_EQ(IOBase::write(fd, "abc", 3), 3);
    EXPECT_EQ(IOBase::close(fd), 0);
    EXPECT_EQ(IOBase::close(fd), -1);
    EXPECT_EQ(IOBase::open(root.file("/missing/x"), O_RDONLY), -1);
}
