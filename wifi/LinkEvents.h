#pragma once
// The link events in what the action script prints through "wpa_cli -a".
#include <string>
#include <vector>

namespace WIFINAMESPACE {

enum class LinkEvent { Established, Lost };

// Finds "connection established" and "connection lost" in the chunks read from the event stream,
// in the order they were printed, also when a text is split across two chunks.
class LinkEventReader {
public:
    std::vector<LinkEvent> feed(const std::string& chunk);

private:
    std::string pending_;  // the end of the text read so far that may begin an event text
};

}  // namespace WIFINAMESPACE
