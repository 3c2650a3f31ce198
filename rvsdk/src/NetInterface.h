#pragma once
// One query of a network interface by name (its IPv4 address, hardware address or flags) through
// a socket ioctl.
#include <net/if.h>

#include <string>

namespace rvsdk {

enum class InterfaceQuery {
    Done,      // answer holds the reply
    NoSocket,  // no socket to ask through; errno says why
    Failed,    // the interface does not exist or has no such value; errno says why
};

// request is one of SIOCGIFADDR, SIOCGIFHWADDR, SIOCGIFFLAGS; at most IFNAMSIZ - 1 characters of
// the name are used.
InterfaceQuery queryInterface(const std::string& ifname, unsigned long request, ifreq& answer);

}  // namespace rvsdk
