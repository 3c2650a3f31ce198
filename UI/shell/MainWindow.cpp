#include "UI/shell/MainWindow.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QtDebug>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

#include "Config/Config.h"
#include "Dialog/NoButtonDialog.h"
#include "Dialog/OneButtonDialog.h"
#include "Dialog/ProgressDialog.h"
#include "Dialog/SendFileDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "Resource/Look.h"
#include "UI/core/NetworkMonitor.h"
#include "UI/core/ProbingWorker.h"
#include "UI/core/VersionDirectory.h"
#include "UI/maintenance/Control.h"
#include "UI/maintenance/MaintenanceForPrint.h"
#include "UI/print/Build.h"
#include "UI/print/BuildPrint.h"
#include "UI/settings/About.h"
#include "UI/settings/Setting.h"
#include "UI/shell/Page.h"
#include "UI/shell/SlicerHub.h"
#include "UpdateManager/UpdateManager.h"
#include "rvsdk/src/NetInterface.h"
#include "serial/BoardCommands.h"
#include "serial/BoardReplies.h"
#include "serial/SerialObject.h"
#include "tools/Environment.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"
#include "ui_MainWindow.h"
#include "wifi/Wifi.h"
#include "wifiDevice/myServer.h"

MainWindow* MainWindow::instMainWindow = nullptr;
std::atomic<int> MainWindow::machineConnectState{1};

namespace {

const char* const kWlan = "wlan0";
const char* const kHotspotAddress = "10.10.100.254";
constexpr int kStatusPeriodMs = 1000;
constexpr int kHotAbove = 60;
constexpr int kStatusIconSize = 40;
// How long the shutdown waits for a probe run's worker to end its exchange with the board.
constexpr std::chrono::seconds kWorkersEndLimit{5};
const QString kPressedTabStyle = "border: 0px;color:#C2172D;font:18px";
const QString kReleasedTabStyle = "border: 0px;color:#222222;font:18px";

void pressTab(QToolButton* tab, const QString& icon, bool pressed) {
    page::setButtonIcon(tab, pressed ? icon + "_c" : icon);
    tab->setStyleSheet(pressed ? kPressedTabStyle : kReleasedTabStyle);
}

// The USB and Wi-Fi icons sit on disabled buttons (they take no taps) and keep their colours.
void setStatusIcon(QToolButton* button, const QString& name) {
    const QPixmap picture(look::icon(name));
    QIcon icon(picture);
    icon.addPixmap(picture, QIcon::Disabled);
    button->setIcon(icon);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow) {
    LOG_CRITICAL();
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    instMainWindow = this;
    initViewWindow();

    serial = ExecuteGetSerialObject()->serial();
    serial->serialSendCode(board::kProbeStow);
    const QString endstops = serial->serialCheckCode(board::kEndstopQuery);
    {
        std::lock_guard<std::mutex> lock(textMutex);
        board::endstopTextFromReply(endstops, endstopText);
    }
    std::signal(SIGPIPE, SIG_IGN);

    wifiController = new WIFINAMESPACE::Wifi(paths::iwlistTool(), kWlan, nullptr);
    updateManager = new UpdateManager;
    machineConnectState = 1;
    statusTimer = new QTimer(this);
    slicerServer = new myServer;
    connect(updateManager, &UpdateManager::sig_findNewVersion, this, &MainWindow::findTheLatestFirmware,
            Qt::QueuedConnection);

    serial->serialCheckCode(board::lightCode(getConfigFile()->configFile()->getLedStatus()));
    connect(this, &MainWindow::sig_mountUsbError, this, &MainWindow::usbMountErrorDialogShow);
    startMachineSide();
}

MainWindow::~MainWindow() {
    LOG_CRITICAL();
    shutdown();
    delete ui;
}

void MainWindow::shutdown() {
    if (shutDown) return;
    shutDown = true;
    LOG_CRITICAL();
    statusTimer->stop();
    closeAndForget(sendFileDialog);
    // The pages' threads use the services (the Wi-Fi page's scan the controller, the About page's
    // refresher this window) and their destructors this window: they go while all is whole.
    closeEveryPage();
    // Their threads emit this window's signals.
    stopUsbMonitor();
    // The services stop while the window they report to is whole; the last made goes first, after
    // the network monitor, whose threads start the server and the update check.
    stopNetworkMonitor();
    delete slicerServer;
    slicerServer = nullptr;
    delete updateManager;
    updateManager = nullptr;
    delete wifiController;
    wifiController = nullptr;
    forgetInstance(instMainWindow, this);
}

// Every page and dialog deletes on close, and nothing else does: they are deleted here, the
// closed ones too, and the probe run's worker, which a closed probing page let go, is joined.
void MainWindow::closeEveryPage() {
    const auto deadline = std::chrono::steady_clock::now() + kWorkersEndLimit;
    for (;;) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<QPointer<QWidget>> open;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != this && widget->testAttribute(Qt::WA_DeleteOnClose)) open.emplace_back(widget);
        // A page's destructor may close and delete others with it.
        for (const QPointer<QWidget>& page : open) delete page.data();
        if (open.empty() && ProbingWorker::liveWorkers() == 0) return;
        if (std::chrono::steady_clock::now() > deadline) {
            LOG_WARNING() << "a probe run's worker is still in an exchange";
            return;
        }
        // The worker ends after its exchange and hands itself back to this thread to be joined.
        if (open.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
}

void MainWindow::initViewWindow() {
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap(look::icon("bg1"))));
    setPalette(palette);
    usbMounted = false;
    ui->nozzle_status->show();
    ui->platform_status->show();
    ui->upan_status->hide();
    ui->wifi_status->hide();
}

void MainWindow::artMachine() {
    LOG_CRITICAL();
    connect(statusTimer, &QTimer::timeout, this, &MainWindow::updateStatus);
    statusTimer->start(kStatusPeriodMs);
    usbEthMonitorInit();
    startOffers();
    startNetwork();
}

void MainWindow::cancelUpdateStatus() {
    LOG_CRITICAL();
    statusTimer->stop();
    disconnect(statusTimer, &QTimer::timeout, this, &MainWindow::updateStatus);
}

void MainWindow::initView() {
    ui->showBuild->setText(tr("Build"));
    ui->showTool->setText(tr("Settings"));
    ui->showControl->setText(tr("Control"));
    ui->showInfo->setText(tr("Info"));
}

int MainWindow::getCurrentExtruderTemp() {
    std::lock_guard<std::mutex> lock(temperatureMutex);
    return nozzleTemp;
}

int MainWindow::getTargetExtruderTemp() {
    std::lock_guard<std::mutex> lock(temperatureMutex);
    return nozzleTargetTemp;
}

int MainWindow::getCurrentPlatformTemp() {
    std::lock_guard<std::mutex> lock(temperatureMutex);
    return platformTemp;
}

int MainWindow::getTargetPlatformTemp() {
    std::lock_guard<std::mutex> lock(temperatureMutex);
    return platformTargetTemp;
}

bool MainWindow::getNetworkConnectedStatus() {
    std::lock_guard<std::mutex> lock(networkConnectedMutex);
    return networkConnected;
}

QString MainWindow::getWlanIpAddress() {
    std::lock_guard<std::mutex> lock(textMutex);
    return wlanIpAddress;
}

QString MainWindow::getEndstopText() {
    std::lock_guard<std::mutex> lock(textMutex);
    return endstopText;
}

void MainWindow::clearIpAddr() {
    LOG_CRITICAL();
    setWlanIpAddress(QString());
}

void MainWindow::setWlanIpAddress(const QString& address) {
    std::lock_guard<std::mutex> lock(textMutex);
    wlanIpAddress = address;
}

void MainWindow::setWiFiAndHotspotHide() {
    LOG_CRITICAL();
}

float MainWindow::getPrintProgressValue() {
    return serial ? serial->printingPersent() : 0.0f;
}

bool MainWindow::filamentCheckStatu() {
    return board::filamentPresent(serial->serialCheckCode(board::kFilamentQuery));
}

int MainWindow::getLocalIp(std::string ifname, std::string& ip) {
    ip.clear();
    ifreq answer{};
    const rvsdk::InterfaceQuery query = rvsdk::queryInterface(ifname, SIOCGIFADDR, answer);
    if (query == rvsdk::InterfaceQuery::NoSocket) logsite::printAndLog(LOG_CRITICAL(), "socket error");
    if (query != rvsdk::InterfaceQuery::Done) return -1;
    ip = ::inet_ntoa(reinterpret_cast<struct sockaddr_in*>(&answer.ifr_addr)->sin_addr);
    return 0;
}

void MainWindow::clearAgoState() {
    LOG_CRITICAL();
    closeAndForget(NoButtonDialog::instNoButtonDialog);
    closeAndForget(OneButtonDialog::instOneButtonDialog);
    closeAndForget(ProgressDialog::instProgressDialog);
    closeAndForget(TwoButtonDialog::instTwoButtonDialog);
    closeMaintenancePagesForPrint();
    closeAndForget(About::instAbout);
}

QString MainWindow::getLatestVersionNumber(QString& dir) {
    return newestVersionName(dir);
}

void MainWindow::updateStatus() {
    refreshTemperatures();
    refreshEndstopText();
    showTemperatureIcons();
    countFilament();
    followPrintPage();
    refreshNetworkState();
    trackAddress();
    showUsbIcon();
    ui->upan_status->move(ui->wifi_status->isHidden() ? 280 : 240, 0);
    update();
}

void MainWindow::refreshTemperatures() {
    const QString reply = serial->hostHeartCheckTemperature();
    std::lock_guard<std::mutex> lock(temperatureMutex);
    board::Temperatures t{nozzleTemp, nozzleTargetTemp, platformTemp, platformTargetTemp};
    // A failed query, or a field that is no number, keeps the last temperatures.
    if (!board::parseTemperatureReply(reply, t)) return;
    nozzleTargetTemp = t.nozzleTarget;
    nozzleTemp = t.nozzle;
    platformTemp = t.platform;
    platformTargetTemp = t.platformTarget;
    ++temperatureRefreshes;
}

void MainWindow::refreshEndstopText() {
    if (machineConnectState != 0) return;
    const QString reply = serial->serialCheckCode(board::kEndstopQuery);
    std::lock_guard<std::mutex> lock(textMutex);
    board::endstopTextFromReply(reply, endstopText);
}

void MainWindow::showTemperatureIcons() {
    const QSize iconSize(kStatusIconSize, kStatusIconSize);
    const int nozzle = getCurrentExtruderTemp();
    const int platform = getCurrentPlatformTemp();
    ui->nozzle_status->setIconSize(iconSize);
    page::setButtonIcon(ui->nozzle_status, nozzle > kHotAbove ? "top_Nozzle_hot" : "top_Nozzle_cool");
    ui->nozzle_status->setText(QString::number(nozzle));
    ui->platform_status->setIconSize(iconSize);
    page::setButtonIcon(ui->platform_status, platform > kHotAbove ? "top_Platform_hot" : "top_Platform_cool");
    ui->platform_status->setText(QString::number(platform));
}

void MainWindow::countFilament() {
    if (BuildPrint::instBuildPrint) {
        if (const std::optional<float> e =
                board::ePositionFromReply(serial->serialCheckCode(board::kPositionQuery)))
            filament.countPosition(*e);
        return;
    }
    const int used = filament.settle();
    if (used != 0) getConfigFile()->configFile()->setFilamentCumulative(used);
}

void MainWindow::refreshNetworkState() {
    const auto setConnected = [this](bool connected) {
        std::lock_guard<std::mutex> lock(networkConnectedMutex);
        networkConnected = connected;
    };
    const auto clearReachable = [this] {
        std::lock_guard<std::mutex> lock(internetReachableMutex);
        internetReachable = false;
    };
    switch (networkMode.load()) {
        case WifiStation: {
            std::string ip;
            if (getLocalIp(environment::wifiInterface(), ip) != 0) {
                setWlanIpAddress(QString());
                setConnected(false);
                clearReachable();
                ui->wifi_status->hide();
                break;
            }
            setWlanIpAddress(QString::fromStdString(ip));
            bool reachable;
            {
                std::lock_guard<std::mutex> lock(internetReachableMutex);
                reachable = internetReachable;
            }
            setConnected(reachable);
            ui->wifi_status->setIconSize(QSize(kStatusIconSize, kStatusIconSize));
            setStatusIcon(ui->wifi_status, reachable ? "top_WiFi" : "top_WiFiNoNetwork");
            ui->wifi_status->show();
            break;
        }
        case WifiHotspot:
            lastAddress.clear();
            currentAddress.clear();
            setConnected(false);
            clearReachable();
            ui->wifi_status->hide();
            break;
        case NetworkOff:
            setWlanIpAddress(QString());
            setConnected(false);
            clearReachable();
            ui->wifi_status->hide();
            break;
        default:
            break;
    }
}

void MainWindow::trackAddress() {
    startServicesOnFirstConnection();
    const QString address = getWlanIpAddress();
    if (address.isEmpty()) {
        if (networkMode == WifiHotspot) {
            currentAddress = kHotspotAddress;
        } else {
            lastAddress.clear();
            currentAddress.clear();
        }
        return;
    }
    currentAddress = address;
    if (currentAddress != lastAddress) {
        lastAddress = currentAddress;
        std::lock_guard<std::mutex> lock(connectivityCheckMutex);
        connectivityCheckRequested = true;
    }
}

void MainWindow::showUsbIcon() {
    if (!usbMounted) {
        ui->upan_status->hide();
        return;
    }
    ui->upan_status->setIconSize(QSize(kStatusIconSize, kStatusIconSize));
    setStatusIcon(ui->upan_status, "top_USB");
    ui->upan_status->show();
}

void MainWindow::on_showBuild_pressed() {
    pressTab(ui->showBuild, "Build", true);
    update();
}

void MainWindow::on_showBuild_released() {
    pressTab(ui->showBuild, "Build", false);
    update();
}

void MainWindow::on_showBuild_clicked() {
    openOnce(Build::instBuild, nullptr);
}

void MainWindow::on_showControl_pressed() {
    pressTab(ui->showControl, "Control", true);
    update();
}

void MainWindow::on_showControl_released() {
    pressTab(ui->showControl, "Control", false);
    update();
}

void MainWindow::on_showControl_clicked() {
    openOnce(Control::instControl, nullptr);
}

void MainWindow::on_showTool_pressed() {
    pressTab(ui->showTool, "Tools", true);
    update();
}

void MainWindow::on_showTool_released() {
    pressTab(ui->showTool, "Tools", false);
    update();
}

void MainWindow::on_showTool_clicked() {
    openOnce(Setting::instSetting, nullptr);
}

void MainWindow::on_showInfo_pressed() {
    pressTab(ui->showInfo, "Info", true);
    update();
}

void MainWindow::on_showInfo_released() {
    pressTab(ui->showInfo, "Info", false);
    update();
}

void MainWindow::on_showInfo_clicked() {
    openOnce(About::instAbout, nullptr);
}
