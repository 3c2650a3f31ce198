/*
 * Runs the real controller against the fake wireless world and turns its four outcome signals into
 * strings a test can wait for. Signals sent from another thread are delivered to the receiver only
 * while events are processed, so waiting goes through spinUntil instead of a plain sleep. Saved
 * networks are written to the configuration file before startStation, and the call list is then
 * read back with the monitor's own traffic filtered out.
 */
#include "tests/wifi/WifiTestRig.h"

#include <QCoreApplication>
#include <algorithm>
#include <thread>

#include "tools/Paths.h"

using namespace WIFINAMESPACE;

namespace wifitest {

namespace {

// The binary's application object: the controller's signals and timers need an event loop, no
// screen.
class CoreApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app = std::make_unique<QCoreApplication>(argc, argv); }
    void TearDown() override { app.reset(); }

private:
    // QCoreApplication keeps references to argc and argv, so both are members that outlive it.
    int argc = 1;
    char name[16] = "wifi_tests";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
};

// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// object.
const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new CoreApplicationEnvironment);

}  // namespace

// The controller is made in the body because makeWifi uses the receiver, which is declared after
// wifi and would not exist yet in the initialiser list.
WifiTest::WifiTest() : fake(std::make_unique<testsupport::FakeWifi>(root)) {
    wifi = makeWifi();
}

// The controller goes first, while the receiver, the record and the fake it works with still
// exist. Default destruction would end the receiver before it.
WifiTest::~WifiTest() {
    wifi.reset();
    fake.reset();
}

std::unique_ptr<Wifi> WifiTest::makeWifi() {
    auto w = std::make_unique<Wifi>(paths::iwlistTool(), "wlan0", nullptr);
    w->setTimings(testsupport::quickWifiTimings());
    const auto record = [this](const char* what) {
        return
            [this, what](QString ssid) { recorded.push_back(std::string(what) + " " + ssid.toStdString()); };
    };
    // With the receiver as context, each slot runs in the test's thread, so the record needs no
    // lock.
    QObject::connect(w.get(), &Wifi::evt_wificonnecting, &receiver, record("connecting"));
    QObject::connect(w.get(), &Wifi::evt_wificonnect_success, &receiver, record("success"));
    QObject::connect(w.get(), &Wifi::evt_wificonnect_failed, &receiver, record("failed"));
    QObject::connect(w.get(), &Wifi::evt_wifidisconnect, &receiver, record("lost"));
    return w;
}

bool WifiTest::spinUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Events come before the check and the check before the deadline, so even a zero timeout
        // tests the condition once.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::vector<std::string> WifiTest::outcomes() const {
    return recorded;
}

bool WifiTest::waitForOutcome(const std::string& outcome, std::chrono::milliseconds timeout) {
    return spinUntil([&] { return std::find(recorded.begin(), recorded.end(), outcome) != recorded.end(); },
                     timeout);
}

std::string WifiTest::eventStreamCall() const {
    return "wpa_cli -a " + paths::wifiReconnectScript() + " -i wlan0";
}

// A failed ASSERT here leaves only this helper; the calling test goes on with the failure
// recorded.
void WifiTest::startStation() {
    ASSERT_TRUE(wifi->wifiStaStart());
    ASSERT_TRUE(fake->waitForCall(eventStreamCall()));
}

std::vector<std::string> WifiTest::commandCalls() const {
    std::vector<std::string> calls;
    for (const std::string& c : fake->calls())
        if (c != "wpa_cli list_networks" && c != eventStreamCall()) calls.push_back(c);
    return calls;
}

int WifiTest::countCalls(const std::string& call) const {
    const std::vector<std::string> all = fake->calls();
    return static_cast<int>(std::count(all.begin(), all.end(), call));
}

// Replaces the whole file. The blocks get their ids in this order, starting at 0.
void WifiTest::saveNetworks(const std::vector<std::vector<std::string>>& networks) const {
    std::string text = "ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n";
    for (const auto& settings : networks) {
        text += "\nnetwork={\n";
        for (const std::string& s : settings) text += "\t" + s + "\n";
        text += "}\n";
    }
    testsupport::writeFile(paths::wpaSupplicantConf(), text);
}

WifiInfo network(const QString& ssid, WI_FI_key_mgmt mgmt, const QString& password) {
    WifiInfo info(ssid, mgmt == KeyMgmtNone ? WifiUnlocked : WifiLocked, SignalLevel2, mgmt);
    info.setPassword(password);
    return info;
}

}  // namespace wifitest
