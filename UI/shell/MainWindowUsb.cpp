// The main window's side of the USB disk: the start-up search thread and the hot-plug monitor's
// events, which mount or unmount the disk and tell the pages.
#include <QString>
#include <system_error>

#include "Dialog/Notice.h"
#include "UI/core/UsbDisk.h"
#include "UI/shell/MainWindow.h"
#include "rvsdk/src/HotPlug.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"

namespace {

void* startupSearchUdisk(void* mainWindow) {
    if (usbdisk::searchAndMount()) static_cast<MainWindow*>(mainWindow)->usbUp();
    return nullptr;
}

void hotplugStatusChangedCB(rvsdk::HotPlug::DeviceType type, const std::string& devName,
                            rvsdk::DeviceEvent event) {
    if (MainWindow::instMainWindow) MainWindow::instMainWindow->setHotPlugMsg(type, devName, event);
}

}  // namespace

void MainWindow::usbEthMonitorInit() {
    LOG_CRITICAL();
    try {
        usbSearchThread = std::thread(startupSearchUdisk, this);
    } catch (const std::system_error&) {
        LOG_CRITICAL() << "create startupSearchUdisk pthread error.";
    }
    hotPlug.start(hotplugStatusChangedCB);
}

void MainWindow::stopUsbMonitor() {
    hotPlug.stop();
    if (usbSearchThread.joinable()) usbSearchThread.join();
}

void MainWindow::setHotPlugMsg(rvsdk::HotPlug::DeviceType type, const std::string& devName,
                               rvsdk::DeviceEvent event) {
    if (type != rvsdk::HotPlug::UsbDisk) return;
    if (event == rvsdk::DeviceAdded) {
        LOG_CRITICAL() << "usb mout path: " << QString::fromStdString("/dev/" + devName);
        const int result = rvsdk::HotPlug::mountDev(devName, paths::mediaDir(), usbdisk::kCodePage);
        if (result == 0) {
            usbUp();
        } else {
            LOG_CRITICAL() << "mount error: " << result;
            emit sig_mountUsbError();
        }
        return;
    }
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
