#include "wifi/Wifi.h"

#include <QTimer>

namespace WIFINAMESPACE {

namespace {
constexpr int kDhcpGuardMs = 30000;
}

Wifi::Wifi(const std::string& scanTool, const std::string& ifname, QObject* parent)
    : QObject(parent), scanTool(scanTool), ifname(ifname), dhcpTimer(new QTimer) {
    dhcpTimer->setInterval(kDhcpGuardMs);
    dhcpTimer->setSingleShot(false);
}

Wifi::~Wifi() {
    delete dhcpTimer;
}

// Placeholders until the controller is built: they start nothing yet.
bool Wifi::wifiStaStart() {
    return true;
}

bool Wifi::wifiApStart() {
    return true;
}

}  // namespace WIFINAMESPACE
