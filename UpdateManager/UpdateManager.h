#pragma once
// The firmware-update process: asks the update servers for newer packages every twelve hours (and
// when the update page asks), downloads and verifies them, announces a ready update, and installs
// it when the update page hands over with the user's consent. The main window builds the one
// manager in its constructor; it lives as long as the program.
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "UpdateManager/CurrentVersion.h"
#include "rvupserver/UpdateServer.h"

enum update_firmware_process {
    UPDATE_CHECKING = 0,          // a check is requested or under way
    UPDATE_DOWNLOAD_STARTED = 1,  // an answer with packages arrived; the archives are looked at
    UPDATE_DOWNLOADING = 2,
    UPDATE_DOWNLOADED = 3,       // every archive is present and matches its MD5: an update is ready
    UPDATE_DOWNLOAD_FAILED = 4,  // a download, a verification or an install script failed
    UPDATE_DECOMPRESSING = 5,
    UPDATE_INSTALLING = 6,
    UPDATE_INSTALLED = 7,  // final for the run
    UPDATE_LATEST = 8,     // the last check offered nothing (also after a failed check)
};

class UpdateManager : public QObject {
    Q_OBJECT
public:
    struct download_packet_info {
        rvupserver::PackageType type;
        std::string dest;     // the archive
        std::string version;  // names the version folder
        std::string md5;      // as the server sent it
    };

    UpdateManager();
    ~UpdateManager() override;

    // Takes the serial number and installed versions for every later check; sends nothing.
    void checkUpdate(current_version& cv);
    // Starts the check thread unless it runs already; the first check starts at once.
    void startCheckUpdatePthread();
    // Ends the check thread and waits for it.
    void stopCheckUpdatePthread();

    void getCurrentFirmwareUpdateProcess(update_firmware_process& out);
    void setCurrentFirmwareUpdateProcess(update_firmware_process value);
    // true: a check at the next tick of the check thread.
    void setCheckUpdateStatus(bool value);
    void getCurrentPacketDownloadProgress(rvupserver::PackageType& kind, int& percent);
    void setCurrentPacketDownloadProgress(rvupserver::PackageType kind, int percent);

    // Unpacks, verifies, moves into the version folders and runs each "run.sh", on the calling
    // (GUI) thread. 0 when every step passed; -1, with the state UPDATE_DOWNLOAD_FAILED, when one
    // failed, or nothing at all when no update is ready.
    int startInstallUpdatePackets();

    // Asks the running download to stop.
    void stopDownloadVersion();

signals:
    // Every new package is downloaded and its MD5 sum matches; emitted on a worker thread.
    void sig_findNewVersion();
    void sig_isTheLatestVersion();
    void sig_upgradeCompleted();

private:
    void checkUpdatePthread();
    int checkUpdateFromUpdateSever();
    void checkCB(const rvupserver::PackageUpdateInfo& answer);
    // Downloads what the check's answer offers and is not here intact already.
    int downloadLatestVersion(const rvupserver::PackageUpdateInfo& offered);
    void downloadProgressCB(rvupserver::PackageType kind, double total, double now);
    void downloadFinishedCB(int result, const std::string& message,
                            const rvupserver::ArchiveDigests& digests);
    int checkPacketDamage(const std::string& path, const std::string& md5);
    std::vector<download_packet_info> packages();
    bool waitTicks(int seconds);

    // Written by the check callback, read by the download callback and the installation.
    std::mutex infoMutex;
    std::vector<download_packet_info> downloadList;  // the last answer's packages, in its order
    rvupserver::PackageType currentPacket = rvupserver::KernelPackage;
    rvupserver::CheckParam checkParam;
    update_firmware_process state = UPDATE_CHECKING;
    std::mutex stateMutex;
    std::mutex progressMutex;  // currentPacket and currentProgress
    std::mutex checkMutex;     // checkUpdateStatus and checkParam
    std::thread checkThread;
    bool checkUpdateStatus = true;
    int currentProgress = 0;
    // The check thread's stop: a flag and a condition variable that cut its sleep short.
    std::mutex threadMutex;
    std::condition_variable threadWake;
    bool threadStop = false;
    // Last, so it goes first: its threads end before anything they call back into.
    rvupserver::UpdateServer server;
};
