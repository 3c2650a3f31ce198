#pragma once
// A Wi-Fi controller on the fake wireless world, with short waits, its outcome signals recorded
// in the order they reach the GUI thread, and the log lines it wrote.
#include <gtest/gtest.h>

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/FakeWifi.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempRoot.h"
#include "wifi/Wifi.h"

namespace wifitest {

class WifiTest : public ::testing::Test {
protected:
    WifiTest();
    ~WifiTest() override;

    std::unique_ptr<WIFINAMESPACE::Wifi> makeWifi();

    // Processes the GUI thread's events until the condition holds (true) or the time is up.
    static bool spinUntil(const std::function<bool()>& condition,
                          std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // The recorded signals, "success NAME", "failed NAME", "connecting NAME", "lost NAME".
    std::vector<std::string> outcomes() const;
    bool waitForOutcome(const std::string& outcome,
                        std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Starts station mode and waits until the monitor listens to the event stream.
    void startStation();

    // The calls since the last clearCalls, without the monitor's own refreshes and stream starts.
    std::vector<std::string> commandCalls() const;
    std::string file(const std::string& fixedPath) const { return root.file(fixedPath); }
    std::string eventStreamCall() const;
    int countCalls(const std::string& call) const;
    // wpa_supplicant's configuration with these networks (blocks of "key=value" lines).
    void saveNetworks(const std::vector<std::vector<std::string>>& networks) const;

    testsupport::TempRoot root;
    std::unique_ptr<testsupport::FakeWifi> fake;
    testsupport::LogCapture log;
    std::unique_ptr<WIFINAMESPACE::Wifi> wifi;

private:
    QObject receiver;
    std::vector<std::string> recorded;
};

WIFINAMESPACE::WifiInfo network(const QString& ssid, WIFINAMESPACE::WI_FI_key_mgmt mgmt,
                                const QString& password = {});

}  // namespace wifitest
