#include "UI/core/FileCopy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QtDebug>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <future>
#include <map>
#include <system_error>
#include <thread>

#include "tools/DurableFile.h"
#include "tools/FileDigest.h"
#include "tools/LogSite.h"

namespace {

constexpr std::size_t kBlockSize = 4096;
constexpr qint64 kHashChunk = 1 << 20;
// The hashing thread is woken once this much more has been copied, not at every block.
constexpr qint64 kFollowStep = 256 << 10;
// Written data starts on its way to storage every few megabytes, so the final flush is short.
constexpr off_t kWritebackStep = 8 << 20;

// Reads until count bytes are in or the file ends; -1 as soon as a read fails.
ssize_t readFile(int fd, char* buffer, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd, buffer + done, count - done);
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

constexpr char kTemporarySuffix[] = ".copy";

}  // namespace

// Hashes a file that a copy is reading or writing, on a thread of its own and a little behind the
// copy, so that both digests are ready soon after the last block; the bytes it reads were just
// read or written, so they still lie in memory.
class FileCopy::Follower {
public:
    explicit Follower(const std::string& file) : path(file) {}

    void start() {
        try {
            thread = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            // Then the digest is made in finish(), on the copy's thread, once the copy is complete.
            LOG_CRITICAL() << "create pthread for the digest failed";
        }
    }
    // The copy has come this far.
    void reached(qint64 bytes) {
        std::lock_guard<std::mutex> lock(mutex);
        available = bytes;
        if (available - woken < kFollowStep) return;
        woken = available;
        changed.notify_one();
    }
    // The file's digest up to where the copy came; empty when it could not be read or the copy
    // gave up.
    QString finish(bool complete) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
            abandoned = !complete;
            changed.notify_one();
        }
        if (thread.joinable())
            thread.join();
        else if (complete)
            run();
        return complete && ok ? QString::fromStdString(tools::hexDigest(digest)) : QString();
    }

private:
    void run() {
        QFile file(QString::fromStdString(path));
        ok = file.open(QIODevice::ReadOnly);
        qint64 hashed = 0;
        while (ok) {
            qint64 until;
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [&] { return available - hashed >= kFollowStep || done; });
                if (abandoned) return;
                if (available <= hashed && done) break;
                until = available;
            }
            while (hashed < until) {
                const QByteArray chunk = file.read(std::min(kHashChunk, until - hashed));
                if (chunk.isEmpty()) {
                    ok = false;
                    break;
                }
                digest.addData(chunk);
                hashed += chunk.size();
            }
        }
        // Whatever the file holds beyond what the copy saw belongs to the comparison too.
        while (ok) {
            const QByteArray chunk = file.read(kHashChunk);
            if (chunk.isEmpty()) break;
            digest.addData(chunk);
        }
    }

    std::string path;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    qint64 available = 0;
    qint64 woken = 0;
    bool done = false;
    bool abandoned = false;
    bool ok = false;
    QCryptographicHash digest{QCryptographicHash::Md5};
};

void FileCopy::cancel() {
    std::lock_guard<std::mutex> lock(copyMutex);
    if (!stopReason) stopReason = Cancelled;
}

void FileCopy::diskGone() {
    std::lock_guard<std::mutex> lock(copyMutex);
    if (!stopReason) stopReason = DiskGone;
}

void FileCopy::reset() {
    std::lock_guard<std::mutex> lock(copyMutex);
    stopReason = 0;
}

bool FileCopy::cancelled() const {
    return stopRequested() != 0;
}

int FileCopy::stopRequested() const {
    std::lock_guard<std::mutex> lock(copyMutex);
    return stopReason;
}

FileCopy::Progress FileCopy::progress() const {
    Progress p;
    p.file = file.load();
    p.files = files.load();
    p.done = done.load();
    p.size = size.load();
    p.verifying = verifying.load();
    return p;
}

std::string FileCopy::temporaryPath(const std::string& dst) {
    return tools::hiddenSiblingPath(dst, kTemporarySuffix);
}

void FileCopy::removeLeftovers(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::string suffix = kTemporarySuffix;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() <= suffix.size() + 1 || name[0] != '.' ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string path = folder + "/" + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        LOG_CRITICAL() << "remove an unfinished copy:" << QString::fromStdString(path);
        ::unlink(path.c_str());
    }
    ::closedir(dir);
}

std::int64_t FileCopy::spaceNeeded(const std::vector<Item>& items) {
    const auto sizeOf = [](const std::string& path) -> std::int64_t {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? st.st_size : 0;
    };
    std::map<std::string, std::int64_t> held;
    std::int64_t grown = 0, most = 0;
    for (const Item& item : items) {
        auto at = held.find(item.dst);
        if (at == held.end()) at = held.emplace(item.dst, sizeOf(item.dst)).first;
        // The older file stays until its copy has arrived beside it.
        const std::int64_t copy = sizeOf(item.src);
        most = std::max(most, grown + copy);
        grown += copy - at->second;
        at->second = copy;
    }
    return most;
}

int FileCopy::copyBlocks(const std::string& src, const std::string& dst, Follower& source, Follower& copy,
                         int& kept) {
    const int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        LOG_CRITICAL() << "open sourse file error.";
        return CannotOpen;
    }
    struct stat st {};
    size = ::fstat(in, &st) == 0 ? st.st_size : 0;
    const int out = ::open(dst.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0664);
    if (out < 0) {
        LOG_CRITICAL() << "open destination file error.";
        ::close(in);
        return CannotOpen;
    }
    source.start();
    copy.start();
    int result = Copied;
    off_t written = 0, flushedUpTo = 0;
    char buffer[kBlockSize];
    for (;;) {
        std::memset(buffer, 0, sizeof buffer);
        const ssize_t n = readFile(in, buffer, sizeof buffer);
        if (n < 0) {
            LOG_CRITICAL() << "read sourse file error: " << '"' + QString::fromStdString(src) + '"';
            result = SourceUnreadable;
            break;
        }
        if (const int stop = stopRequested()) {
            LOG_CRITICAL() << "cancel copy " << QString::fromStdString(dst);
            result = stop;
            break;
        }
        if (!tools::writeAll(out, buffer, static_cast<std::size_t>(n))) {
            LOG_CRITICAL() << "copy file write fail" << std::strerror(errno);
            result = WriteFailed;
            break;
        }
        written += n;
        done = written;
        source.reached(written);
        copy.reached(written);
        if (written - flushedUpTo >= kWritebackStep) {
            ::sync_file_range(out, flushedUpTo, written - flushedUpTo, SYNC_FILE_RANGE_WRITE);
            flushedUpTo = written;
        }
        if (static_cast<std::size_t>(n) < sizeof buffer) {
            LOG_DEBUG() << "copy " << '"' + QString::fromStdString(dst) + '"' << " complete";
            break;
        }
    }
    ::close(in);
    if (result != Copied) {
        ::close(out);
        return result;
    }
    verifying = true;
    kept = out;
    return Copied;
}

// Only this copy has to reach storage, not what everybody else has written. Then it takes its
// name, in one step, so that a power cut leaves the older file of the name or the whole copy.
int FileCopy::keep(int fd, const std::string& dst, const Stamp& stamp) {
    const std::string temporary = temporaryPath(dst);
    const bool flushed = ::fdatasync(fd) == 0;
    if (::close(fd) != 0 || !flushed || ::rename(temporary.c_str(), dst.c_str()) != 0) {
        LOG_CRITICAL() << "copy file write fail" << std::strerror(errno);
        ::unlink(temporary.c_str());
        return WriteFailed;
    }
    // The copy's name in its folder survives a power cut too: a resumed job needs the file.
    tools::syncFolder(tools::folderOf(dst));
    if (stamp) stamp(dst);
    ++copied;
    return Copied;
}

int FileCopy::copyAndVerify(const std::string& src, const std::string& dst, int attempts) {
    return copyAll({{src, dst}}, attempts);
}

// A checked copy is flushed and stamped on a thread of its own while the next file is copied; the
// flushes are in order, and the first that fails ends the run as the copy under way would.
int FileCopy::copyAll(const std::vector<Item>& items, int attempts, const Stamp& stamp) {
    copied = 0;
    files = static_cast<int>(items.size());
    std::future<int> keeping;
    const auto waitForKept = [&] { return keeping.valid() ? keeping.get() : int(Copied); };
    int result = Copied;
    for (size_t i = 0; i < items.size() && result == Copied; ++i) {
        const Item& item = items[i];
        LOG_DEBUG() << "copy start targetPath:" << '"' + QString::fromStdString(item.dst) + '"';
        file = static_cast<int>(i) + 1;
        const std::string temporary = temporaryPath(item.dst);
        int fd = -1;
        result = Mismatch;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            done = 0;
            size = 0;
            verifying = false;
            if (const int stop = stopRequested()) {
                result = stop;
                break;
            }
            ::unlink(temporary.c_str());
            Follower source(item.src), copy(temporary);
            result = copyBlocks(item.src, temporary, source, copy, fd);
            const QString sourceDigest = source.finish(result == Copied);
            const QString copyDigest = copy.finish(result == Copied);
            if (result != Copied) break;
            LOG_DEBUG() << "srcFileMd5Str=" << '"' + sourceDigest + '"';
            LOG_DEBUG() << "dstFileMd5Str=" << '"' + copyDigest + '"';
            // A file that could not be read has no digest and matches nothing.
            if (!copyDigest.isEmpty() && copyDigest == sourceDigest) break;
            ::close(fd);
            fd = -1;
            result = Mismatch;
        }
        // The earlier file's failure is the run's, whatever became of this one.
        if (const int before = waitForKept(); before != Copied) {
            if (result == Copied) ::close(fd);
            result = before;
        }
        if (result != Copied) {
            ::unlink(temporary.c_str());
            break;
        }
        const std::string dst = item.dst;
        try {
            keeping =
                std::async(std::launch::async, [this, fd, dst, &stamp] { return keep(fd, dst, stamp); });
        } catch (const std::system_error&) {
            result = keep(fd, dst, stamp);
        }
    }
    if (const int last = waitForKept(); result == Copied) result = last;
    verifying = false;
    LOG_CRITICAL() << "g_isFail : " << (result == Copied ? "false" : "true") << result;
    return result;
}
