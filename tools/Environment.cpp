/*
 * Reads settings from the environment on each call, with nothing cached. The text settings go
 * through variable, which makes an unset variable and an empty one look the same.
 */
#include "tools/Environment.h"

#include <cstdlib>
#include <sstream>

namespace environment {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::string printerRoot() {
    // "/tmp/root//" becomes "/tmp/root", and "/" becomes empty, so a path with a leading slash can
    // be appended directly.
    std::string s = variable("PRINTER_ROOT");
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s == "/" ? std::string() : s;
}

std::string wifiInterface() {
    const std::string name = variable("PRINTER_WIFI_IFACE");
    return name.empty() ? std::string("wlan0") : name;
}

std::vector<std::string> updateServers() {
    std::istringstream words(variable("PRINTER_UPDATE_SERVERS"));
    std::vector<std::string> servers;
    for (std::string url; words >> url;) servers.push_back(url);
    // A value of nothing but blanks also yields no words and falls back here.
    if (servers.empty())
        servers = {"https://update.printer.invalid:10443", "https://update-mirror.printer.invalid:10443"};
    return servers;
}

std::string updateTestServer() {
    return "https://update-test.printer.invalid:11002";
}

std::string updateCaFile() {
    return variable("PRINTER_UPDATE_CA_FILE");
}

bool startupBenchmarkRun() {
    // Presence alone counts, so even an empty value turns this on.
    return std::getenv("PRINTER_STARTUP_BENCH") != nullptr;
}

}  // namespace environment
