#pragma once
// What a scan and the saved-network list yield, and how the Wi-Fi page holds a network.
#include <QString>
#include <string>

namespace WIFINAMESPACE {

enum WifiLockFlag : int { WifiUnlocked = 0, WifiLocked = 1 };

enum WifiSignalLevel : int { SignalLevel0 = 0, SignalLevel1 = 1, SignalLevel2 = 2, SignalLevel3 = 3 };

// The connection dialogue tells three kinds apart: open, EAP and every other (pre-shared key).
enum WI_FI_key_mgmt : int {
    KeyMgmtNone = 0,
    KeyMgmtWpa = 1,
    KeyMgmtWpa2 = 2,
    KeyMgmtMixed = 3,
    KeyMgmtEap = 4
};

enum eap_method : int { EapPeap = 0, EapTtls = 1 };

enum eap_phase_authentication : int {
    Phase2None = 0,
    Phase2Pap = 1,
    Phase2Mschap = 2,
    Phase2Mschapv2 = 3,
    Phase2Gtc = 4
};

// One scanned or saved network. Names are UTF-8 text, escapes decoded; a name's bytes that are
// no UTF-8 (an old access point's Latin-1) are carried by tools::bytesAsUtf8, so the name survives
// a QString and still names its network when it comes back.
struct wifi_ap_t {
    std::string ssid;
    int networkId = 0;      // saved list: wpa_supplicant's id
    int signalDbm = 0;      // scan: dBm, -130 when the scan gives none
    std::string authSuite;  // scan: "802.1X", the authentication suites text such as "PSK", or "none"
    std::string flags;      // saved list: such as "[CURRENT]"
};

// The order of scan results: stronger first.
inline bool compare_dbm(const wifi_ap_t& a, const wifi_ap_t& b) {
    return a.signalDbm > b.signalDbm;
}

// One network as the Wi-Fi page lists it and connects to it.
class WifiInfo {
public:
    WifiInfo() = default;
    WifiInfo(QString ssid, WifiLockFlag locked, WifiSignalLevel level, WI_FI_key_mgmt mgmt);
    WifiInfo(const WifiInfo&) = default;
    // Copies everything but the connect text, which the page keeps per list entry.
    WifiInfo& operator=(const WifiInfo& other);

    QString ssid() const { return ssid_; }
    void setSSIDName(QString ssid) { ssid_ = std::move(ssid); }
    QString password() const { return password_; }
    void setPassword(QString password) { password_ = std::move(password); }
    QString identity() const { return identity_; }
    void setIdentity(QString identity) { identity_ = std::move(identity); }
    eap_method eapMethod() const { return eapMethod_; }
    void setEapMothod(eap_method method) { eapMethod_ = method; }
    eap_phase_authentication eapPhsae2() const { return eapPhase2_; }
    void setEapPhase2(eap_phase_authentication phase2) { eapPhase2_ = phase2; }
    WifiLockFlag locked() const { return locked_; }
    void setLockedFlag(WifiLockFlag locked) { locked_ = locked; }
    WifiSignalLevel signalLevel() const { return signalLevel_; }
    void setSignalLevel(WifiSignalLevel level) { signalLevel_ = level; }
    WI_FI_key_mgmt wifiMgmt() const { return mgmt_; }
    void setWifiMgmt(WI_FI_key_mgmt mgmt) { mgmt_ = mgmt; }
    // "connected" for the network the station is connected to, empty for the others.
    QString connect() const { return connect_; }
    void setConnect(QString text) { connect_ = std::move(text); }

private:
    QString ssid_ = QStringLiteral("not set");
    QString password_;
    QString identity_;
    eap_method eapMethod_ = EapPeap;
    eap_phase_authentication eapPhase2_ = Phase2None;
    WifiLockFlag locked_ = WifiUnlocked;
    WifiSignalLevel signalLevel_ = SignalLevel0;
    WI_FI_key_mgmt mgmt_ = KeyMgmtNone;
    QString connect_;
};

}  // namespace WIFINAMESPACE
