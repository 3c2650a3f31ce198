#pragma once
// The main window: the home screen with its status bar and four tabs, and the hub of the state
// that pages, the slicer server and worker threads share.
#include <QMainWindow>
#include <QMutex>
#include <QString>
#include <atomic>
#include <string>

#include "UI/FilamentCounter.h"

class QTimer;
class SerialObject;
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
    // Closes the open dialogs, the maintenance pages (each with its safe stop) and the information
    // page before a slicer job.
    void clearAgoState();
    // The newest version folder name in dir.
    QString getLatestVersionNumber(QString& dir);

public slots:
    // Stops the status refresh for good (the firmware is about to be installed).
    void cancelUpdateStatus();
    // Labels the tabs again in the current language.
    void initView();
    // Starts the machine side: the status refresh.
    void artMachine();

private slots:
    void updateStatus();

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

    Ui::MainWindow* ui;
    QMutex temperatureMutex;
    QMutex networkConnectedMutex;
    QMutex internetReachableMutex;
    QMutex connectivityCheckMutex;
    QMutex textMutex;  // wlanIpAddress and endstopText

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
};
