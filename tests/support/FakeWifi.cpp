/*
 * Sets up a fake wireless world under one root and lets a test change it and watch what the tools
 * did. Changes go through edit, which loads the world, applies a function and saves it; world()
 * hands out a copy. The logs of tool runs are plain files, read anew on each call. The waiting
 * methods poll these two sources until a condition holds or time runs out.
 */
#include "tests/support/FakeWifi.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <thread>

#include "tests/support/fakewifi/Tools.h"
#include "tools/Paths.h"

namespace testsupport {

WIFINAMESPACE::WifiTimings quickWifiTimings() {
    using namespace std::chrono_literals;
    WIFINAMESPACE::WifiTimings t;
    t.quietInterval = 100ms;
    t.connectQuietIntervals = 10;
    t.dhcpGuard = 5s;
    t.scanRetryWait = 20ms;
    t.reopenFirstWait = 50ms;
    t.reopenLongestWait = 400ms;
    return t;
}

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The condition is tested before the clock, so it runs at least once even with a zero timeout, and
// once more after the last sleep.
template <typename Condition>
bool poll(Condition condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

FakeWifi::FakeWifi(const TempRoot& root, std::vector<fakewifi::AccessPoint> inReach) : root_(root.path()) {
    fakewifi::install(root_, root.fakeBinDir(), FAKE_WIFI_TOOL_PATH);
    edit([&inReach](fakewifi::World& w) { w.inReach = std::move(inReach); });
}

FakeWifi::~FakeWifi() {
    fakewifi::endFakes(root_, "");
}

fakewifi::World FakeWifi::world() const {
    fakewifi::LockedWorld locked(root_);
    return *locked;
}

void FakeWifi::edit(const std::function<void(fakewifi::World&)>& change) const {
    fakewifi::LockedWorld locked(root_);
    change(*locked);
    // The change reaches the other users of the world only through save(), which must come while
    // locked still exists.
    locked.save();
}

void FakeWifi::setScanOutput(const std::string& text) const {
    writeFile(fakewifi::cannedScanFile(root_), text);
}

void FakeWifi::pushEvent(const std::string& event) const {
    edit([&event](fakewifi::World& w) { w.events.push_back(event); });
}

void FakeWifi::linkUp(int id) const {
    // Id and event go in with one edit, so nobody who takes the lock sees the new link without its
    // event.
    edit([id](fakewifi::World& w) {
        w.current = id;
        w.events.push_back("CONNECTED");
    });
}

void FakeWifi::dropLink() const {
    edit([](fakewifi::World& w) { w.disconnect(); });
}

std::vector<std::string> FakeWifi::calls() const {
    return lines(readFile(fakewifi::callDir(root_) + "/wifi-tools.log"));
}

std::vector<std::string> FakeWifi::dialogue() const {
    return lines(readFile(fakewifi::callDir(root_) + "/wpa_cli.input.log"));
}

std::string FakeWifi::supplicantConf() const {
    // Swaps the current program root for this fixture's: with root "/tmp/a", "/tmp/a/etc/x" is cut
    // to "/etc/x" and put after root_.
    return readFile(root_ + paths::wpaSupplicantConf().substr(paths::root().size()));
}

void FakeWifi::clearCalls() const {
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(fakewifi::callDir(root_), ec))
        std::filesystem::remove(entry.path(), ec);
}

bool FakeWifi::waitFor(const std::function<bool(const fakewifi::World&)>& condition,
                       std::chrono::milliseconds timeout) const {
    // Each round takes a new copy, and the condition runs on it after world() has let go of its
    // lock, so it may itself call methods that take the lock.
    return poll([&] { return condition(world()); }, timeout);
}

bool FakeWifi::waitForCall(const std::string& call, std::chrono::milliseconds timeout) const {
    return poll(
        [&] {
            // The whole line must match, and calls logged before the wait began count too;
            // clearCalls beforehand rules those out.
            const std::vector<std::string> all = calls();
            return std::find(all.begin(), all.end(), call) != all.end();
        },
        timeout);
}

}  // namespace testsupport
