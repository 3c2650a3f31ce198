#include "UI/core/WifiNetworks.h"

#include <algorithm>
#include <utility>

using namespace WIFINAMESPACE;

namespace wifipage {

namespace {

const char* const kOpenSuite = "none";

bool named(const NetworkList::value_type& info, const QString& ssid) {
    return info->ssid() == ssid;
}

}  // namespace

WifiSignalLevel signalLevelFor(int dbm) {
    if (dbm < -120) return SignalLevel0;
    if (dbm < -95) return SignalLevel1;
    if (dbm < -70) return SignalLevel2;
    return SignalLevel3;
}

WI_FI_key_mgmt keyManagementFor(const std::string& authSuite) {
    if (authSuite == "WPA" || authSuite == "PSK") return KeyMgmtWpa;
    if (authSuite == "WPA2") return KeyMgmtWpa2;
    if (authSuite == "mixed") return KeyMgmtMixed;
    if (authSuite == "802.1X") return KeyMgmtEap;
    if (authSuite == kOpenSuite) return KeyMgmtNone;
    return KeyMgmtWpa;
}

WifiInfo wifiInfoFrom(const wifi_ap_t& ap) {
    return WifiInfo(QString::fromStdString(ap.ssid), ap.authSuite == kOpenSuite ? WifiUnlocked : WifiLocked,
                    signalLevelFor(ap.signalDbm), keyManagementFor(ap.authSuite));
}

QString signalIconName(const WifiInfo& info) {
    return QStringLiteral("WiFi_0%1%2")
        .arg(static_cast<int>(info.signalLevel()) + 1)
        .arg(info.locked() == WifiLocked ? QStringLiteral("_lock") : QString());
}

NetworkList networksOf(const ScanResult& scan) {
    NetworkList list;
    for (const wifi_ap_t& ap : scan.networks) {
        auto info = std::make_unique<WifiInfo>(wifiInfoFrom(ap));
        if (!scan.current.isEmpty() && info->ssid() == scan.current) {
            info->setConnect(kConnected);
            list.insert(list.begin(), std::move(info));
        } else {
            list.push_back(std::move(info));
        }
    }
    return list;
}

void markConnected(NetworkList& list, const QString& ssid) {
    if (list.size() >= 2 && !named(list.front(), ssid)) std::swap(list[0], list[1]);
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& info) { return named(info, ssid); });
    if (found != list.end()) std::rotate(list.begin(), found, found + 1);
    for (const auto& info : list) info->setConnect(named(info, ssid) ? kConnected : QString());
}

bool removeNetwork(NetworkList& list, const QString& ssid) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& info) { return named(info, ssid); });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

std::vector<WifiInfo*> pageOf(const NetworkList& list, int page, int pageSize) {
    std::vector<WifiInfo*> rows;
    const int count = static_cast<int>(list.size());
    for (int i = page * pageSize; i >= 0 && i < count && i < (page + 1) * pageSize; ++i)
        rows.push_back(list[static_cast<size_t>(i)].get());
    return rows;
}

int pageCount(int count, int pageSize) {
    return (count - 1) / pageSize + 1;
}

}  // namespace wifipage
