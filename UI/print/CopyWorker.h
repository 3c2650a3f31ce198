#pragma once
// A copy of print files on a worker thread of its own, so that the screen keeps painting and a
// cancel is taken at once; the result comes back on the GUI thread. The pages' copies (before
// printing, to the other storage, of a selection) run through it.
#include <QObject>
#include <QString>
#include <functional>
#include <thread>
#include <vector>

#include "UI/core/FileCopy.h"

class CopyWorker : public QObject {
    Q_OBJECT
public:
    explicit CopyWorker(QObject* parent = nullptr);
    // A copy still under way is cancelled and waited for: it stops after its current block.
    ~CopyWorker() override;

    // Starts FileCopy::copyAll on the worker; false while a copy runs.
    bool start(std::vector<FileCopy::Item> items, int attempts, FileCopy::Stamp stamp = {});
    // From start until finished has been emitted.
    bool running() const { return thread.joinable(); }
    void cancel() { copy.cancel(); }
    void diskGone() { copy.diskGone(); }
    FileCopy::Progress progress() const { return copy.progress(); }

    // Whether the target's file system has room for the items: the free space as the main window's
    // slicer server measures it, or as the function a test puts in its place says.
    static bool roomFor(const std::vector<FileCopy::Item>& items, const QString& targetFolder);
    using FreeSpace = std::function<long long(const QString& folder)>;
    static void setFreeSpace(FreeSpace function);

    // Stamps a copy in internal storage with the configuration's next file time.
    static void stampInternalCopy(const std::string& dst);

signals:
    // On the GUI thread, the worker joined: a FileCopy::Result and the items copied.
    void finished(int result, int copiedFiles);
    // On the worker, queued to this object: the result reaches the GUI thread as values.
    void copyEndedOnThread(int result, int copiedFiles);

private:
    void joinAndReport(int result, int copiedFiles);

    FileCopy copy;
    std::thread thread;
};
