#pragma once
// The Wi-Fi page: the station switch and, while it is on, the networks in reach, three rows a
// page, the connected one first with a tick. One tap on a network joins it (asking for the
// password of a protected one), one tap on the connected network shows the printer's address,
// two taps within 600 ms on it forget it.
//
// The scan runs on a thread of its own (initWiFiListPthread) through the main window's Wi-Fi
// controller and hands its result to the GUI thread by a queued signal; the lists and widgets
// are touched on the GUI thread only. While a scan or a connection runs, the overlay
// (OneLableDialog) covers the screen.
#include <pthread.h>

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "UI/core/WifiNetworks.h"
#include "UI/shell/Page.h"
#include "wifi/WifiRecords.h"

class QTableWidgetItem;
class QTimer;
class Ui_WIFIPage;
namespace WIFINAMESPACE {
class Wifi;
}

// The scan thread's body; the argument is the page.
void* initWiFiListPthread(void* page);

class WIFIPage : public Page {
    Q_OBJECT
public:
    explicit WIFIPage(QWidget* parent = nullptr);
    // Waits for a running scan thread, then closes the overlay.
    ~WIFIPage() override;

    // The open page, or null.
    static WIFIPage* instWIFIPage;

signals:
    // Emitted on the scan thread when the scan has ended; reaches hideOneLableDialog queued.
    void sig_hideOneLableDialog(wifipage::ScanResult result);

protected:
    void retranslate() override;

private slots:
    void getInitWIFIList();
    void hideOneLableDialog(wifipage::ScanResult result);
    void on_down_pressed();
    void on_up_pressed();
    void on_back_clicked();
    void on_switch_2_clicked();

    void itemDoClicked(QTableWidgetItem* item);
    void timerOut();
    void itemClicked(QTableWidgetItem* item);
    void receiveData(QString text);
    void handleReceiveData();
    void changeUIForWIFIConnecting();
    void changeUIForWIFIConnected(QString ssid = QString());
    void changeUIForWIFIConnectFailed(QString ssid);

private:
    friend void* initWiFiListPthread(void* page);

    // On the scan thread: the scan and the current network, handed over by the signal.
    void startInitWiFiList();
    // A scan runs from beginScan (false while one runs already) until its list is on screen.
    // launchScan starts its thread; when it cannot, failureText is logged, the overlay hidden
    // and the scan ends.
    bool beginScan();
    void launchScan(const char* failureText);
    // The scan's list is on screen (or none comes): a success that arrived meanwhile applies.
    void scanEnded();
    void getWIFIList(const wifipage::ScanResult& scan);
    void getShowList(int page);
    void showList();
    // Forgets the network of that name: from the list, from wpa_supplicant, then restarts Wi-Fi.
    void itemDoubleClicked(QString ssid);
    void setSwitchIcon(const char* name);
    void showNetworkWidgets(bool shown);
    void setOverlay(const QString& text);
    void hideOverlay();
    // Always a new notice: this page's messages never land in a notice that is already open.
    static void showNotice(const QString& title, const QString& text);

    std::unique_ptr<Ui_WIFIPage> form;
    wifipage::NetworkList wifiInfoList;
    std::vector<WIFINAMESPACE::WifiInfo*> showInfoList;
    QTableWidgetItem* clickedItem = nullptr;
    int switchState = 1;
    pthread_t scanThread = 0;
    QString password;
    QString currentSsid;
    WIFINAMESPACE::WifiInfo selectedWifi;
    QTimer* clickTimer;
    WIFINAMESPACE::Wifi* wifi;
    // From the start of a scan until its list is on screen; GUI thread only.
    bool scanBusy = false;
    bool waitingSecondClick = false;
    bool doubleClicked = false;
    bool listRefreshed = false;
    int pageIndex = 0;
    int pageSize = 3;
    int wifiCount = 0;
    // A success that arrived while a scan ran: applied once the scan's list is on screen.
    std::optional<QString> connectedDuringScan;
};
