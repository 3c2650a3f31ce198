#pragma once
// The main window: the home screen with its status bar and four tabs, and the hub of the state
// that pages, the slicer server and worker threads share.
#include <QMainWindow>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "UI/core/FilamentCounter.h"
#include "rvsdk/src/HotPlug.h"
#include "wifiDevice/MachineState.h"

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
    // Shuts down.
    ~MainWindow() override;

    // Every open page and dialog goes first (their destructors join their threads, which use the
    // services), then the monitors and the services (the slicer server, the update manager, the
    // Wi-Fi controller); no instance pointer names anything afterwards. Once is enough.
    void shutdown();

    // The one main window; set by the constructor before anything that reaches back through it.
    static MainWindow* instMainWindow;
    // 1 while no slicer client holds the machine, 0 while one does.
    static std::atomic<int> machineConnectState;

    // Shared state. Single words are atomics; texts and temperatures are read through getters.
    std::atomic<MachineStatus> machineStatus{MachineStatus::Ready};
    std::atomic<MoveMode> moveMode{MoveMode::Ready};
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
    // How many temperature readings have been published; a page that set a heater trusts the
    // targets only from a reading published after that.
    unsigned temperatureRefreshCount() const { return temperatureRefreshes; }
    bool getNetworkConnectedStatus();
    QString getWlanIpAddress();
    QString getEndstopText();

    // Filament present: the "M113" answer's second word is "T", or the query failed.
    bool filamentCheckStatu();
    // The running job's progress, 0 to 1.
    float getPrintProgressValue();
    // 0 with ip the dotted IPv4 address of the interface, -1 with ip empty.
    int getLocalIp(std::string ifname, std::string& ip);
    // 0 with mac the interface's hardware address as six upper-case hexadecimal pairs joined by
    // ":"; -1 with mac empty. Callable from any thread.
    int getLocalMac(std::string ifname, std::string& mac);
    void clearIpAddr();
    void setWiFiAndHotspotHide();
    // Closes the open dialogs, the maintenance pages (each with its safe stop) and the information
    // page before a slicer job.
    void clearAgoState();
    // The newest version folder name in dir.
    QString getLatestVersionNumber(QString& dir);

    // Network monitor, slicer hook-up and update check (MainWindowNetwork.cpp).
    // Runs one ping command ("ping -c 5 ADDRESS"): true when at most 80 % of its packets were lost.
    bool pingCheckNetwork(std::string command);
    // Starts the first-connection thread: the slicer server, then the update check. Once per run.
    void firstConnectedNetwork();
    // Connects the slicer server's signals to this window and starts the server.
    void OrbweavePrintDeviceInit();
    // Hands what is installed to the update check.
    void checkFirmwareVersion();

    // The USB disk (UI/shell/MainWindowUsb.cpp): the start-up search and the hot-plug monitor, whose events
    // arrive on the monitor's thread; usbUp and usbDown set usbMounted and tell the pages.
    void usbEthMonitorInit();
    void setHotPlugMsg(rvsdk::HotPlug::DeviceType type, const std::string& devName, rvsdk::DeviceEvent event);
    void usbUp();
    void usbDown();
    rvsdk::HotPlug hotPlug;

signals:
    // Emitted on worker threads: a disk was mounted on "/media", the disk went (before the
    // unmount), mounting an inserted disk failed.
    void sig_usbMount();
    void sig_usbUnmount();
    void sig_mountUsbError();

public slots:
    // Stops the status refresh for good (the firmware is about to be installed).
    void cancelUpdateStatus();
    // Labels the tabs again in the current language.
    void initView();
    // Starts the machine side: the status refresh, the USB disk and the start-up offers.
    void artMachine();
    // Starts Wi-Fi as the configuration says: access point, station or off.
    void startWIFI();
    // The slicer's upload overlay.
    void dialogClose();
    void dialogShow(QString text);
    void usbMountErrorDialogShow();
    // The one-button notice, reusing the open one.
    void dialogOneButtonShow(QString title, QString text);

private slots:
    void updateStatus();
    // The slicer asked to print the file it uploaded.
    void slot_ThreadM23(QString path);
    void slot_connected();
    void slot_disconnected();
    // The update manager found and downloaded new firmware.
    void findTheLatestFirmware();
    // The start-up offers (UI/shell/StartupOffers.cpp).
    void startScan();
    void checkBLtouch();
    void powerOffResumePrint();

    void on_showBuild_pressed();
    void on_showBuild_released();
    void on_showBuild_clicked();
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
    void stopUsbMonitor();
    void startMachineSide();
    void startOffers();
    void resumeInterruptedPrint(const QString& fileName);
    void dropInterruptedPrint();
    void startNetwork();
    // The monitor's threads read this window and start its services: they end before both.
    void stopNetworkMonitor();
    void startServicesOnFirstConnection();
    void followPrintPage();
    void closeEveryPage();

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
    std::thread usbSearchThread;
    bool networkConnected = false;
    bool internetReachable = false;
    bool connectivityCheckRequested = false;
    int platformTemp = 0;
    int platformTargetTemp = 0;
    int nozzleTemp = 0;
    int nozzleTargetTemp = 0;
    std::atomic<unsigned> temperatureRefreshes{0};

    bool shutDown = false;

    // Last, so they go first: their threads read the members above.
    bool firstConnectionDone = false;
    std::unique_ptr<SlicerHub> slicerHub;
    std::unique_ptr<NetworkMonitor> networkMonitor;
};
