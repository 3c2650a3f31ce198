#pragma once
// The Wi-Fi controller: puts "wlan0" in station or access-point mode, never both, scans, keeps
// the list of networks saved in wpa_supplicant, joins a network and follows the link. The main
// window owns the one instance for the whole run.
//
// Every tool runs as an argument vector through the process runner; values a user typed reach
// wpa_cli only as lines the controller writes into it, after checking them.
#include <pthread.h>

#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "wifi/DhcpGuard.h"
#include "wifi/WifiRecords.h"
#include "wifi/WifiTimings.h"

class QTimer;

namespace tools {
struct ProcessResult;
}

namespace WIFINAMESPACE {

// The monitor thread's body (the argument is the controller): follows the link events that
// "wpa_cli -a /bin/wifi_reconnect -i wlan0" prints, runs the DHCP client at each link-up and
// times out connection attempts. Started by wifiStaStart, ended (flag, wake-up, join) by
// wifiStaStop.
void* Wifi_Monite(void* wifi);

class Wifi : public QObject {
    Q_OBJECT
public:
    Wifi(const std::string& scanTool, const std::string& ifname, QObject* parent);
    // Ends the monitor thread if one runs; runs no system tool.
    ~Wifi() override;

    // The networks in reach, strongest first, one per name: 0; -1 the scan tool is not
    // executable, -2 it cannot be started, -3 its output cannot be read. Blocks for the scan
    // (and up to five one-second waits while the tool says "Scanning not possible"): call it
    // on a worker thread.
    int scan(std::list<wifi_ap_t>& out);
    // Re-reads the saved networks: 0; -1 station mode is off, -2 wpa_cli cannot be started, -3
    // its answer cannot be read. The list keeps its content on every failure.
    int HotPointManager();
    // The saved network flagged "[CURRENT]" after a refresh, or empty.
    QString getCurConnect();
    // The network that was "[CURRENT]" before this call (empty when none); then refreshes.
    QString getDisConnect();
    // Forgets the saved network of that name (disable, remove, save). Always 0.
    int removeSsid(QString ssid);
    // Forgets every saved network and saves that ("wpa_cli -i wlan0 remove_network all", then
    // "save_config"), so the station never writes them back; false unless wpa_supplicant answered
    // "OK" to both.
    bool removeAllSsid();

    // True when station mode runs afterwards; false when the monitor thread cannot start.
    bool wifiStaStart();
    // Always true. An attempt still open is cut short: evt_wificonnect_failed(name) follows.
    bool wifiStaStop();
    bool wifiApStart();
    bool wifiApStop();
    // Adds info as a saved network, selects it and opens a connection attempt: 0. -1 when the
    // attempt cannot start: station mode off, a value refused (a control character, too long
    // for a line), no id from wpa_cli, wpa_cli not started. A refused attempt is reported like
    // a failed one: evt_wificonnect_failed(name) arrives queued, so a waiting page never stays
    // waiting. Otherwise the outcome arrives later as evt_wificonnect_success or _failed.
    int wifiConnect(WifiInfo& info);
    // While station mode runs, lets wpa_supplicant use every saved network again (the line
    // "wpa_cli -i wlan0  enable_network all"): 0; -1 when station mode is off.
    int wifiAutoConnect();
    // Rewrites the network name and pass phrase of the access point's configuration; false when
    // a value holds a control character or the file cannot be rewritten.
    bool wifiApConfig(std::string ssid, std::string password);

    // For tests: shorter waits. Call before station mode starts.
    void setTimings(const WifiTimings& timings);

signals:
    void evt_delay_start();
    void evt_wificonnecting(QString ssid);
    void evt_wificonnect_success(QString ssid);
    void evt_wificonnect_failed(QString ssid);
    void evt_wifidisconnect(QString ssid);

public slots:
    void send_evt_delay_start();
    void send_evt_wificonnecting(QString ssid);
    void send_evt_wificonnect_success(QString ssid);
    void send_evt_wificonnect_failed(QString ssid);
    void send_evt_wifidisconnect(QString ssid);

private slots:
    void slt_dhcp_check();
    void armDhcpGuard();

private:
    friend void* Wifi_Monite(void* wifi);

    // A tool run to its end in the calling thread, logged as "cmd = ...".
    tools::ProcessResult run(const std::vector<std::string>& argv, bool captureOutput = false);
    void runAndSync(const std::vector<std::string>& argv);
    void failAttemptLater(const QString& ssid);

    // A connection attempt is opened by wifiConnect and ended once, by whatever ends it first:
    // its link-up's DHCP, its time-out, a station stop, a dialogue that cannot run. Each opening
    // numbers the attempt, so what ends an earlier one never ends a later one.
    unsigned openAttempt(const QString& ssid);
    // The network of attempt number which, when it was still open; it is ended now.
    std::optional<QString> endAttempt(unsigned which);

    // Stops the monitor thread cooperatively (flag, wake-up, join); its DHCP client and event
    // reader end with it, by their own ids.
    void endMonitor();
    void monitorLoop();
    void linkUp();
    void quietInterval();

    std::string scanTool;
    std::string ifname;
    std::atomic<bool> staRunning{false};
    std::atomic<bool> apRunning{false};
    std::atomic<bool> connectDone{true};  // changed under lock, with the attempt's number
    pthread_t monitor = 0;
    std::atomic<int> connectCountdown{-1};  // changed under lock
    unsigned attempt = 0;                   // under lock: the number of the last attempt opened
    QString connectingSsid;                 // under lock
    QList<wifi_ap_t> savedNetworks;         // under lock
    QTimer* dhcpTimer;

    // Guards savedNetworks and the attempt; held through a refresh and the walk that follows.
    std::recursive_mutex lock;
    DhcpGuard dhcpGuard;
    WifiTimings timings;
    // The monitor's stop: the flag, and the descriptor that wakes it and ends its DHCP client.
    std::atomic<bool> stopMonitor{false};
    int monitorWake = -1;
};

}  // namespace WIFINAMESPACE
