#include "UpdateManager/UpdateManager.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtDebug>
#include <cstdio>
#include <cstdlib>

#include "UpdateManager/CheckSchedule.h"
#include "UpdateManager/PackageInstall.h"
#include "UpdateManager/UpdatePackages.h"
#include "tools/DeviceIdentity.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"

namespace {

// The printer's identity towards the update servers (the ids: tools/DeviceIdentity.h).
const char* const kModelName = "Vimor";
const char* const kOemName = "None";
constexpr int kRequestTimeoutSeconds = 30;

using rvupserver::PackageType;

// Reads the first three dot-separated parts as numbers; a part that is missing, empty or not
// wholly numeric becomes 0. "1.12" gives 1, 12, 0 and "2.x3.4" gives 2, 0, 4.
rvupserver::PkgVersionInfo versionDetail(PackageType type, const std::string& text) {
    int parts[3] = {0, 0, 0};
    size_t start = 0;
    // start may equal the size, as after the dot of "1.", where substr still gives an empty part;
    // beyond the size it would throw.
    for (int i = 0; i < 3 && start <= text.size(); ++i) {
        size_t dot = text.find('.', start);
        if (dot == std::string::npos) dot = text.size();
        const std::string part = text.substr(start, dot - start);
        char* end = nullptr;
        const long value = std::strtol(part.c_str(), &end, 10);
        // strtol stops at the first character it cannot use, so the end test turns "3rc" into 0
        // instead of 3.
        parts[i] = (!part.empty() && end && *end == '\0') ? static_cast<int>(value) : 0;
        start = dot + 1;
    }
    rvupserver::PkgVersionInfo v;
    v.type = type;
    v.major = parts[0];
    v.minor = parts[1];
    v.patch = parts[2];
    return v;
}

// Whether the archive at path has the offered digest (actual: its own, empty when unreadable); one
// that has not is removed, so that the next attempt fetches it whole.
bool keptIfIntact(const std::string& path, const std::string& actual, const std::string& md5) {
    std::printf("%s\n", actual.c_str());
    if (!actual.empty() && actual == md5) return true;
    std::remove(path.c_str());
    return false;
}

void errorOccured(int code, const std::string& message) {
    std::printf("error occured: code (%d), message (%s)\n", code, message.c_str());
}

}  // namespace

UpdateManager::UpdateManager() : QObject(nullptr), server(kRequestTimeoutSeconds, false) {
    LOG_CRITICAL() << "update server url: test-env = "
                   << "false";
    server.setErrorCB(errorOccured);
    QDir program(QString::fromStdString(paths::programDir()));
    // Counts through the enum values, so the kinds must stay contiguous from kernel to software. A
    // folder that cannot be made is logged and construction goes on.
    for (int kind = rvupserver::KernelPackage; kind <= rvupserver::SoftwarePackage; ++kind) {
        const QString dir = QString::fromStdString(updatepackages::kindDir(static_cast<PackageType>(kind)));
        if (!program.mkpath(dir)) LOG_CRITICAL() << "mkdir failed:" << dir;
    }
}

UpdateManager::~UpdateManager() {
    // The check thread ends first; while running it could start another check, and so a download,
    // after the stop request.
    stopCheckUpdatePthread();
    stopDownloadVersion();
}

void UpdateManager::checkUpdate(current_version& cv) {
    // The check thread copies checkParam under the same mutex, so it sees either the old set of
    // versions or the new one, not a mixture.
    std::lock_guard<std::mutex> lock(checkMutex);
    checkParam.sn = cv.serialNumber;
    checkParam.vid = device::kVendorId;
    checkParam.pid = device::kProductId;
    checkParam.name = kModelName;
    checkParam.oemName = kOemName;
    // current_version has no hardware field; a fixed 1.0.0 is reported.
    checkParam.hardware = versionDetail(rvupserver::KernelPackage, "1.0.0");
    checkParam.packageVersions = {versionDetail(rvupserver::KernelPackage, cv.kernelVersion),
                                  versionDetail(rvupserver::ControlPackage, cv.controlVersion),
                                  versionDetail(rvupserver::LibraryPackage, cv.libraryVersion),
                                  versionDetail(rvupserver::SoftwarePackage, cv.softwareVersion)};
}

void UpdateManager::startCheckUpdatePthread() {
    std::lock_guard<std::mutex> lock(threadMutex);
    // A thread stays joinable until it is joined or moved from, so repeated calls start no second
    // one.
    if (checkThread.joinable()) return;
    // Cleared before the thread exists; a flag left from an earlier stop would end the new thread
    // at its first wait.
    threadStop = false;
    try {
        checkThread = std::thread(&UpdateManager::checkUpdatePthread, this);
    } catch (const std::system_error&) {
        // checkThread stays empty after the exception, so a later call can try again.
        LOG_CRITICAL() << "create pthread error";
    }
}

void UpdateManager::stopCheckUpdatePthread() {
    std::thread running;
    {
        std::lock_guard<std::mutex> lock(threadMutex);
        threadStop = true;
        // Moved out under the lock but joined outside it: the check thread needs threadMutex to
        // leave its wait, so joining while holding it would deadlock. A second stop finds nothing
        // to join.
        running = std::move(checkThread);
    }
    threadWake.notify_all();
    if (running.joinable()) running.join();
}

bool UpdateManager::waitTicks(int seconds) {
    std::unique_lock<std::mutex> lock(threadMutex);
    // wait_for returns the predicate's value, so the result is true after the full time and false
    // once a stop is asked for. The predicate is also tested before sleeping, so a stop set during
    // a check is not missed, and a spurious wake-up does not shorten the wait.
    return !threadWake.wait_for(lock, std::chrono::seconds(seconds), [this] { return threadStop; });
}

void UpdateManager::checkUpdatePthread() {
    // Used by this thread alone, so it needs no lock.
    updatecheck::CheckSchedule schedule;
    for (;;) {
        bool requested;
        {
            std::lock_guard<std::mutex> lock(checkMutex);
            requested = checkUpdateStatus;
        }
        int sleepSeconds = 1;
        if (requested) {
            // The request is cleared only once a check has started; after a failed start it stays
            // set and the next round tries again.
            if (checkUpdateFromUpdateSever() == 0) {
                std::lock_guard<std::mutex> lock(checkMutex);
                checkUpdateStatus = false;
                schedule.checkStarted();
            } else {
                sleepSeconds = 2;  // tried again until a check starts
            }
        } else if (schedule.idleTick()) {
            // After a started check, 43199 idle ticks count the schedule down to 0 and the next
            // one gets here. Only the two states below raise a new request, so a running download,
            // a ready update or an installation is left alone. The check itself follows in the
            // next round.
            update_firmware_process now;
            getCurrentFirmwareUpdateProcess(now);
            if (now == UPDATE_LATEST || now == UPDATE_DOWNLOAD_FAILED) setCheckUpdateStatus(true);
        }
        if (!waitTicks(sleepSeconds)) return;
    }
}

int UpdateManager::checkUpdateFromUpdateSever() {
    // If the request cannot be started, this state stays while the check thread retries.
    setCurrentFirmwareUpdateProcess(UPDATE_CHECKING);
    rvupserver::CheckParam param;
    {
        std::lock_guard<std::mutex> lock(checkMutex);
        // Works on a copy, so that checkMutex is not held during the request and callers of
        // checkUpdate or setCheckUpdateStatus need not wait for it.
        param = checkParam;
    }
    const int r = server.checkUpdate(param, [this](const rvupserver::PackageUpdateInfo& a) { checkCB(a); });
    if (r != 0) std::printf("check download error: %d\n", r);
    return r;
}

void UpdateManager::checkCB(const rvupserver::PackageUpdateInfo& answer) {
    rvupserver::PackageUpdateInfo offered = answer;
    offered.packages.clear();
    for (const rvupserver::PackageInfo& p : answer.packages) {
        // A version names a folder and the archive's name a file beside the version folders.
        if (!updatepackages::isVersionName(p.version) ||
            !updatepackages::isSafeArchiveName(updatepackages::archiveName(p.url))) {
            std::fprintf(stderr, "package not offered: %s %s\n", updatepackages::kindWord(p.type),
                         p.version.c_str());
            continue;
        }
        offered.packages.push_back(p);
    }
    std::printf("updated package: result(%d), message(%s), package count(%u)\n", answer.code,
                answer.message.c_str(), static_cast<unsigned>(offered.packages.size()));
    if (offered.packages.empty()) {
        setCurrentFirmwareUpdateProcess(UPDATE_LATEST);
        emit sig_isTheLatestVersion();
        return;
    }
    for (const rvupserver::PackageInfo& p : offered.packages)
        std::printf("%s\n%s\n%s\n%s\n", updatepackages::kindWord(p.type), p.version.c_str(), p.md5.c_str(),
                    p.url.c_str());
    std::printf("....................\n");
    std::fflush(stdout);
    downloadLatestVersion(offered);
}

int UpdateManager::downloadLatestVersion(const rvupserver::PackageUpdateInfo& offered) {
    setCurrentFirmwareUpdateProcess(UPDATE_DOWNLOAD_STARTED);
    rvupserver::DownloadParam param;
    param.vid = device::kVendorId;
    param.pid = device::kProductId;
    param.sessionID = offered.sessionID;
    std::vector<download_packet_info> list;
    for (const rvupserver::PackageInfo& p : offered.packages) {
        const std::string dest = updatepackages::archivePath(p.type, p.url);
        std::printf("dInfo.dest = %s\n", dest.c_str());
        list.push_back({p.type, dest, p.version, p.md5});
        if (checkPacketDamage(dest, p.md5) != 0) param.packages.push_back({p.type, p.version, p.url, dest});
    }
    {
        std::lock_guard<std::mutex> lock(infoMutex);
        downloadList = list;
    }
    if (param.packages.empty()) {
        LOG_CRITICAL() << "download success";
        setCurrentFirmwareUpdateProcess(UPDATE_DOWNLOADED);
        emit sig_findNewVersion();
        return 0;
    }
    setCurrentPacketDownloadProgress(param.packages.front().type, 0);
    // Set before the thread starts, so that its outcome is never overwritten.
    setCurrentFirmwareUpdateProcess(UPDATE_DOWNLOADING);
    const int r = server.download(
        param,
        [this](int result, const std::string& message, const rvupserver::ArchiveDigests& digests) {
            downloadFinishedCB(result, message, digests);
        },
        [this](PackageType kind, double total, double now) { downloadProgressCB(kind, total, now); });
    if (r != 0) {
        LOG_CRITICAL() << "download error: " << r;
        setCurrentFirmwareUpdateProcess(UPDATE_DOWNLOAD_FAILED);
        return -1;
    }
    return 0;
}

void UpdateManager::downloadProgressCB(PackageType kind, double total, double now) {
    // Leaves the progress unchanged when there is no usable total, and keeps the division below
    // away from zero.
    if (total <= 1.0) return;
    // Adding 0.5 before the cut rounds to the nearest percent: 666 of 1000 gives 67.1, stored as
    // 67.
    const int percent = static_cast<int>(now * 100 / total + 0.5);
    // Only this thread writes the progress while a download runs.
    PackageType lastKind;
    int lastPercent;
    getCurrentPacketDownloadProgress(lastKind, lastPercent);
    setCurrentPacketDownloadProgress(kind, percent);
    // Logs only when the kind or the whole percentage changes, not at every call.
    if (lastKind != kind || lastPercent != percent) LOG_DEBUG() << "downloadProgressCB" << percent;
}

void UpdateManager::downloadFinishedCB(int result, const std::string& message,
                                       const rvupserver::ArchiveDigests& digests) {
    LOG_CRITICAL() << "download completed";
    if (result != 0) {
        setCurrentFirmwareUpdateProcess(UPDATE_DOWNLOAD_FAILED);
        std::printf("download error.  %s\n", message.c_str());
        return;
    }
    // A fetched archive is judged by the digest taken as it arrived; the others were found intact
    // before the download and were not touched since.
    for (const download_packet_info& p : packages()) {
        const auto fetched = digests.find(p.dest);
        const bool intact = fetched != digests.end() ? keptIfIntact(p.dest, fetched->second, p.md5)
                                                     : QFile::exists(QString::fromStdString(p.dest));
        if (!intact) {
            setCurrentFirmwareUpdateProcess(UPDATE_DOWNLOAD_FAILED);
            return;
        }
    }
    setCurrentFirmwareUpdateProcess(UPDATE_DOWNLOADED);
    emit sig_findNewVersion();
    LOG_CRITICAL() << "download success";
}

int UpdateManager::checkPacketDamage(const std::string& path, const std::string& md5) {
    if (!QFile::exists(QString::fromStdString(path))) return -1;
    return keptIfIntact(path, updatepackages::fileMd5(path), md5) ? 0 : -1;
}

std::vector<UpdateManager::download_packet_info> UpdateManager::packages() {
    std::lock_guard<std::mutex> lock(infoMutex);
    return downloadList;
}

int UpdateManager::startInstallUpdatePackets() {
    update_firmware_process now;
    getCurrentFirmwareUpdateProcess(now);
    if (now != UPDATE_DOWNLOADED) {
        LOG_CRITICAL() << "no update ready, state" << now;
        return -1;
    }
    // What a check answering meanwhile writes is for the next installation.
    const std::vector<download_packet_info> installing = packages();
    auto fail = [this, &installing](const char* why) {
        LOG_CRITICAL() << why;
        for (const download_packet_info& p : installing)
            packageinstall::removeTree(updatepackages::unpackDir(p.type));
        setCurrentFirmwareUpdateProcess(UPDATE_DOWNLOAD_FAILED);
        return -1;
    };

    setCurrentFirmwareUpdateProcess(UPDATE_DECOMPRESSING);
    for (const download_packet_info& p : installing)
        if (!packageinstall::unpack(p.type, p.dest)) return fail("unpack error.");
    for (const download_packet_info& p : installing) {
        const updatepackages::ListCheck check =
            updatepackages::checkMd5List(updatepackages::unpackDir(p.type));
        if (check != updatepackages::ListCheck::Passed) {
            LOG_CRITICAL() << updatepackages::kindWord(p.type) << "check" << static_cast<int>(check);
            return fail("md5sum.list check error.");
        }
    }
    // Only now: a package that fails leaves every archive for the next attempt.
    for (const download_packet_info& p : installing) std::remove(p.dest.c_str());

    for (const download_packet_info& p : installing)
        if (!packageinstall::moveToVersionDir(p.type, p.version))
            return fail("move to the version folder failed.");

    setCurrentFirmwareUpdateProcess(UPDATE_INSTALLING);
    for (const download_packet_info& p : installing)
        if (!packageinstall::runScript(p.type, p.version)) return fail("run.sh failed.");
    emit sig_upgradeCompleted();
    setCurrentFirmwareUpdateProcess(UPDATE_INSTALLED);
    return 0;
}

void UpdateManager::stopDownloadVersion() {
    std::printf("stop download\n");
    server.stopDownload();
}

void UpdateManager::getCurrentFirmwareUpdateProcess(update_firmware_process& out) {
    std::lock_guard<std::mutex> lock(stateMutex);
    out = state;
}

void UpdateManager::setCurrentFirmwareUpdateProcess(update_firmware_process value) {
    std::lock_guard<std::mutex> lock(stateMutex);
    state = value;
}

void UpdateManager::setCheckUpdateStatus(bool value) {
    std::lock_guard<std::mutex> lock(checkMutex);
    checkUpdateStatus = value;
}

void UpdateManager::getCurrentPacketDownloadProgress(PackageType& kind, int& percent) {
    // Both values are read under one lock, so the percentage belongs to the kind returned with it.
    std::lock_guard<std::mutex> lock(progressMutex);
    kind = currentPacket;
    percent = currentProgress;
}

void UpdateManager::setCurrentPacketDownloadProgress(PackageType kind, int percent) {
    std::lock_guard<std::mutex> lock(progressMutex);
    currentPacket = kind;
    currentProgress = percent;
}
