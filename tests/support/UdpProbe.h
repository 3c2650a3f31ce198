#pragma once
// A slicer's side of discovery: a datagram to the group on the printer's discovery port, sent from
// one local address out of the interface that holds it, and the reply that comes back.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Sends payload to 225.0.0.9:port from fromAddress (also the multicast interface) and waits up to
// timeout for one datagram back; nothing when none came.
std::optional<std::vector<unsigned char>> askDiscovery(const std::string& fromAddress, unsigned short port,
                                                       const std::string& payload,
                                                       std::chrono::milliseconds timeout);

}  // namespace testsupport
