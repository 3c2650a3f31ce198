#pragma once
// The fake wireless tools: one program that acts as wpa_cli, wpa_supplicant, iwlist, udhcpc,
// hostapd, udhcpd, ifconfig, ipaddr, killall or the action script wifi_reconnect, by the name it
// is run under. They act on the world under PRINTER_ROOT (World.h) and on nothing else.
#include <string>
#include <vector>

#include "tests/support/fakewifi/World.h"

namespace fakewifi {

// The names the program answers to.
const std::vector<std::string>& toolNames();

// Runs the tool `name` on the world under root, as the real one would: what it prints goes to
// standard output, the result is its exit status. Every run is logged first (logCall).
int runTool(const std::string& root, const std::string& name, const std::vector<std::string>& args);

// Appends one run to the call logs: root/.fakecalls/NAME.log gets the arguments joined by single
// blanks (the form of tests/support/FakeTools.h), root/.fakecalls/wifi-tools.log the name and
// the arguments, so the order across tools shows.
void logCall(const std::string& root, const std::string& name, const std::vector<std::string>& args);

// Splits a line typed into interactive wpa_cli as wpa_cli does: at blanks, a word that starts
// with a double quote running to the line's last double quote.
std::vector<std::string> wpaCliWords(const std::string& line);

// What iwlist prints for the access points in reach, one cell each in their order.
std::string renderScan(const std::vector<AccessPoint>& inReach);

// Ends the fake processes of that name that still run (all of them for an empty name): SIGTERM
// to each registered process that runs the installed fake program, never to any other. The count ended.
int endFakes(const std::string& root, const std::string& name);

// Installs the fakes for a root: each tool name in binDir and the scan tool and action script at
// their fixed paths as links to the program at toolPath, the configuration files of
// wpa_supplicant and hostapd and the default world where they are missing.
void install(const std::string& root, const std::string& binDir, const std::string& toolPath);

}  // namespace fakewifi
