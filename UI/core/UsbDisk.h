#pragma once
// The USB disk on "/media": finding a disk that was plugged in before power-on. The main
// window's handling of the hot-plug monitor's events is in UI/shell/MainWindowUsb.cpp.
#include <string>

namespace usbdisk {

// The code page FAT names on the disk are read in.
constexpr char kCodePage[] = "936";

// The first SCSI disk or partition named in an "fdisk -l" listing and followed by a blank
// ("/dev/sda1"); empty when none. The listing's heading ("Disk /dev/sda: ...") does not count.
std::string firstDiskInListing(const std::string& listing);

// True when a "df" listing of the media folder names a device mounted on "/media".
bool dfShowsMediaMounted(const std::string& dfOutput);

// The whole start-up search: lists the disks, mounts the first one on the media folder and asks
// "df" whether it is mounted there. True when it is.
bool searchAndMount();

}  // namespace usbdisk
