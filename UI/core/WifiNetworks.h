#pragma once
// How the Wi-Fi page reads a scan: a network's record and icon, the current network first, and
// the arithmetic of its pages of rows. No widgets; the page (UI/settings/WIFIPage.h) shows what this gives.
#include <QMetaType>
#include <QString>
#include <list>
#include <memory>
#include <vector>

#include "wifi/WifiRecords.h"

namespace wifipage {

// What one scan thread run hands to the GUI thread: the networks in reach, strongest first, and
// the network the station is connected to (empty when none).
struct ScanResult {
    std::list<WIFINAMESPACE::wifi_ap_t> networks;
    QString current;
};

// The connect text of the network the station is connected to.
inline const QString kConnected = QStringLiteral("connected");

// Bands of the signal: below -120 dBm level 0, below -95 level 1, below -70 level 2, else 3.
WIFINAMESPACE::WifiSignalLevel signalLevelFor(int dbm);

// "WPA" or "PSK" 1, "WPA2" 2, "mixed" 3, "802.1X" 4; another text 0 for an open network, and the
// pre-shared key (1) for a protected one, whose password must not be written as an open network.
WIFINAMESPACE::WI_FI_key_mgmt keyManagementFor(const std::string& authSuite);

// The page's record of a scanned network: its name, lock ("none" is open), signal level and key
// management; no connect text.
WIFINAMESPACE::WifiInfo wifiInfoFrom(const WIFINAMESPACE::wifi_ap_t& ap);

// The icon name of a row: "WiFi_01" to "WiFi_04" by signal level, "_lock" added when protected.
QString signalIconName(const WIFINAMESPACE::WifiInfo& info);
// The tick that stands in place of the signal icon of the connected network.
inline const QString kConnectedIcon = QStringLiteral("OK");

using NetworkList = std::vector<std::unique_ptr<WIFINAMESPACE::WifiInfo>>;

// The list of a scan: every network in its order, except that the current one (when named and in
// reach) carries the connect text and stands first.
NetworkList networksOf(const ScanResult& scan);

// After a success for ssid: when the list holds two or more and the first is not ssid, the first
// two change places; then the first network named ssid moves to the front; it alone carries the
// connect text. A name that is not in the list marks nothing.
void markConnected(NetworkList& list, const QString& ssid);

// Removes the first network named ssid; false when there is none.
bool removeNetwork(NetworkList& list, const QString& ssid);

// The networks of page `page` (0-based) with pageSize rows each: none past the end.
std::vector<WIFINAMESPACE::WifiInfo*> pageOf(const NetworkList& list, int page, int pageSize);

// Pages for count networks: at least one, so an empty list reads "1/1".
int pageCount(int count, int pageSize);

}  // namespace wifipage

Q_DECLARE_METATYPE(wifipage::ScanResult)
