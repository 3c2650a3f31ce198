/*
 * Fills and assigns network records, leaving an assigned record's connect_ unchanged.
 */
#include "wifi/WifiRecords.h"

namespace WIFINAMESPACE {

WifiInfo::WifiInfo(QString ssid, WifiLockFlag locked, WifiSignalLevel level, WI_FI_key_mgmt mgmt)
    : ssid_(std::move(ssid)), locked_(locked), signalLevel_(level), mgmt_(mgmt) {}

// A new member must be added here by hand; the defaulted copy constructor takes it, and connect_,
// by itself.
WifiInfo& WifiInfo::operator=(const WifiInfo& other) {
    ssid_ = other.ssid_;
    password_ = other.password_;
    identity_ = other.identity_;
    eapMethod_ = other.eapMethod_;
    eapPhase2_ = other.eapPhase2_;
    locked_ = other.locked_;
    signalLevel_ = other.signalLevel_;
    mgmt_ = other.mgmt_;
    return *this;
}

}  // namespace WIFINAMESPACE
