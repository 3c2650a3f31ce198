/*
 * Replaces a small file in one step and reads such files back whole. A write holds one
 * process-wide mutex from creating the temporary file to syncing the folder. The data is synced
 * before the rename, or the record's name could point at bytes that never reached the disk. An
 * ordinary failure up to the rename removes the temporary file, while a cut by the test hook
 * leaves it, as a power loss would.
 */
#include "tools/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDebug>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "tools/DurableFile.h"
#include "tools/LogSite.h"

namespace tools {
namespace {

// One write at a time in the process, so two writers never share a temporary file.
std::mutex& writerMutex() {
    static std::mutex m;
    return m;
}

// Read and replaced only while writerMutex is held.
std::function<bool(AtomicWriteStep)>& stepHook() {
    static std::function<bool(AtomicWriteStep)> hook;
    return hook;
}

// False when the test hook cuts the power after this step.
bool stepDone(AtomicWriteStep step) {
    // Calling an empty std::function would throw, so it is tested first.
    return !stepHook() || stepHook()(step);
}

bool logFailure(const char* what, const std::string& path, int error) {
    LOG_CRITICAL() << what << QString::fromStdString(path) << ":" << std::strerror(error);
    return false;
}

// A failed step before the rename: the record stays as it was and the temporary file goes.
bool discard(const char* what, const std::string& tempPath) {
    // Saved first, because unlink may overwrite errno.
    const int error = errno;
    ::unlink(tempPath.c_str());
    return logFailure(what, tempPath, error);
}

class FdCloser {
public:
    explicit FdCloser(int fd) : fd_(fd) {}
    ~FdCloser() {
        if (fd_ >= 0) ::close(fd_);
    }
    int close() {
        const int rc = ::close(fd_);
        // Cleared even when close fails, so the destructor cannot close a descriptor number that
        // has since been reused.
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

}  // namespace

std::optional<std::string> readRecordFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    FdCloser file(fd);
    struct stat st {};
    // Checks the opened file itself, not the path again; a folder can be opened read-only but ends
    // here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        // An empty file gives an empty string, which differs from nullopt.
        if (n == 0) return text;
        text.append(buffer, static_cast<size_t>(n));
    }
}

std::string atomicWriteTempPath(const std::string& path) {
    return hiddenSiblingPath(path, ".tmp");
}

bool writeFileAtomically(const std::string& path, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(writerMutex());
    const std::string tempPath = atomicWriteTempPath(path);
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return logFailure("cannot create", tempPath, errno);
    FdCloser temp(fd);
    if (!stepDone(AtomicWriteStep::TempOpened)) return false;
    if (!writeAll(fd, bytes.data(), bytes.size())) return discard("cannot write", tempPath);
    if (!stepDone(AtomicWriteStep::TempWritten)) return false;
    if (!syncFile(fd)) return discard("cannot sync", tempPath);
    if (!stepDone(AtomicWriteStep::TempSynced)) return false;
    // Closed by hand because close can still report a write error, which the destructor would
    // ignore.
    if (temp.close() != 0) return discard("cannot close", tempPath);
    if (::rename(tempPath.c_str(), path.c_str()) != 0) return discard("cannot rename", tempPath);
    if (!stepDone(AtomicWriteStep::Renamed)) return false;
    if (!syncFolder(folderOf(path))) return false;
    return stepDone(AtomicWriteStep::FolderSynced);
}

// The hook runs with this mutex held, so it must not call this function or writeFileAtomically:
// that would lock the mutex twice.
void setAtomicWriteStepHook(std::function<bool(AtomicWriteStep)> hook) {
    std::lock_guard<std::mutex> lock(writerMutex());
    stepHook() = std::move(hook);
}

}  // namespace tools
