// The network side of the main window: Wi-Fi start, the connectivity thread, the first connection
// that starts the slicer server and the update check, and the slots the slicer server and the
// update manager reach.
#include <sys/ioctl.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QtDebug>
#include <cstdio>
#include <cstring>

#include "Config/Config.h"
#include "Dialog/SendFileDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "UI/core/InstalledVersions.h"
#include "UI/core/NetworkMonitor.h"
#include "UI/print/BuildPrint.h"
#include "UI/shell/MainWindow.h"
#include "UI/shell/SlicerHub.h"
#include "UI/update/Update.h"
#include "UpdateManager/UpdateManager.h"
#include "rvsdk/src/NetInterface.h"
#include "tools/LogSite.h"
#include "tools/ProcessRunner.h"
#include "wifi/Wifi.h"
#include "wifiDevice/myServer.h"

namespace {

constexpr int kWifiStartDelayMs = 100;
constexpr int kPingOutputMax = 2048;
constexpr int kLossAcceptedMax = 80;
// Five packets a second apart, then ping's own wait for late answers.
constexpr std::chrono::seconds kPingTimeLimit{30};
constexpr std::chrono::seconds kToolTimeLimit{10};

void firstConnectedNetworkPthread(MainWindow* window) {
    window->OrbweavePrintDeviceInit();
    window->checkFirmwareVersion();
}

}  // namespace

void MainWindow::startNetwork() {
    slicerHub = std::make_unique<SlicerHub>(*this);
    NetworkMonitor::Hooks hooks;
    hooks.checkWanted = [this] {
        std::lock_guard<std::mutex> lock(connectivityCheckMutex);
        return networkMode == WifiStation && connectivityCheckRequested;
    };
    hooks.ping = [this](const std::string& address) { return pingCheckNetwork("ping -c 5 " + address); };
    hooks.reachable = [this](const NetworkMonitor::Resolver& resolver) {
        LOG_CRITICAL() << "successful connected to internet" << QString("[%1]").arg(resolver.tag);
        {
            std::lock_guard<std::mutex> lock(internetReachableMutex);
            internetReachable = true;
        }
        std::lock_guard<std::mutex> lock(connectivityCheckMutex);
        connectivityCheckRequested = false;
    };
    networkMonitor = std::make_unique<NetworkMonitor>(hooks, NetworkMonitor::Waits());
    QTimer::singleShot(kWifiStartDelayMs, this, &MainWindow::startWIFI);
    networkMonitor->start();
}

void MainWindow::stopNetworkMonitor() {
    networkMonitor.reset();
}

void MainWindow::startWIFI() {
    LOG_CRITICAL();
    Config* config = getConfigFile()->configFile();
    if (config->getWifiHotspotStatus()) {
        wifiController->wifiApStart();
        networkMode = WifiHotspot;
        LOG_CRITICAL() << "start hostpot";
    } else if (config->getWifiStationStatus()) {
        wifiController->wifiStaStart();
        tools::ProcessOptions options;
        options.timeout = kToolTimeLimit;
        tools::runProcess({"wpa_cli", "-i", "wlan0", "enable_network", "all"}, options);
        networkMode = WifiStation;
        LOG_CRITICAL() << "start WIFI";
    } else {
        networkMode = NetworkOff;
    }
}

bool MainWindow::pingCheckNetwork(std::string command) {
    // Our own fixed command line, run as its words: no shell.
    std::vector<std::string> argv;
    for (const QString& word : QString::fromStdString(command).split(' ', Qt::SkipEmptyParts))
        argv.push_back(word.toStdString());
    tools::ProcessOptions options;
    options.captureOutput = true;
    options.timeout = kPingTimeLimit;
    const tools::ProcessResult result = tools::runProcess(argv, options);
    if (!result.started) {
        LOG_CRITICAL() << "popen file error";
        return false;
    }
    const std::string output = result.output.substr(0, kPingOutputMax);
    LOG_DEBUG() << "buff:" << QString::fromStdString(output);
    const std::optional<int> loss = pingPacketLoss(output);
    if (!loss) {
        LOG_DEBUG() << "reg error ";
        return false;
    }
    LOG_DEBUG() << "loss value: " << *loss;
    return *loss <= kLossAcceptedMax;
}

void MainWindow::startServicesOnFirstConnection() {
    if (firstConnectionDone || getWlanIpAddress().isEmpty()) return;
    {
        std::lock_guard<std::mutex> lock(internetReachableMutex);
        if (!internetReachable) return;
    }
    firstConnectionDone = true;
    firstConnectedNetwork();
}

void MainWindow::firstConnectedNetwork() {
    LOG_CRITICAL();
    // Without it the slicer server and the update check stay off for this run.
    if (!networkMonitor ||
        !networkMonitor->runFirstConnection([this] { firstConnectedNetworkPthread(this); }))
        LOG_CRITICAL() << "create pthread error";
}

void MainWindow::OrbweavePrintDeviceInit() {
    LOG_CRITICAL();
    connect(slicerServer, &myServer::sig_dialogClose, this, &MainWindow::dialogClose);
    connect(slicerServer, &myServer::sig_dialogShow, this, &MainWindow::dialogShow);
    connect(slicerServer, &myServer::sig_dialogOneButtonShow, this, &MainWindow::dialogOneButtonShow);
    connect(slicerServer, &myServer::sig_startprint, this, &MainWindow::slot_ThreadM23);
    connect(slicerServer, &myServer::sig_M601, this, &MainWindow::slot_connected);
    connect(slicerServer, &myServer::sig_M602, this, &MainWindow::slot_disconnected);
    slicerServer->setMachine(slicerHub.get());
    slicerServer->orbweaveprintServerStart();
}

void MainWindow::checkFirmwareVersion() {
    LOG_CRITICAL();
    current_version installed = installedVersions();
    LOG_CRITICAL() << "serial number" << QString::fromStdString(installed.serialNumber) << "kernel"
                   << QString::fromStdString(installed.kernelVersion) << "control"
                   << QString::fromStdString(installed.controlVersion) << "library"
                   << QString::fromStdString(installed.libraryVersion) << "software"
                   << QString::fromStdString(installed.softwareVersion);
    updateManager->checkUpdate(installed);
    updateManager->startCheckUpdatePthread();
}

void MainWindow::followPrintPage() {
    if (slicerHub) slicerHub->followPrintPage();
}

int MainWindow::getLocalMac(std::string ifname, std::string& mac) {
    mac.clear();
    ifreq answer{};
    switch (rvsdk::queryInterface(ifname, SIOCGIFHWADDR, answer)) {
        case rvsdk::InterfaceQuery::NoSocket:
            logsite::printAndLog(LOG_CRITICAL(), "get mac address socket creat error");
            return -1;
        case rvsdk::InterfaceQuery::Failed:
            logsite::printAndLog(LOG_CRITICAL(), "get mac address error");
            return -1;
        case rvsdk::InterfaceQuery::Done:
            break;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(answer.ifr_hwaddr.sa_data);
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", b[0], b[1], b[2], b[3], b[4], b[5]);
    mac = text;
    return 0;
}

void MainWindow::dialogClose() {
    closeAndForget(sendFileDialog);
}

void MainWindow::dialogShow(QString text) {
    // Always shows this text: a second request replaces the overlay, it never closes it.
    dialogClose();
    sendFileDialog = new SendFileDialog(text, nullptr);
    sendFileDialog->show();
    QCoreApplication::processEvents();
}

void MainWindow::slot_ThreadM23(QString path) {
    LOG_CRITICAL() << path;
    getConfigFile()->configFile()->updateFileModifyTime(path.toStdString());
    if (machineStatus != MachineStatus::Ready) return;
    machineStatus = MachineStatus::BuildingFromSd;
    clearAgoState();
    if (BuildPrint::instBuildPrint) return;
    openOnce(BuildPrint::instBuildPrint, path, nullptr);
    followPrintPage();
}

void MainWindow::slot_connected() {
    machineConnectState = 0;
}

void MainWindow::slot_disconnected() {
    machineConnectState = 1;
    dialogClose();
}

void MainWindow::findTheLatestFirmware() {
    LOG_CRITICAL();
    // The update page asks the same question: one wording, one translation.
    const auto text = [](const char* source) { return QCoreApplication::translate("Update", source); };
    if (BuildPrint::instBuildPrint) {
        dialogOneButtonShow(QString(), text("A new version is found."));
        return;
    }
    if (TwoButtonDialog::instTwoButtonDialog) return;
    TwoButtonDialog::instTwoButtonDialog = new TwoButtonDialog(
        text("Confirm"), text("A new version is found.\n Update firmware?"), text("Yes"), text("No"));
    const int answer = TwoButtonDialog::instTwoButtonDialog->exec();
    QCoreApplication::processEvents();
    if (answer != 1) return;
    openOnce(Update::instUpdate, true, nullptr);
}
