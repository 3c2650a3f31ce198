#include "wifi/Wifi.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QMetaObject>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include "tools/AtomicFile.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"
#include "tools/ProcessRunner.h"
#include "wifi/SavedNetworks.h"
#include "wifi/ScanParser.h"
#include "wifi/WpaDialogue.h"

namespace WIFINAMESPACE {

namespace {

// The interface every command but the scan names in its fixed text.
const char* const kWlan = "wlan0";
const char* const kApAddress = "10.10.100.254";
// Counts runs, not repeats: five runs have at most four waits between them.
constexpr int kScanRuns = 5;
constexpr size_t kAddNetworkAnswer = 256;
const char* const kCurrentFlag = "[CURRENT]";

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString errorText(int error) {
    return QString::fromUtf8(std::strerror(error));
}

// For the log only: words are joined without quoting, so an argument holding a space cannot be
// told from two. The process runner gets the vector itself.
QString commandText(const std::vector<std::string>& argv) {
    std::string text;
    for (const std::string& word : argv) text += (text.empty() ? "" : " ") + word;
    return QString::fromStdString(text);
}

// The network id at the start of "add_network"'s answer; -1 when it gives none.
int networkIdFrom(const std::string& answer) {
    const std::string head = answer.substr(0, kAddNetworkAnswer);
    size_t at = head.find_first_not_of(" \t\r\n");
    // The first character must be a digit because strtol would also take a sign: "FAIL" and "-1"
    // both end here.
    if (at == std::string::npos || head[at] < '0' || head[at] > '9') return -1;
    errno = 0;
    char* end = nullptr;
    const long id = std::strtol(head.c_str() + at, &end, 10);
    // A long may be wider than an int, so the int limit is tested besides errno. The number must
    // also end at a blank, a line end or the end of the text: "12\n" gives 12, "12abc" gives -1.
    if (errno != 0 || id > 0x7fffffffL || (*end && *end != '\n' && *end != '\r' && *end != ' ')) return -1;
    return static_cast<int>(id);
}

}  // namespace

Wifi::Wifi(const std::string& scanTool, const std::string& ifname, QObject* parent)
    : QObject(parent), scanTool(scanTool), ifname(ifname), dhcpTimer(new QTimer) {
    dhcpTimer->setInterval(static_cast<int>(timings.dhcpGuard.count()));
    connect(dhcpTimer, &QTimer::timeout, this, &Wifi::slt_dhcp_check, Qt::DirectConnection);
    // The monitor thread emits this signal, but a QTimer may only be started in its own thread;
    // the queued connection moves the call there.
    connect(this, &Wifi::evt_delay_start, this, &Wifi::armDhcpGuard, Qt::QueuedConnection);
}

// The join comes first, since the thread uses this object's members until it returns. The timer
// has no parent and is deleted by hand.
Wifi::~Wifi() {
    endMonitor();
    delete dhcpTimer;
}

void Wifi::endMonitor() {
    if (!monitor) return;
    // Set before the wake-up, so that the thread finds it as soon as poll returns.
    stopMonitor = true;
    const uint64_t one = 1;
    // The monitor loop never reads the descriptor, so it stays readable and wakes a poll that
    // starts later as well as one already waiting.
    if (::write(monitorWake, &one, sizeof one) < 0) LOG_CRITICAL() << "wake-up failed";
    // Callers must not hold the lock here: the thread may be waiting for it to refresh the saved
    // list and would never end. The descriptor is closed only after the join because the thread
    // still polls it.
    pthread_join(monitor, nullptr);
    ::close(monitorWake);
    monitorWake = -1;
    monitor = 0;
    LOG_DEBUG() << "monitor thread ended";
}

void Wifi::setTimings(const WifiTimings& t) {
    timings = t;
    // The timer keeps its own copy of the interval, so changing timings alone would not reach it.
    dhcpTimer->setInterval(static_cast<int>(t.dhcpGuard.count()));
}

tools::ProcessResult Wifi::run(const std::vector<std::string>& argv, bool captureOutput) {
    LOG_DEBUG() << "cmd =" << commandText(argv);
    tools::ProcessOptions options;
    options.timeout = timings.toolTimeout;
    options.captureOutput = captureOutput;
    return tools::runProcess(argv, options);
}

// The result is dropped, and the sync follows whether or not the tool succeeded.
void Wifi::runAndSync(const std::vector<std::string>& argv) {
    run(argv);
    ::sync();
}

// ---- scan and saved networks ----------------------------------------------------------------

int Wifi::scan(std::list<wifi_ap_t>& out) {
    LOG_DEBUG();
    // Cleared first, so every failure return leaves an empty list instead of an earlier scan.
    out.clear();
    const std::string tool = tools::resolveProgram(scanTool);
    if (::access(tool.c_str(), X_OK) != 0) {
        LOG_CRITICAL() << QString::fromStdString(tool) << "is not executable:" << std::strerror(errno);
        return -1;
    }
    tools::ProcessOptions options;
    options.timeout = timings.scanTimeout;
    options.captureOutput = true;
    std::string text;
    for (int runs = 1;; ++runs) {
        // The exit status is not consulted: once the tool has started and finished in time, its
        // text decides.
        const tools::ProcessResult result = tools::runProcess({scanTool, ifname, "scan"}, options);
        if (!result.started) {
            LOG_CRITICAL() << "cannot start" << QString::fromStdString(tool);
            return -2;
        }
        if (result.timedOut) {
            LOG_CRITICAL() << "no complete output from" << QString::fromStdString(tool);
            return -3;
        }
        text = result.output;
        // The text of the fifth run is parsed whatever it says, so 0 can come with an empty list.
        if (!scanNotPossible(text) || runs == kScanRuns) break;
        std::this_thread::sleep_for(timings.scanRetryWait);
        LOG_DEBUG() << QString::fromStdString(text);
    }
    out = parseScan(text);
    return 0;
}

int Wifi::HotPointManager() {
    LOG_DEBUG() << "WifiStaRunning=" + boolText(staRunning);
    if (!staRunning) return -1;
    std::lock_guard<std::recursive_mutex> guard(lock);
    const tools::ProcessResult result = run({"wpa_cli", "list_networks"}, true);
    if (!result.started) {
        logsite::printAndLog(LOG_CRITICAL(), "popen error: " + errorText(result.error));
        return -2;
    }
    // An answer cut short is no list. One read whole is, whatever wpa_cli answered: with
    // wpa_supplicant gone ("Failed to connect ...", exit status 255) no network is saved.
    if (result.timedOut || result.error != 0) {
        logsite::printAndLog(LOG_CRITICAL(),
                             "fread error: " + errorText(result.timedOut ? ETIME : result.error));
        return -3;
    }
    savedNetworks = parseSavedNetworks(result.output);
    return 0;
}

QString Wifi::getCurConnect() {
    std::lock_guard<std::recursive_mutex> guard(lock);
    // The result is ignored on purpose of the walk below: after a failed refresh it uses the list
    // of the last good one.
    HotPointManager();
    for (const wifi_ap_t& entry : savedNetworks)
        if (entry.flags.find(kCurrentFlag) != std::string::npos) return QString::fromStdString(entry.ssid);
    return QString();
}

QString Wifi::getDisConnect() {
    std::lock_guard<std::recursive_mutex> guard(lock);
    QString lost;
    // The old list is read before the refresh: once the link is lost, a fresh list no longer flags
    // the network that was current.
    for (const wifi_ap_t& entry : savedNetworks) {
        if (entry.flags.find(kCurrentFlag) != std::string::npos) {
            lost = QString::fromStdString(entry.ssid);
            break;
        }
    }
    HotPointManager();
    return lost;
}

int Wifi::removeSsid(QString ssid) {
    LOG_DEBUG();
    std::lock_guard<std::recursive_mutex> guard(lock);
    HotPointManager();
    LOG_DEBUG() << "after hotPointManager";
    const std::string name = ssid.toStdString();
    for (const wifi_ap_t& entry : savedNetworks) {
        if (entry.ssid != name) continue;
        // Only the number goes to wpa_cli; the name is compared here and never becomes an
        // argument.
        const std::string id = std::to_string(entry.networkId);
        runAndSync({"wpa_cli", "disable_network", id});
        runAndSync({"wpa_cli", "remove_network", id});
        // Without saving, the removal would last only until wpa_supplicant reads its configuration
        // again.
        runAndSync({"wpa_cli", "save_config"});
        break;
    }
    LOG_DEBUG() << "after for";
    return 0;
}

bool Wifi::removeAllSsid() {
    LOG_DEBUG();
    std::lock_guard<std::recursive_mutex> guard(lock);
    // wpa_cli exits 0 also when the daemon refused; the daemon's own answer is "OK".
    const auto answeredOk = [](const tools::ProcessResult& r) {
        // Trimming drops the line end and endsWith allows text before the answer: "OK\n" passes,
        // "FAIL\n" does not.
        return r.ok() && QString::fromStdString(r.output).trimmed().endsWith("OK");
    };
    const bool removed = answeredOk(run({"wpa_cli", "-i", kWlan, "remove_network", "all"}, true));
    const bool saved = answeredOk(run({"wpa_cli", "-i", kWlan, "save_config"}, true));
    ::sync();
    HotPointManager();
    if (!removed || !saved) LOG_CRITICAL() << "wpa_supplicant kept its networks";
    return removed && saved;
}

// ---- station and access point ---------------------------------------------------------------

bool Wifi::wifiStaStart() {
    LOG_DEBUG() << "WifiStaRunning=" + boolText(staRunning);
    if (staRunning) return true;
    if (apRunning) wifiApStop();
    // Daemons left from an earlier start are ended and old addresses flushed before the new
    // wpa_supplicant takes the interface.
    run({"ifconfig", kWlan, "down"});
    run({"killall", "wpa_supplicant"});
    run({"killall", "udhcpc"});
    run({"ifconfig", kWlan, "up"});
    run({"ipaddr", "flush", "dev", kWlan});
    // "-B" sends the daemon to the background, so the call returns instead of running into the
    // tool timeout.
    run({"wpa_supplicant", "-d", "-Dnl80211", "-iwlan0", "-c" + paths::wpaSupplicantConf(), "-B"});
    ::sync();

    // Running before the thread starts, so that its first refresh of the saved list works.
    staRunning = true;
    // An earlier endMonitor leaves this true, and the new thread would leave its loop at once.
    stopMonitor = false;
    // Each start needs a new descriptor, as the last one was closed. EFD_CLOEXEC keeps it out of
    // the programs started later.
    monitorWake = ::eventfd(0, EFD_CLOEXEC);
    if (monitorWake < 0 || pthread_create(&monitor, nullptr, Wifi_Monite, this) != 0) {
        LOG_CRITICAL() << "create pthread error";
        if (monitorWake >= 0) ::close(monitorWake);
        monitorWake = -1;
        // After a failed pthread_create the handle's content is undefined; endMonitor takes 0 to
        // mean that no thread runs.
        monitor = 0;
        staRunning = false;
        return false;
    }
    return true;
}

bool Wifi::wifiStaStop() {
    LOG_DEBUG() << "WifiStaRunning=" + boolText(staRunning);
    if (!staRunning) return true;
    endMonitor();
    run({"killall", "wpa_supplicant"});
    run({"killall", "wpa_cli"});
    run({"killall", "udhcpc"});
    run({"ifconfig", kWlan, "down"});
    run({"ipaddr", "flush", "dev", kWlan});
    ::sync();
    staRunning = false;

    // An attempt the stop cut short has failed; nobody may be left waiting for it.
    std::optional<QString> cut;
    {
        std::lock_guard<std::recursive_mutex> guard(lock);
        cut = endAttempt(attempt);
    }
    if (cut) failAttemptLater(*cut);
    return true;
}

bool Wifi::wifiApStart() {
    LOG_DEBUG() << "WifiApRunning=" + boolText(apRunning);
    if (apRunning) return true;
    if (staRunning) wifiStaStop();
    run({"ifconfig", kWlan, "down"});
    run({"ifconfig", kWlan, "up"});
    run({"ifconfig", kWlan, kApAddress});
    // The lease file's folder, and the lease file itself, created empty when missing.
    const std::string leases = paths::udhcpdLeases();
    // The slash is kept: "/a/b/x.leases" gives "/a/b/".
    run({"mkdir", "-p", leases.substr(0, leases.rfind('/') + 1)});
    run({"touch", leases});
    run({"udhcpd"});
    run({"hostapd", "-B", paths::hostapdConf()});
    ::sync();
    apRunning = true;
    return true;
}

bool Wifi::wifiApStop() {
    LOG_DEBUG() << "WifiApRunning=" + boolText(apRunning);
    if (apRunning) {
        run({"killall", "hostapd"});
        run({"killall", "udhcpd"});
        // The interface stays down; both start methods bring it up themselves.
        run({"ifconfig", kWlan, "down"});
        ::sync();
        apRunning = false;
    }
    return true;
}

// ---- joining a network ----------------------------------------------------------------------

unsigned Wifi::openAttempt(const QString& ssid) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    connectingSsid = ssid;
    connectDone = false;
    connectCountdown = timings.connectQuietIntervals;
    return ++attempt;
}

std::optional<QString> Wifi::endAttempt(unsigned which) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (which != attempt || connectDone) return std::nullopt;
    connectDone = true;
    connectCountdown = -1;
    return connectingSsid;
}

void Wifi::failAttemptLater(const QString& ssid) {
    // Queued, so the signal comes from the event loop after the caller has returned. The name is
    // captured by value because the reference may be gone by then.
    QMetaObject::invokeMethod(
        this, [this, ssid] { send_evt_wificonnect_failed(ssid); }, Qt::QueuedConnection);
}

int Wifi::wifiConnect(WifiInfo& info) {
    LOG_DEBUG();
    const QString ssid = info.ssid();
    if (!staRunning) {
        LOG_CRITICAL() << "station mode is off";
        failAttemptLater(ssid);
        return -1;
    }
    switch (checkDialogueValues(info)) {
        case DialogueRefusal::None:
            break;
        case DialogueRefusal::ControlCharacter:
            LOG_CRITICAL() << "refused: a value holds a control character";
            failAttemptLater(ssid);
            return -1;
        case DialogueRefusal::TooLong:
            LOG_CRITICAL() << "refused: a value is too long for wpa_cli";
            failAttemptLater(ssid);
            return -1;
        case DialogueRefusal::UnknownEapMethod:
            LOG_CRITICAL() << "refused: unknown EAP method";
            failAttemptLater(ssid);
            return -1;
    }

    {
        std::lock_guard<std::recursive_mutex> guard(lock);
        HotPointManager();
        const std::string name = ssid.toStdString();
        for (const wifi_ap_t& entry : savedNetworks) {
            if (entry.ssid != name) continue;
            const std::string id = std::to_string(entry.networkId);
            if (entry.flags.find(kCurrentFlag) != std::string::npos)
                runAndSync({"wpa_cli", "disable_network", id});
            runAndSync({"wpa_cli", "remove_network", id});
        }
    }

    const tools::ProcessResult added = run({"wpa_cli", "-i", kWlan, "add_network"}, true);
    const int id = added.started && !added.timedOut ? networkIdFrom(added.output) : -1;
    LOG_DEBUG() << "num:" << id;
    if (id < 0) {
        LOG_CRITICAL() << "add_network gave no network id";
        failAttemptLater(ssid);
        return -1;
    }

    if (info.wifiMgmt() == KeyMgmtNone) {
        LOG_DEBUG() << "none psk";
    } else if (info.wifiMgmt() == KeyMgmtEap) {
        logsite::printAndLog(LOG_DEBUG(), eapMethodName(info.eapMethod()));
        logsite::printAndLog(LOG_DEBUG(), phase2Name(info.eapPhsae2()));
    }
    std::string input;
    for (const DialogueLine& line : dialogueLines(id, info)) {
        LOG_DEBUG() << "cmd =" << QString::fromStdString(line.logged);
        input += line.text + "\n";
    }
    // The attempt opens before the network is selected: the link may come up while the
    // dialogue still runs, and its link-up must find the attempt open, not be followed by it.
    const unsigned opened = openAttempt(ssid);

    tools::ProcessOptions options;
    options.timeout = timings.toolTimeout;
    options.captureOutput = true;  // the tool's answers, which echo what was set
    options.input = input;
    const tools::ProcessResult dialogue = tools::runProcess({"wpa_cli", "-i", kWlan}, options);
    ::sync();
    if (!dialogue.started) {
        LOG_CRITICAL() << "wpa_cli cannot be started";
        if (endAttempt(opened)) failAttemptLater(ssid);
        return -1;
    }

    LOG_DEBUG() << "wifiConnect finished";
    return 0;
}

int Wifi::wifiAutoConnect() {
    LOG_DEBUG();
    if (!staRunning) {
        LOG_DEBUG() << "-1";
        return -1;
    }
    // Selecting one network disables the others in wpa_supplicant. The monitor calls this after a
    // failed attempt, so the station can fall back to another saved network.
    runAndSync({"wpa_cli", "-i", kWlan, "enable_network", "all"});
    return 0;
}

bool Wifi::wifiApConfig(std::string ssid, std::string password) {
    LOG_DEBUG();
    // The configuration holds one setting per line, so a line break would add a setting. The cast
    // lets UTF-8 bytes from 0x80 up pass where char is signed and they would be negative.
    for (const std::string* value : {&ssid, &password})
        for (const char c : *value)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                LOG_CRITICAL() << "refused: a value holds a control character";
                return false;
            }
    const std::optional<std::string> old = tools::readRecordFile(paths::hostapdConf());
    if (!old) {
        LOG_CRITICAL() << "cannot read" << QString::fromStdString(paths::hostapdConf());
        return false;
    }
    std::string rewritten;
    size_t start = 0;
    while (start < old->size()) {
        size_t end = old->find('\n', start);
        // A last line without a line break is written back without one, so untouched text stays
        // the same byte for byte.
        const bool lastLine = end == std::string::npos;
        if (lastLine) end = old->size();
        std::string line = old->substr(start, end - start);
        // Matches only at the start of a line: "#ssid=" and "bssid=" stay. A setting that is
        // absent is not added.
        if (line.compare(0, 5, "ssid=") == 0) line = "ssid=" + ssid;
        if (line.compare(0, 15, "wpa_passphrase=") == 0) line = "wpa_passphrase=" + password;
        rewritten += line + (lastLine ? "" : "\n");
        start = end + 1;
    }
    // Only the file changes; wifiApStart passes it to hostapd, so the values take effect at the
    // next start.
    return tools::writeFileAtomically(paths::hostapdConf(), rewritten);
}

// ---- signals --------------------------------------------------------------------------------

void Wifi::send_evt_delay_start() {
    LOG_DEBUG();
    // Emitted in the calling thread, often the monitor's; receivers living in another thread get
    // it queued under Qt's default connection.
    emit evt_delay_start();
}

void Wifi::send_evt_wificonnecting(QString ssid) {
    LOG_DEBUG() << ssid;
    emit evt_wificonnecting(ssid);
}

void Wifi::send_evt_wificonnect_success(QString ssid) {
    LOG_DEBUG() << ssid;
    emit evt_wificonnect_success(ssid);
}

void Wifi::send_evt_wificonnect_failed(QString ssid) {
    LOG_DEBUG();
    emit evt_wificonnect_failed(ssid);
}

void Wifi::send_evt_wifidisconnect(QString ssid) {
    LOG_DEBUG() << ssid;
    emit evt_wifidisconnect(ssid);
}

// ---- the DHCP guard -------------------------------------------------------------------------

void Wifi::armDhcpGuard() {
    dhcpGuard.armed();
    // Starting a running timer restarts it, so a second link-up gets the full interval.
    dhcpTimer->start();
}

void Wifi::slt_dhcp_check() {
    LOG_DEBUG();
    // A QTimer repeats by default; stopping it makes each arming fire once.
    dhcpTimer->stop();
    // The guard decides whether the callback runs, since killall would also end the client of a
    // later link-up. When the client dies, the monitor's wait in linkUp returns and the join is
    // reported as failed.
    const DhcpGuard::Expiry expiry = dhcpGuard.expire([this] {
        run({"killall", "udhcpc"});
        ::sync();
    });
    if (expiry == DhcpGuard::Expiry::Stale) LOG_DEBUG() << "guard of an earlier link-up: nothing to end";
}

}  // namespace WIFINAMESPACE
