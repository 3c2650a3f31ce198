/*
 * Opens a datagram socket just to carry one ioctl and closes it again, so queries share no state.
 */
#include "rvsdk/src/NetInterface.h"

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rvsdk {

InterfaceQuery queryInterface(const std::string& ifname, unsigned long request, ifreq& answer) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return InterfaceQuery::NoSocket;
    answer = ifreq{};
    // The zeroed struct and the limit of IFNAMSIZ - 1 keep the name NUL-terminated.
    std::strncpy(answer.ifr_name, ifname.c_str(), IFNAMSIZ - 1);
    const int result = ::ioctl(fd, request, &answer);
    // Kept across close(), which may overwrite the errno callers print.
    const int error = errno;
    ::close(fd);
    errno = error;
    return result < 0 ? InterfaceQuery::Failed : InterfaceQuery::Done;
}

}  // namespace rvsdk
