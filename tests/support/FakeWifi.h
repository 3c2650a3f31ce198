#pragma once
// The fake wireless world as a test fixture: the stateful fakes of wpa_cli, wpa_supplicant,
// iwlist, udhcpc, hostapd, udhcpd, ifconfig, ipaddr and killall first on PATH (and the scan tool
// and action script at their fixed paths) for one TempRoot. See fakewifi/README.md.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TempRoot.h"
#include "tests/support/fakewifi/World.h"
#include "wifi/WifiTimings.h"

namespace testsupport {

// The controller's waits against the fake world: short enough for a test, long enough for a
// loaded machine to deliver a link event and a lease in time.
WIFINAMESPACE::WifiTimings quickWifiTimings();

class FakeWifi {
public:
    explicit FakeWifi(const TempRoot& root,
                      std::vector<fakewifi::AccessPoint> inReach = fakewifi::defaultAccessPoints());
    // Ends the fake processes that still run (an event stream, a DHCP client).
    ~FakeWifi();
    FakeWifi(const FakeWifi&) = delete;
    FakeWifi& operator=(const FakeWifi&) = delete;

    fakewifi::World world() const;
    // Changes the world under its lock, as a tool run would.
    void edit(const std::function<void(fakewifi::World&)>& change) const;
    // iwlist prints this text in place of the cells of the access points in reach.
    void setScanOutput(const std::string& text) const;
    // The link events the action script hears: "CONNECTED", "DISCONNECTED"; "print:TEXT" makes
    // the event stream print TEXT itself, "exit" ends it.
    void pushEvent(const std::string& event) const;
    // The link of network id comes up ("CONNECTED"), or the current link drops ("DISCONNECTED").
    void linkUp(int id) const;
    void dropLink() const;

    // Every run of a fake tool, "tool arguments...", oldest first; the lines written into
    // interactive wpa_cli; wpa_supplicant's configuration file.
    std::vector<std::string> calls() const;
    std::vector<std::string> dialogue() const;
    std::string supplicantConf() const;
    void clearCalls() const;

    // Polls until the condition holds (true) or the time is up (false).
    bool waitFor(const std::function<bool(const fakewifi::World&)>& condition,
                 std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
    bool waitForCall(const std::string& call,
                     std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

private:
    std::string root_;
};

}  // namespace testsupport
