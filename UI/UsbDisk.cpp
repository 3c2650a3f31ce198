/*
 * Brings a USB disk onto the media folder by two routes and tells the main window. A disk present
 * at power-on is found by a thread that runs fdisk, mount and df in turn; one plugged in later
 * arrives as a hot-plug event and is mounted through the SDK. Both routes report success through
 * usbUp, which sets usbMounted and emits sig_usbMount. usbEthMonitorInit starts both, and
 * stopUsbMonitor ends both.
 */
#include "UI/UsbDisk.h"

#include <QString>
#include <QStringList>
#include <QtDebug>
#include <chrono>
#include <regex>
#include <system_error>

#include "Dialog/Notice.h"
#include "UI/MainWindow.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"
#include "tools/ProcessRunner.h"

namespace {

const char* const kMediaMountPoint = "/media";
const char* const kCodePage = "936";
constexpr std::chrono::milliseconds kToolTimeout{30000};

tools::ProcessResult runTool(const std::vector<std::string>& argv) {
    tools::ProcessOptions options;
    options.timeout = kToolTimeout;
    options.captureOutput = true;
    return tools::runProcess(argv, options);
}

}  // namespace

namespace usbdisk {

std::string firstDiskInListing(const std::string& listing) {
    // The closing \s rejects the heading "Disk /dev/sda:" while "/dev/sda1 " matches; the matched
    // blank is cut off again below. With at most one digit allowed, "/dev/sda12 " does not match.
    static const std::regex disk(R"(/dev/sd[a-z][0-9]{0,1}\s)");
    std::smatch match;
    if (!std::regex_search(listing, match, disk)) return std::string();
    const std::string found = match.str(0);
    return found.substr(0, found.size() - 1);
}

bool dfShowsMediaMounted(const std::string& dfOutput) {
    for (const QString& line : QString::fromStdString(dfOutput).split('\n'))
        if (line.contains("/dev") && line.contains(kMediaMountPoint)) return true;
    return false;
}

bool searchAndMount() {
    const tools::ProcessResult listing = runTool({"fdisk", "-l"});
    if (!listing.started) {
        LOG_CRITICAL() << "fread error";
        return false;
    }
    const std::string device = firstDiskInListing(listing.output);
    if (device.empty()) return false;
    LOG_CRITICAL() << "list.at(0)=" << QString::fromStdString(device);
    // The device is a fixed path of the system like any other: off the board it lies under the
    // root, so no disk of the machine running the program is ever mounted.
    runTool({"mount", "-t", "vfat", "-o", "codepage=936,iocharset=utf8", paths::resolve(device),
             paths::mediaDir()});
    // The result of mount is not looked at; df decides. With nothing mounted on the folder, df
    // names the file system around it, such as the one on "/", and that line lacks "/media".
    const tools::ProcessResult df = runTool({"df", paths::mediaDir()});
    if (!dfShowsMediaMounted(df.output)) {
        LOG_CRITICAL() << "else isEmpty";
        return false;
    }
    LOG_CRITICAL() << "is not Empty";
    return true;
}

}  // namespace usbdisk

void* startupSearchUdisk(void* mainWindow) {
    if (usbdisk::searchAndMount()) static_cast<MainWindow*>(mainWindow)->usbUp();
    return nullptr;
}

void hotplugStatusChangedCB(rvsdk::HotPlug::DeviceType type, const std::string& devName,
                            rvsdk::DeviceEvent event) {
    if (MainWindow::instMainWindow) MainWindow::instMainWindow->setHotPlugMsg(type, devName, event);
}

void MainWindow::usbEthMonitorInit() {
    LOG_CRITICAL();
    try {
        // A thread that cannot be created throws; caught here, the failure costs the start-up
        // search alone and the hot-plug monitor still starts.
        usbSearchThread = std::thread(startupSearchUdisk, this);
    } catch (const std::system_error&) {
        LOG_CRITICAL() << "create startupSearchUdisk pthread error.";
    }
    hotPlug.start(hotplugStatusChangedCB);
}

void MainWindow::stopUsbMonitor() {
    hotPlug.stop();
    // Waits for a search still running, since it uses this window; joinable is false when the
    // thread was never created.
    if (usbSearchThread.joinable()) usbSearchThread.join();
}

void MainWindow::setHotPlugMsg(rvsdk::HotPlug::DeviceType type, const std::string& devName,
                               rvsdk::DeviceEvent event) {
    if (type != rvsdk::HotPlug::UsbDisk) return;
    if (event == rvsdk::DeviceAdded) {
        LOG_CRITICAL() << "usb mout path: " << QString::fromStdString("/dev/" + devName);
        const int result = rvsdk::HotPlug::mountDev(devName, paths::mediaDir(), kCodePage);
        if (result == 0) {
            usbUp();
        } else {
            LOG_CRITICAL() << "mount error: " << result;
            emit sig_mountUsbError();
        }
        return;
    }
    // Any event other than DeviceAdded is handled as a removal. usbDown comes before the unmount,
    // so directly connected slots run while the folder is still mounted.
    LOG_CRITICAL() << "usb mout remove ";
    usbDown();
    rvsdk::HotPlug::unmountDev(paths::mediaDir());
}

void MainWindow::usbUp() {
    usbMounted = true;
    emit sig_usbMount();
}

void MainWindow::usbDown() {
    usbMounted = false;
    emit sig_usbUnmount();
}

void MainWindow::usbMountErrorDialogShow() {
    dialogOneButtonShow("", tr("USB Disk mount error!\nPlease try again."));
}

void MainWindow::dialogOneButtonShow(QString title, QString text) {
    showNotice(title, text);
}
