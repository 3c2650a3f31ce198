#pragma once
// The Wi-Fi controller: puts "wlan0" in station or access-point mode. The main window owns the one
// instance for the whole run.
#include <pthread.h>

#include <QObject>
#include <QString>
#include <string>

class QTimer;

namespace WIFINAMESPACE {

class Wifi : public QObject {
    Q_OBJECT
public:
    Wifi(const std::string& scanTool, const std::string& ifname, QObject* parent);
    ~Wifi() override;

    // Station mode and access-point mode; true when the mode runs afterwards.
    bool wifiStaStart();
    bool wifiApStart();

signals:
    void evt_delay_start();
    void evt_wificonnecting(QString ssid);
    void evt_wificonnect_success(QString ssid);
    void evt_wificonnect_failed(QString ssid);

private:
    std::string scanTool;
    std::string ifname;
    bool staRunning = false;
    bool apRunning = false;
    bool dhcpFailed = true;
    bool connectDone = true;
    pthread_t monitor = 0;
    int connectCountdown = -1;
    QString connectingSsid;
    QTimer* dhcpTimer;
};

}  // namespace WIFINAMESPACE
