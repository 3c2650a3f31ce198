#pragma once
// The state of the simulated wireless world under a PRINTER_ROOT: the access points in reach,
// what wpa_supplicant holds (its networks, the current one, the pending link events), which
// daemons run, the interface, and how the DHCP client behaves. Every fake tool loads it under a
// file lock, acts, and saves it, so the fakes keep state between runs as the real tools do.
// The text format is described in README.md.
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace fakewifi {

enum class Security { Open, Psk, Eap };

struct AccessPoint {
    std::string ssid;  // the network's bytes; empty (or zero bytes) for a hidden network
    Security security = Security::Open;
    int signalDbm = -60;
    std::string secret;    // pass phrase (Psk) or password (Eap)
    std::string identity;  // Eap only
};

// A network as wpa_supplicant holds it: its settings as "set_network" gave them (quotes kept).
struct Network {
    int id = 0;
    bool disabled = true;
    std::vector<std::pair<std::string, std::string>> settings;

    std::string get(const std::string& key) const;
    void set(const std::string& key, const std::string& value);
    // The name from the "ssid" setting: a quoted text or hexadecimal bytes.
    std::string ssid() const;
};

enum class DhcpMode { Lease, Never, Fail };

struct World {
    bool supplicant = false;  // wpa_supplicant runs
    bool hostapd = false;
    bool udhcpd = false;
    bool interfaceUp = false;
    std::string address;   // the interface's address, empty when none
    std::string confPath;  // the configuration wpa_supplicant was started with
    int current = -1;      // the id of the network the station is connected to
    int scanBusyRuns = 0;  // scans still answered "Scanning not possible"
    DhcpMode dhcp = DhcpMode::Lease;
    int dhcpDelayMs = 50;  // how long the DHCP client takes to get (or fail) a lease
    std::vector<AccessPoint> inReach;
    std::vector<Network> networks;
    std::deque<std::string> events;  // for the action script: "CONNECTED", "DISCONNECTED", ...

    Network* network(int id);
    // Joins the first enabled network whose credentials an access point in reach accepts, when
    // wpa_supplicant runs, the interface is up and nothing is joined: "CONNECTED" is queued.
    void associate();
    // Leaves the current network, queueing "DISCONNECTED".
    void disconnect();
};

// The access points of the run command and the default of the tests: protected, open, EAP,
// escaped (UTF-8), duplicate and hidden names, one with "Cell 5" in its name.
std::vector<AccessPoint> defaultAccessPoints();

// The world's folder under a root, and its files.
std::string worldDir(const std::string& root);
std::string worldFile(const std::string& root);
std::string cannedScanFile(const std::string& root);  // when present, iwlist prints it verbatim
std::string pidDir(const std::string& root);          // one file per running fake process
std::string callDir(const std::string& root);         // the call logs (tests/support/FakeTools.h)

std::string formatWorld(const World& world);
World parseWorld(const std::string& text);

// Holds the world's file lock while it lives; the world is loaded at once and written back by
// save(). Every fake process and the tests' helper go through it.
class LockedWorld {
public:
    explicit LockedWorld(const std::string& root);
    ~LockedWorld();
    LockedWorld(const LockedWorld&) = delete;
    LockedWorld& operator=(const LockedWorld&) = delete;

    World& operator*() { return world_; }
    World* operator->() { return &world_; }
    void save();

private:
    std::string root_;
    int lockFd_ = -1;
    World world_;
};

// Reads and writes the configuration file of wpa_supplicant: the lines before the first
// "network={" are kept as they are, then one block per network.
std::vector<Network> readSupplicantConf(const std::string& text);
std::string writeSupplicantConf(const std::string& oldText, const std::vector<Network>& networks);

// The escapes of the tools: iwlist's "\xHH" for bytes outside printable ASCII; wpa_cli's with
// "\\", "\"", "\e", "\n", "\r", "\t" besides.
std::string iwlistEscape(const std::string& bytes);
std::string wpaCliEscape(const std::string& bytes);

}  // namespace fakewifi
