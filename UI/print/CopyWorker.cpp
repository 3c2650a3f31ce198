/*
 * Runs a FileCopy on its own thread and brings the result back to the GUI thread. The thread ends
 * by emitting a queued signal, on which joinAndReport joins it and then emits finished. The
 * joinable thread doubles as the busy mark, so one worker runs one copy at a time.
 */
#include "UI/print/CopyWorker.h"

#include <QtDebug>
#include <system_error>
#include <utility>

#include "Config/Config.h"
#include "UI/shell/MainWindow.h"
#include "tools/LogSite.h"
#include "wifiDevice/myServer.h"

namespace {

CopyWorker::FreeSpace& freeSpaceOverride() {
    static CopyWorker::FreeSpace function;
    return function;
}

long long freeSpace(const QString& folder) {
    if (freeSpaceOverride()) return freeSpaceOverride()(folder);
    MainWindow* window = MainWindow::instMainWindow;
    // -1 means the space is unknown, which roomFor treats as no room.
    if (!window || !window->slicerServer) return -1;
    return window->slicerServer->check_free_space(folder.toUtf8().constData());
}

}  // namespace

CopyWorker::CopyWorker(QObject* parent) : QObject(parent) {
    // Queued, because a direct call would run on the worker, which would then join itself.
    connect(this, &CopyWorker::copyEndedOnThread, this, &CopyWorker::joinAndReport, Qt::QueuedConnection);
}

CopyWorker::~CopyWorker() {
    if (!thread.joinable()) return;
    // Cancelled before the join, which would otherwise wait for the whole copy.
    copy.cancel();
    thread.join();
}

bool CopyWorker::start(std::vector<FileCopy::Item> items, int attempts, FileCopy::Stamp stamp) {
    if (running()) return false;
    copy.reset();
    try {
        thread = std::thread([this, items = std::move(items), attempts, stamp = std::move(stamp)] {
            const int result = copy.copyAll(items, attempts, stamp);
            emit copyEndedOnThread(result, copy.copiedFiles());
        });
    } catch (const std::system_error&) {
        LOG_CRITICAL() << "create pthread copy failed";
        return false;
    }
    return true;
}

void CopyWorker::joinAndReport(int result, int copiedFiles) {
    // Joined before the signal, so a slot of finished can start the next copy.
    thread.join();
    emit finished(result, copiedFiles);
}

bool CopyWorker::roomFor(const std::vector<FileCopy::Item>& items, const QString& targetFolder) {
    const long long available = freeSpace(targetFolder);
    const std::int64_t needed = FileCopy::spaceNeeded(items);
    LOG_CRITICAL() << "allCopyBytes=" << needed << "free" << available;
    return available >= 0 && available >= needed;
}

void CopyWorker::setFreeSpace(FreeSpace function) {
    freeSpaceOverride() = std::move(function);
}

void CopyWorker::stampInternalCopy(const std::string& dst) {
    getConfigFile()->configFile()->updateFileModifyTime(dst);
}
