/*
 * Forwards file calls to POSIX, with open, read and write going through retryOnSignal so that an
 * interrupted call is made again.
 */
#include "rvsdk/src/IOBase.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace rvsdk {
namespace {

template <class Call>
auto retryOnSignal(Call call) {
    decltype(call()) r;
    do {
        r = call();
    } while (r == -1 && errno == EINTR);
    // Any failure but EINTR comes back as -1 with errno still set for the caller.
    return r;
}

}  // namespace

int IOBase::open(const std::string& path, int flags) {
    return retryOnSignal([&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0777); });
}

int IOBase::close(int fd) {
    return ::close(fd);
}

int IOBase::read(int fd, void* buffer, size_t size) {
    // Linux moves at most 0x7ffff000 bytes in one call, so the count fits an int.
    return static_cast<int>(retryOnSignal([&] { return ::read(fd, buffer, size); }));
}

int IOBase::write(int fd, const void* data, size_t size) {
    return static_cast<int>(retryOnSignal([&] { return ::write(fd, data, size); }));
}

}  // namespace rvsdk
