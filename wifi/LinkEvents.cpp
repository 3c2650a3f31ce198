/*
 * Searches the stream for two fixed phrases and carries an undecided tail from call to call;
 * matched text is dropped, so no event is reported twice.
 */
#include "wifi/LinkEvents.h"

#include <algorithm>

namespace WIFINAMESPACE {
namespace {

const std::string kEstablished = "connection established";
const std::string kLost = "connection lost";

}  // namespace

std::vector<LinkEvent> LinkEventReader::feed(const std::string& chunk) {
    std::vector<LinkEvent> events;
    std::string text = pending_ + chunk;
    size_t from = 0;
    for (;;) {
        const size_t established = text.find(kEstablished, from);
        const size_t lost = text.find(kLost, from);
        if (established == std::string::npos && lost == std::string::npos) break;
        // An absent phrase is npos, the largest size_t, so the one present wins.
        if (established < lost) {
            events.push_back(LinkEvent::Established);
            from = established + kEstablished.size();
        } else {
            events.push_back(LinkEvent::Lost);
            from = lost + kLost.size();
        }
    }
    // Keep only what could still grow into an event text with the next chunk.
    const size_t keep = std::min(text.size() - from, kEstablished.size() - 1);
    // At most 21 characters stay, one fewer than "connection established" has.
    pending_ = text.substr(text.size() - keep);
    return events;
}

}  // namespace WIFINAMESPACE
