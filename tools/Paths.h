#pragma once
// Every fixed path of the system, in one place. On the board PRINTER_ROOT is unset and each path is
// what it says; off the board PRINTER_ROOT names a folder that stands in for "/".
#include <string>

namespace paths {

// The folder that stands in for "/" (empty on the board). Read on every call so tests can set it.
std::string root();

// The real path of a fixed absolute path of the system: root() + fixedPath.
std::string resolve(const std::string& fixedPath);

// True when path lies inside folder (or is folder), both given as real paths.
bool isUnder(const std::string& path, const std::string& folder);

// The fixed paths, resolved.
std::string programDir();             // /opt/PROGRAM
std::string configDir();              // /opt/PROGRAM/config
std::string configFile();             // /opt/PROGRAM/config/config.json
std::string serialNumberFile();       // /opt/PROGRAM/config/serial_number
std::string logDir();                 // /opt/PROGRAM/log
std::string dataDir();                // /data
std::string mediaDir();               // /media
std::string mediaLogDir();            // /media/log
std::string resumePrintFile();        // /data/resume_print_file
std::string resumeBuildFile();        // /data/resume_build_file
std::string resumePrintDetailFile();  // /data/resume_printdetail_file
std::string motionBoardTty();         // /dev/ttyS2
std::string scannerInput();           // /dev/input/event1
std::string gpioDir();                // /sys/class/gpio
std::string pwmDir();                 // /sys/class/pwm
std::string procMounts();             // /proc/mounts
std::string procDir();                // /proc
std::string fontFile();               // /opt/qt-4.8.6/lib/fonts/code2000.ttf
std::string qtPluginDir();            // /opt/qt-4.8.6/plugins
std::string wpaSupplicantConf();      // /etc/wpa_supplicant.conf
std::string hostapdConf();            // /etc/rtl_hostapd_2G.conf
std::string udhcpdLeases();           // /var/lib/misc/udhcpd.leases
std::string macFile();                // /etc/MAC
std::string iwlistTool();             // /sbin/iwlist
std::string wifiReconnectScript();    // /bin/wifi_reconnect
std::string kernelPackagesDir();      // /opt/PROGRAM/kernel: one folder per installed version
std::string controlPackagesDir();     // /opt/PROGRAM/control
std::string libraryPackagesDir();     // /opt/PROGRAM/library
std::string softwarePackagesDir();    // /opt/PROGRAM/software

}  // namespace paths
