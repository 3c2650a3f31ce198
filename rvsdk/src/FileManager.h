#pragma once
// The SDK's file-system service: listings, tests, removal, renaming, copying, path splitting.
// Static forms act on a path; members act on the held fileName. A listing and a copy can also run
// on the object's worker thread, one at a time, reporting through a callback on that thread.
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "rvsdk/src/FileInfo.h"
#include "rvsdk/src/Mutex.h"

namespace rvsdk {

using CopyProgress = std::function<void(int copied, int total)>;
using CopyDone = std::function<void(int result)>;
using EntryListDone = std::function<void(int result, const std::vector<FileInfo>& list)>;

// What a worker needs, copied so the caller may drop its arguments at once.
struct AsyncCopyParam {
    std::string source;
    std::string destination;
    CopyProgress progress;
    CopyDone done;
};

struct AsyncEntryListParam {
    bool recursive = false;
    bool filesOnly = false;
    bool sorted = false;
    std::string directory;
    std::string prefix;
    std::vector<std::string> suffixes;
    EntryListDone done;
};

class FileManager {
public:
    enum Type { Unknown = 0, Other = 1, Directory = 2 };

    // Fills out (cleared first) with the entries of directory but "." and "..". Directories are
    // listed unless filesOnly and descended into when recursive; other entries only when their
    // name starts with prefix and ends with one of suffixes (empty: any), ignoring ASCII case.
    // sorted: newest mtime first. 0, or the negated error number when directory cannot be opened.
    static int entryList(std::vector<FileInfo>& out, const std::string& directory, bool recursive,
                         bool filesOnly, bool sorted, const std::string& prefix,
                         const std::vector<std::string>& suffixes);
    static int type(const std::string& path);  // Directory, Other, or Unknown when it cannot be examined
    static bool exists(const std::string& path);
    static std::string fileName(const std::string& path);  // after the last "/" or "\\"
    static std::string filePath(const std::string& path);  // before it; "./" when there is none
    // One level, 0755 less the umask; 0 when path is a directory afterwards, else -1.
    static int mkdir(const std::string& path);
    // A missing path gives 0. A directory is removed with everything below it; a symbolic link is
    // removed itself, never what it points to.
    static int remove(const std::string& path);
    // Removes the tree below path, and path itself unless keepRoot. Symbolic links inside are
    // unlinked, not followed. Missing path: 0; not a directory: -1.
    static int removeDir(const std::string& path, bool keepRoot);
    static int rename(const std::string& oldPath, const std::string& newPath);
    // Copies a regular file in 16,384-byte blocks, calling progress(copied, total) after each.
    // A destination that is the source itself is refused with -EINVAL and left untouched.
    static int copy(const std::string& source, const std::string& destination, const CopyProgress& progress);

    FileManager() = default;
    explicit FileManager(const std::string& fileName) : m_fileName(fileName) {}
    // Waits for a running worker.
    ~FileManager();
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    const std::string& fileName() const { return m_fileName; }
    void setFileName(const std::string& fileName) { m_fileName = fileName; }
    int type() const { return type(m_fileName); }
    bool exists() const { return exists(m_fileName); }
    int remove() { return remove(m_fileName); }
    int rename(const std::string& newPath) { return rename(m_fileName, newPath); }
    int copy(const std::string& destination, const CopyProgress& progress) {
        return copy(m_fileName, destination, progress);
    }
    int entryList(std::vector<FileInfo>& out, bool recursive, bool filesOnly, bool sorted,
                  const std::string& prefix, const std::vector<std::string>& suffixes) {
        return entryList(out, m_fileName, recursive, filesOnly, sorted, prefix, suffixes);
    }

    // The same on the worker thread. 0 when it started; -16 (EBUSY) while the previous worker
    // runs; the negated error number when no thread can be made. A worker counts as ended once its
    // work is done, before its callback runs, so the callback may start the next one.
    int asyncCopy(const std::string& destination, const CopyProgress& progress, const CopyDone& done);
    int asyncEntryList(const EntryListDone& callback, bool recursive, bool filesOnly, bool sorted,
                       const std::string& prefix, const std::vector<std::string>& suffixes);

private:
    int startWorker(std::function<void()> work);
    void reapWorker();

    std::string m_fileName;
    // Set while a worker does its work: the busy test. (A signal probe of the thread id cannot
    // serve: it says yes for a thread that has ended.)
    std::atomic<bool> m_running{false};
    Mutex m_workerMutex;  // guards m_worker between starters, a callback among them
    std::thread m_worker;
};

}  // namespace rvsdk
