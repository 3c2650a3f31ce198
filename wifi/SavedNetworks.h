#pragma once
// Reads wpa_supplicant's saved networks out of what "wpa_cli list_networks" prints.
#include <QList>
#include <string>

#include "wifi/WifiRecords.h"

namespace WIFINAMESPACE {

// One entry per line that begins with a digit: the id, the name (escapes decoded) and the flags.
// The columns are separated by tabs (id, name, BSSID, flags); a line without tabs is cut at its
// last "any", the BSSID of every network this controller adds.
QList<wifi_ap_t> parseSavedNetworks(const std::string& output);

}  // namespace WIFINAMESPACE
