#pragma once
// The USB disk on "/media": finding a disk that was plugged in before power-on, and the main
// window's handling of the hot-plug monitor's events (MainWindow::setHotPlugMsg and friends).
#include <string>

#include "rvsdk/src/HotPlug.h"

namespace usbdisk {

// The first SCSI disk or partition named in an "fdisk -l" listing and followed by a blank
// ("/dev/sda1"); empty when none. The listing's heading ("Disk /dev/sda: ...") does not count.
std::string firstDiskInListing(const std::string& listing);

// True when a "df" listing of the media folder names a device mounted on "/media".
bool dfShowsMediaMounted(const std::string& dfOutput);

// The whole start-up search: lists the disks, mounts the first one on the media folder and asks
// "df" whether it is mounted there. True when it is.
bool searchAndMount();

}  // namespace usbdisk

// The start-up search thread's body; the argument is the main window, told through usbUp.
void* startupSearchUdisk(void* mainWindow);

// The hot-plug monitor's callback: forwards to MainWindow::setHotPlugMsg.
void hotplugStatusChangedCB(rvsdk::HotPlug::DeviceType type, const std::string& devName,
                            rvsdk::DeviceEvent event);
