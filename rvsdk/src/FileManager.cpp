/*
 * Lists, examines, removes, renames and copies files through POSIX calls, either directly on the
 * caller's thread or on a single worker thread per object. The static functions do the work and
 * report failures through RVSDK_PRINT as well as by their result. The async calls copy their
 * arguments into a parameter block and pass a closure to startWorker, which claims m_running,
 * disposes of the previous thread and starts the new one. The closure runs the static function,
 * clears m_running and then calls back, so a callback may start the next job. The destructor joins
 * whatever is still running.
 */
#include "rvsdk/src/FileManager.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "rvsdk/src/Diagnostics.h"
#include "rvsdk/src/IOBase.h"
#include "rvsdk/src/MutexLocker.h"
#include "rvsdk/src/Utils.h"

namespace rvsdk {
namespace {

constexpr size_t kCopyBlock = 16384;

// Holds references to the caller's prefix and suffixes, so it must not outlive the entryList call
// that builds it.
struct ListFilter {
    bool recursive;
    bool filesOnly;
    const std::string& prefix;
    const std::vector<std::string>& suffixes;
};

using DirectoryId = std::pair<dev_t, ino_t>;

// A failed lookup, including an entry too large for the buffer, gives an empty name, so the
// listing itself goes on.
std::string ownerName(uid_t uid) {
    passwd entry;
    passwd* found = nullptr;
    char buffer[1024];
    if (getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) != 0 || !found) return {};
    // The name points into the local buffer; returning a std::string copies it before the buffer
    // goes away.
    return found->pw_name;
}

FileInfo makeFileInfo(const std::string& path, const struct stat& st) {
    FileInfo info;
    info.type = S_ISDIR(st.st_mode) ? FileManager::Directory : FileManager::Other;
    info.size = static_cast<int>(st.st_size);
    info.mtime = static_cast<int>(st.st_mtime);
    info.path = path;
    info.owner = ownerName(st.st_uid);
    return info;
}

bool nameMatches(const std::string& name, const ListFilter& filter) {
    if (!filter.prefix.empty() && !Utils::startWith(name, filter.prefix, false)) return false;
    // Has to come before any_of, which is false for an empty range and would reject every name.
    if (filter.suffixes.empty()) return true;
    return std::any_of(filter.suffixes.begin(), filter.suffixes.end(),
                       [&](const std::string& suffix) { return Utils::endWith(name, suffix, false); });
}

// ancestors holds the directories being listed above this one: a link back up to one of them is
// listed but not entered again, which would never end.
int listDirectory(std::vector<FileInfo>& out, const std::string& directory, const ListFilter& filter,
                  std::vector<DirectoryId>& ancestors) {
    out.clear();
    DIR* dir = ::opendir(directory.c_str());
    if (!dir) {
        int err = errno;
        RVSDK_PRINT("open dir (%s) fail: %s\n", directory.c_str(), std::strerror(err));
        return -err;
    }
    struct stat self;
    // If fstat fails, nothing is pushed and the pop at the end is skipped, so the two stay paired.
    const bool known = ::fstat(::dirfd(dir), &self) == 0;
    if (known) ancestors.emplace_back(self.st_dev, self.st_ino);

    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = directory + "/" + name;
        struct stat st;
        // stat follows links, so a link to a directory is treated as a directory. A dangling link
        // fails here and is skipped without ending the listing.
        if (::stat(path.c_str(), &st) != 0) {
            RVSDK_PRINT("stat file (%s) fail: %s\n", path.c_str(), std::strerror(errno));
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            // The name filter is not applied to directories, and filesOnly only keeps them out of
            // the result. They are still entered, so a matching file is found below a directory
            // whose own name does not match.
            if (!filter.filesOnly) out.push_back(makeFileInfo(path, st));
            const DirectoryId id(st.st_dev, st.st_ino);
            // Only the chain above is checked, not everything visited. With a/b/link pointing to
            // a, ancestors holds a and a/b, so link is listed but not entered; two sibling links
            // to one outside directory are both entered.
            if (filter.recursive && std::find(ancestors.begin(), ancestors.end(), id) == ancestors.end()) {
                // A separate vector is needed because the nested call begins by clearing its
                // output, which would wipe the entries found so far.
                std::vector<FileInfo> below;
                // A subdirectory that cannot be opened loses only its own contents; the nested
                // call has printed the error and this one still returns 0.
                if (listDirectory(below, path, filter, ancestors) == 0)
                    out.insert(out.end(), std::make_move_iterator(below.begin()),
                               std::make_move_iterator(below.end()));
            }
        } else if (nameMatches(name, filter)) {
            out.push_back(makeFileInfo(path, st));
        }
    }
    ::closedir(dir);
    // Restores ancestors to its state on entry. An entry left behind would stop a later sibling
    // link to this directory from being entered.
    if (known) ancestors.pop_back();
    return 0;
}

// Symbolic links are unlinked, never entered: removing a tree must not reach outside it.
int removeTree(const std::string& path, bool keepRoot) {
    struct stat st;
    // When lstat fails, the path also goes to unlink, whose error is then the one reported.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (::unlink(path.c_str()) == 0) return 0;
        RVSDK_PRINT("_removeDir: unlink file (%s) error, %s\n", path.c_str(), std::strerror(errno));
        return -1;
    }
    DIR* dir = ::opendir(path.c_str());
    if (!dir) {
        RVSDK_PRINT("_removeDir: opendir (%s) error, %s\n", path.c_str(), std::strerror(errno));
        return -1;
    }
    int result = 0;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        // keepRoot spares only the topmost directory, so children are removed with false.
        result = removeTree(path + "/" + name, false);
        // The first failure ends the walk: entries not yet reached stay, and so do the directories
        // above the failed one.
        if (result != 0) break;
    }
    ::closedir(dir);
    if (result != 0 || keepRoot) return result;
    // rmdir accepts only an empty directory, so it has to follow the loop.
    if (::rmdir(path.c_str()) == 0) return 0;
    RVSDK_PRINT("_removeDir: rmdir(%s) fail, %s\n", path.c_str(), std::strerror(errno));
    return -1;
}

// Goes on after a short write, so a full disk reports its error rather than a silent gap.
int writeAll(int fd, const char* data, int size) {
    while (size > 0) {
        int n = IOBase::write(fd, data, static_cast<size_t>(size));
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so EIO stands in; retrying it could loop for ever.
            int err = n < 0 ? errno : EIO;
            RVSDK_PRINT("write fail: %s\n", std::strerror(err));
            return -err;
        }
        // If 10,000 bytes of a 16,384-byte block were written, the next round starts at byte
        // 10,000 with 6,384 left.
        data += n;
        size -= n;
    }
    return 0;
}

// Returns 0 at the end of the source, -1 on a read error, or the negated error number from
// writeAll. Progress is reported only once a block is written in full: with full reads, a
// 40,000-byte file reports 16,384, 32,768 and 40,000.
int copyBlocks(int source, int destination, int total, const CopyProgress& progress) {
    char block[kCopyBlock];
    int copied = 0;
    for (;;) {
        int n = IOBase::read(source, block, sizeof block);
        if (n == 0) return 0;
        if (n < 0) return -1;
        int r = writeAll(destination, block, n);
        if (r != 0) return r;
        copied += n;
        if (progress) progress(copied, total);
    }
}

// Reads errno first, so it must be called directly after the failed open, before anything that
// could change errno.
int openFailed(const std::string& path) {
    int err = errno;
    RVSDK_PRINT("open file (%s) fail: %s\n", path.c_str(), std::strerror(err));
    return -err;
}

}  // namespace

int FileManager::entryList(std::vector<FileInfo>& out, const std::string& directory, bool recursive,
                           bool filesOnly, bool sorted, const std::string& prefix,
                           const std::vector<std::string>& suffixes) {
    const ListFilter filter{recursive, filesOnly, prefix, suffixes};
    std::vector<DirectoryId> ancestors;
    int r = listDirectory(out, directory, filter, ancestors);
    // The sort is stable, so entries with the same mtime keep the order in which they were listed.
    if (r == 0 && sorted)
        std::stable_sort(out.begin(), out.end(),
                         [](const FileInfo& a, const FileInfo& b) { return a.mtime > b.mtime; });
    return r;
}

int FileManager::type(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        RVSDK_PRINT("stat fileName(%s) error: %s\n", path.c_str(), std::strerror(errno));
        return Unknown;
    }
    return S_ISDIR(st.st_mode) ? Directory : Other;
}

bool FileManager::exists(const std::string& path) {
    if (::access(path.c_str(), F_OK) == 0) return true;
    RVSDK_PRINT("access file(%s) fail: %s\n", path.c_str(), std::strerror(errno));
    return false;
}

// "/a/b.txt" gives "b.txt", a path without a separator comes back whole, and one ending in a
// separator gives an empty name.
std::string FileManager::fileName(const std::string& path) {
    size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Cuts at the same separator as fileName and drops it: "a/b/c.txt" gives "a/b".
std::string FileManager::filePath(const std::string& path) {
    size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? "./" : path.substr(0, cut);
}

int FileManager::mkdir(const std::string& path) {
    struct stat st;
    // stat follows links, so an existing link to a directory also counts as success.
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return 0;
        RVSDK_PRINT("mkdir: dir (%s) is already exist, but not direction type.\n", path.c_str());
        return -1;
    }
    if (::mkdir(path.c_str(), 0755) == 0) return 0;
    RVSDK_PRINT("mkdir: mkdir (%s) error, %s\n", path.c_str(), std::strerror(errno));
    return -1;
}

int FileManager::remove(const std::string& path) {
    struct stat st;
    // lstat still finds a dangling link, which stat would report as missing and so leave in place.
    if (::lstat(path.c_str(), &st) != 0) {
        RVSDK_PRINT("fileName(%s) not exist\n", path.c_str());
        return 0;
    }
    int result = 0;
    if (S_ISDIR(st.st_mode)) {
        result = removeDir(path, false);
    } else if (::unlink(path.c_str()) != 0) {
        int err = errno;
        RVSDK_PRINT("unlink file (%s) error: %s\n", path.c_str(), std::strerror(err));
        result = -err;
    }
    ::sync();
    return result;
}

int FileManager::removeDir(const std::string& path, bool keepRoot) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        RVSDK_PRINT("removeDir: dir(%s) not exist\n", path.c_str());
        return 0;
    }
    // Because of lstat, a link to a directory is refused here and its target stays untouched.
    if (!S_ISDIR(st.st_mode)) {
        RVSDK_PRINT("removeDir: dir(%s) not dir type\n", path.c_str());
        return -1;
    }
    int result = removeTree(path, keepRoot);
    ::sync();
    return result;
}

int FileManager::rename(const std::string& oldPath, const std::string& newPath) {
    if (::rename(oldPath.c_str(), newPath.c_str()) != 0) {
        int err = errno;
        RVSDK_PRINT("rename old (%s) to new (%s) fail: %s\n", oldPath.c_str(), newPath.c_str(),
                    std::strerror(err));
        return -err;
    }
    ::sync();
    return 0;
}

int FileManager::copy(const std::string& source, const std::string& destination,
                      const CopyProgress& progress) {
    int in = IOBase::open(source, O_RDONLY);
    if (in < 0) return openFailed(source);
    struct stat from;
    // Asks the open descriptor rather than the path, so the answer belongs to the file that will
    // be read even if the name is replaced meanwhile.
    if (::fstat(in, &from) != 0) {
        int err = errno;
        RVSDK_PRINT("stat file fail: %s\n", std::strerror(err));
        IOBase::close(in);
        return -err;
    }
    // A device such as /dev/zero never reaches an end, and copyBlocks stops only at the end or on
    // an error.
    if (!S_ISREG(from.st_mode)) {
        RVSDK_PRINT("copy: source (%s) is not a regular file\n", source.c_str());
        IOBase::close(in);
        return -EINVAL;
    }
    // Opening the destination truncates it; when it is the source, that would empty the file.
    struct stat to;
    // Device and inode together identify a file, so other spellings and links are caught too. A
    // destination that does not exist yet fails stat and passes.
    if (::stat(destination.c_str(), &to) == 0 && to.st_dev == from.st_dev && to.st_ino == from.st_ino) {
        RVSDK_PRINT("copy: source (%s) and destination (%s) are the same file\n", source.c_str(),
                    destination.c_str());
        IOBase::close(in);
        return -EINVAL;
    }
    int out = IOBase::open(destination, O_WRONLY | O_CREAT | O_TRUNC);
    if (out < 0) {
        int r = openFailed(destination);
        IOBase::close(in);
        return r;
    }
    // At least 1, so a callback may divide by total to get a percentage.
    const int total = from.st_size > 0 ? static_cast<int>(from.st_size) : 1;
    int result = copyBlocks(in, out, total, progress);
    IOBase::close(in);
    IOBase::close(out);
    ::sync();
    return result;
}

// A callback may have started the next worker meanwhile; wait for that one too.
FileManager::~FileManager() {
    for (;;) {
        std::thread previous;
        {
            // The lock covers only taking the handle. Joining while holding it could deadlock with
            // a callback that is starting the next worker and waits for the same mutex.
            MutexLocker hold(&m_workerMutex);
            previous = std::move(m_worker);
        }
        if (!previous.joinable()) return;
        // The object is being destroyed from its own callback. A thread cannot join itself, so it
        // is detached and left to finish.
        if (previous.get_id() == std::this_thread::get_id()) {
            previous.detach();
            return;
        }
        previous.join();
    }
}

int FileManager::asyncCopy(const std::string& destination, const CopyProgress& progress,
                           const CopyDone& done) {
    // The file name is copied at this point, so a later setFileName does not affect a running
    // copy.
    AsyncCopyParam param{m_fileName, destination, progress, done};
    return startWorker([this, param = std::move(param)] {
        int result = copy(param.source, param.destination, param.progress);
        m_running = false;  // from here on the worker touches only its own copy of the parameters
        if (param.done) param.done(result);
    });
}

int FileManager::asyncEntryList(const EntryListDone& callback, bool recursive, bool filesOnly, bool sorted,
                                const std::string& prefix, const std::vector<std::string>& suffixes) {
    AsyncEntryListParam param{recursive, filesOnly, sorted, m_fileName, prefix, suffixes, callback};
    return startWorker([this, param = std::move(param)] {
        // The list belongs to the worker's stack; the callback must copy whatever it wants to keep
        // after returning.
        std::vector<FileInfo> list;
        int result = entryList(list, param.directory, param.recursive, param.filesOnly, param.sorted,
                               param.prefix, param.suffixes);
        m_running = false;
        if (param.done) param.done(result, list);
    });
}

int FileManager::startWorker(std::function<void()> work) {
    bool idle = false;
    // Test and claim are one atomic step, so of two callers starting together only one gets
    // through.
    if (!m_running.compare_exchange_strong(idle, true)) {
        RVSDK_PRINT("FileManager: async thread is already running\n");
        return -EBUSY;
    }
    // Joining the old thread under this lock cannot block on its callback: m_running is already
    // claimed, so a start from there returns -EBUSY before it reaches the mutex.
    MutexLocker hold(&m_workerMutex);
    // Must come before the assignment below, since assigning to a std::thread that is still
    // joinable terminates the program.
    reapWorker();
    try {
        m_worker = std::thread(std::move(work));
    } catch (const std::system_error& e) {
        // Gives the claim back; otherwise all later starts would return -EBUSY.
        m_running = false;
        RVSDK_PRINT("FileManager: create thread error, %s\n", std::strerror(e.code().value()));
        return -e.code().value();
    }
    return 0;
}

// The previous worker has done its work; wait for its callback, unless this is that callback.
void FileManager::reapWorker() {
    if (!m_worker.joinable()) return;
    if (m_worker.get_id() == std::this_thread::get_id())
        m_worker.detach();
    else
        m_worker.join();
}

}  // namespace rvsdk
