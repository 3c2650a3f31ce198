#pragma once
// System calls that go on when a signal interrupts them (EINTR). Short reads and writes are
// returned as they are.
#include <cstddef>
#include <string>

namespace rvsdk {

class IOBase {
public:
    // Adds close-on-exec; a created file gets 0777 less the umask. The descriptor or -1.
    static int open(const std::string& path, int flags);
    // Not repeated on EINTR: Linux has released the descriptor by then, and a second close could
    // hit a descriptor another thread has just been given.
    static int close(int fd);
    static int read(int fd, void* buffer, size_t size);
    static int write(int fd, const void* data, size_t size);
};

}  // namespace rvsdk
