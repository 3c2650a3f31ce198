#pragma once
// The main window: the home screen with its status bar and four tabs, and the hub of the state
// that pages, the slicer server and worker threads share.
#include <QMainWindow>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "UI/FilamentCounter.h"

class NetworkMonitor;
class QTimer;
class SerialObject;
class SlicerHub;
class SendFileDialog;
class UpdateManager;
class myServer;
namespace WIFINAMESPACE {
class Wifi;
}
namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    enum NetworkMode { NetworkOff = 0, WifiStation = 1, WifiHotspot = 2 };

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The one main window; set by the constructor before anything that reaches back through it.
    static MainWindow* instMainWindow;
    // 1 while no slicer client holds the machine, 0 while one does.
    static std::atomic<int> machineConnectState;

    // Shared state. Single words are atomics; texts and temperatures are read through getters.
    std::atomic<int> machineStatus{0};  // index into the slicer's MachineStatus names
    std::atomic<int> moveMode{0};       // index into the slicer's MoveMode names
    // The window owns the services it makes: the slicer server, the Wi-Fi controller and the
    // update manager.
    myServer* slicerServer = nullptr;
    SendFileDialog* sendFileDialog = nullptr;
    WIFINAMESPACE::Wifi* wifiController = nullptr;
    std::atomic<int> networkMode{NetworkOff};
    std::atomic<bool> usbMounted{false};
    SerialObject* serial = nullptr;
    UpdateManager* updateManager = nullptr;
    QTimer* statusTimer = nullptr;
    std::atomic<bool> bltouchDetected{false};

    int getCurrentExtruderTemp();
    int getTargetExtruderTemp();
    int getCurrentPlatformTemp();
    int getTargetPlatformTemp();
    bool getNetworkConnectedStatus();
    QString getWlanIpAddress();
    QString getEndstopText();

    // Filament present: the "M113" answer's second word is "T", or the query failed.
    bool filamentCheckStatu();
    // The running job's progress, 0 to 1.
    float getPrintProgressValue();
    // 0 with ip the dotted IPv4 address of the interface, -1 with ip empty.
    int getLocalIp(std::string ifname, std::string& ip);
    void clearIpAddr();
    void setWiFiAndHotspotHide();
    // Closes the open dialogs and the preheat, information and jog pages before a slicer job.
    void clearAgoState();
    // A maintenance page closed: machineStatus and moveMode back to 0, unless a print page exists.
    void leaveMachineReady();
    // The newest version folder name in dir.
    QString getLatestVersionNumber(QString& dir);

    // Network monitor, slicer hook-up and update check (MainWindowNetwork.cpp).
    // 0 with mac the interface's hardware address "AA:BB:CC:DD:EE:FF", -1 with mac empty.
    int getLocalMac(std::string ifname, std::string& mac);
    // Runs one ping command ("ping -c 5 ADDRESS"): true when at most 80 % of its packets were lost.
    bool pingCheckNetwork(std::string command);
    // Starts the first-connection thread: the slicer server, then the update check. Once per run.
    void firstConnectedNetwork();
    // Connects the slicer server's signals to this window and starts the server.
    void OrbweavePrintDeviceInit();
    // Hands what is installed to the update check.
    void checkFirmwareVersion();

public slots:
    // Stops the status refresh for good (the firmware is about to be installed).
    void cancelUpdateStatus();
    // Labels the tabs again in the current language.
    void initView();
    // Starts the machine side: the status refresh.
    void artMachine();
    // Starts Wi-Fi as the configuration says: access point, station or off.
    void startWIFI();
    // The slicer's upload overlay, and its notices.
    void dialogClose();
    void dialogShow(QString text);
    void dialogOneButtonShow(QString title, QString text);

private slots:
    void updateStatus();
    // The slicer asked to print the file it uploaded.
    void slot_ThreadM23(QString path);
    void slot_connected();
    void slot_disconnected();
    // The update manager found and downloaded new firmware.
    void findTheLatestFirmware();

    void on_showBuild_pressed();
    void on_showBuild_released();
    void on_showControl_pressed();
    void on_showControl_released();
    void on_showControl_clicked();
    void on_showTool_pressed();
    void on_showTool_released();
    void on_showTool_clicked();
    void on_showInfo_pressed();
    void on_showInfo_released();
    void on_showInfo_clicked();

private:
    void initViewWindow();
    void setWlanIpAddress(const QString& address);
    void refreshTemperatures();
    void refreshEndstopText();
    void showTemperatureIcons();
    void countFilament();
    void refreshNetworkState();
    void trackAddress();
    void showUsbIcon();
    void startNetwork();
    // The monitor's threads read this window and start its services: they end before both.
    void stopNetworkMonitor();
    void startServicesOnFirstConnection();
    void followPrintPage();

    Ui::MainWindow* ui;
    std::mutex temperatureMutex;
    std::mutex networkConnectedMutex;
    std::mutex internetReachableMutex;
    std::mutex connectivityCheckMutex;
    std::mutex textMutex;  // wlanIpAddress and endstopText

    QString currentAddress;
    QString wlanIpAddress;
    QString lastAddress;
    QString endstopText;
    FilamentCounter filament;
    bool networkConnected = false;
    bool internetReachable = false;
    bool connectivityCheckRequested = false;
    int platformTemp = 0;
    int platformTargetTemp = 0;
    int nozzleTemp = 0;
    int nozzleTargetTemp = 0;

    // Last, so they go first: their threads read the members above.
    bool firstConnectionDone = false;
    std::unique_ptr<SlicerHub> slicerHub;
    std::unique_ptr<NetworkMonitor> networkMonitor;
};
