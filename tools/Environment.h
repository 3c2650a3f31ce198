#pragma once
// The one place that reads the program's environment variables. Off the board they move the
// system's fixed paths, pick the network interface and name the update servers; on the board
// none is set and each function returns the board's own value.
#include <string>
#include <vector>

namespace environment {

// PRINTER_ROOT: the folder that stands in for "/", without trailing slashes; empty when unset.
std::string printerRoot();

// PRINTER_WIFI_IFACE: the interface for the address, the MAC and discovery; "wlan0" when unset.
std::string wifiInterface();

// PRINTER_UPDATE_SERVERS: the base URLs of the update server and its mirror, separated by
// blanks; the deployment's placeholders when unset or empty.
std::vector<std::string> updateServers();

// The base URL of the update servers' test environment.
std::string updateTestServer();

// PRINTER_UPDATE_CA_FILE: the CA file TLS verifies the update servers against; the system's
// certificate store (the TLS library's default) when empty.
std::string updateCaFile();

// PRINTER_STARTUP_BENCH: set by the start-up benchmark, which leaves out the fixed waits and is
// told when the main window is first painted.
bool startupBenchmarkRun();

}  // namespace environment
