/*
 * Turns the system's fixed absolute paths into real ones by putting the root folder in front. Each
 * named function hands its literal to resolve(), which asks root() anew, so nothing is cached here
 * and a returned string keeps the root that held when it was made. isUnder() stands apart: it
 * compares two texts and consults neither the root nor the file system.
 */
#include "tools/Paths.h"

#include "tools/Environment.h"

namespace paths {

std::string root() {
    return environment::printerRoot();
}

// Plain concatenation, so fixedPath must begin with '/'. With root "/tmp/r", "/data" becomes
// "/tmp/r/data".
std::string resolve(const std::string& fixedPath) {
    return root() + fixedPath;
}

bool isUnder(const std::string& path, const std::string& folder) {
    if (path.compare(0, folder.size(), folder) != 0) return false;
    // The match must end where a path component ends: "/data2" starts with "/data", but its next
    // character is '2', so it is not inside. The last test serves a folder written with a trailing
    // slash.
    return path.size() == folder.size() || path[folder.size()] == '/' || folder.back() == '/';
}

std::string programDir() {
    return resolve("/opt/PROGRAM");
}
std::string configDir() {
    return resolve("/opt/PROGRAM/config");
}
std::string configFile() {
    return resolve("/opt/PROGRAM/config/config.json");
}
std::string serialNumberFile() {
    return resolve("/opt/PROGRAM/config/serial_number");
}
std::string logDir() {
    return resolve("/opt/PROGRAM/log");
}
std::string dataDir() {
    return resolve("/data");
}
std::string mediaDir() {
    return resolve("/media");
}
std::string mediaLogDir() {
    return resolve("/media/log");
}
std::string resumePrintFile() {
    return resolve("/data/resume_print_file");
}
std::string resumeBuildFile() {
    return resolve("/data/resume_build_file");
}
std::string resumePrintDetailFile() {
    return resolve("/data/resume_printdetail_file");
}
std::string motionBoardTty() {
    return resolve("/dev/ttyS2");
}
std::string scannerInput() {
    return resolve("/dev/input/event1");
}
std::string gpioDir() {
    return resolve("/sys/class/gpio");
}
std::string pwmDir() {
    return resolve("/sys/class/pwm");
}
std::string procMounts() {
    return resolve("/proc/mounts");
}
std::string procDir() {
    return resolve("/proc");
}
std::string fontFile() {
    return resolve("/opt/qt-4.8.6/lib/fonts/code2000.ttf");
}
std::string qtPluginDir() {
    return resolve("/opt/qt-4.8.6/plugins");
}
std::string wpaSupplicantConf() {
    return resolve("/etc/wpa_supplicant.conf");
}
std::string hostapdConf() {
    return resolve("/etc/rtl_hostapd_2G.conf");
}
std::string udhcpdLeases() {
    return resolve("/var/lib/misc/udhcpd.leases");
}
std::string macFile() {
    return resolve("/etc/MAC");
}
std::string iwlistTool() {
    return resolve("/sbin/iwlist");
}
std::string wifiReconnectScript() {
    return resolve("/bin/wifi_reconnect");
}
std::string kernelPackagesDir() {
    return resolve("/opt/PROGRAM/kernel");
}
std::string controlPackagesDir() {
    return resolve("/opt/PROGRAM/control");
}
std::string libraryPackagesDir() {
    return resolve("/opt/PROGRAM/library");
}
std::string softwarePackagesDir() {
    return resolve("/opt/PROGRAM/software");
}

}  // namespace paths
