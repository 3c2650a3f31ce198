#pragma once
// What the fake disk tools print for a USB disk with one FAT partition mounted on "/media".

namespace usbtest {

inline const char* const kListing =
    "Disk /dev/sda: 7.5 GiB, 8053063680 bytes, 15728640 sectors\n"
    "Device     Boot Start      End  Sectors  Size Id Type\n"
    "/dev/sda1  *     2048 15728639 15726592  7.5G  c W95 FAT32 (LBA)\n";
inline const char* const kMountedDf =
    "Filesystem     1K-blocks  Used Available Use% Mounted on\n"
    "/dev/sda1        7861248  1024   7860224   1% /media\n";

}  // namespace usbtest
