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

}  // namespace WIFINAMESPACE
