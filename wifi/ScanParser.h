#pragma once
// Reads the networks in reach out of what "iwlist IFNAME scan" prints.
#include <list>
#include <string>

#include "wifi/WifiRecords.h"

namespace WIFINAMESPACE {

// The signal a cell gives none of.
constexpr int kNoSignalDbm = -130;

// One entry per network name, strongest first (equal levels in scan order). The output is read
// line by line: a cell starts at a line that begins with "Cell N"; its name is the quoted text of
// its first "ESSID:" line, escapes decoded and white space trimmed; cells whose name is empty,
// unquoted or all zero bytes (hidden networks) are left out. "Signal level=-45 dBm" is dBm; a
// relative level "Signal level=70/100" is a quality and is mapped onto dBm (100 % is -50 dBm,
// 0 % is -100 dBm). An "802.1x" suite gives "802.1X", else the first authentication suites text,
// else "none".
std::list<wifi_ap_t> parseScan(const std::string& output);

// The tool asks to be run again.
bool scanNotPossible(const std::string& output);

}  // namespace WIFINAMESPACE
