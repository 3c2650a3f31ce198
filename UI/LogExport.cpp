#include "UI/LogExport.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <QtDebug>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/LogSite.h"
#include "tools/Paths.h"

namespace logexport {

namespace {

constexpr char kLogFolderName[] = "log";

// A descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd(fd) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd; }
    bool valid() const { return fd >= 0; }

private:
    int fd;
};

bool fail(const char* what, const std::string& name) {
    LOG_CRITICAL() << what << QString::fromStdString(name) << std::strerror(errno);
    return false;
}

Result failed(const char* what, const std::string& name) {
    fail(what, name);
    return Result::Failed;
}

// A mount point as the mount table writes it, with its octal escapes undone (a blank is "\040").
std::string unescapedMountPoint(const std::string& field) {
    const auto octal = [](char c) { return c >= '0' && c <= '7'; };
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) && octal(field[i + 2]) &&
            octal(field[i + 3])) {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

// The mount table names the disk's folder.
bool mediaMounted() {
    std::ifstream table(paths::procMounts());
    const std::string media = paths::mediaDir();
    for (std::string line; std::getline(table, line);) {
        std::istringstream words(line);
        std::string source, mountPoint;
        words >> source >> mountPoint;
        if (unescapedMountPoint(mountPoint) == media) return true;
    }
    return false;
}

// The regular files of the log folder (not links, not folders).
std::vector<std::string> logFileNames() {
    std::vector<std::string> names;
    DIR* folder = ::opendir(paths::logDir().c_str());
    if (!folder) return names;
    while (const dirent* entry = ::readdir(folder)) {
        struct stat info {};
        if (::fstatat(::dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            names.emplace_back(entry->d_name);
    }
    ::closedir(folder);
    return names;
}

// Copies one file into the open folder: a fresh temporary entry, the bytes, a sync, the rename.
bool copyInto(int folder, const std::string& name) {
    const std::string source = paths::logDir() + "/" + name;
    Fd in(::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!in.valid()) return fail("cannot read", source);
    const std::string temporary = "." + name + ".part";
    if (::unlinkat(folder, temporary.c_str(), 0) != 0 && errno != ENOENT)
        return fail("cannot clear", temporary);
    Fd out(::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!out.valid()) return fail("cannot create", temporary);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("cannot read", source);
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t written = ::write(out.get(), buffer + done, static_cast<size_t>(n - done));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return fail("cannot write", temporary);
            done += written;
        }
    }
    if (::fsync(out.get()) != 0) return fail("cannot sync", temporary);
    // The rename replaces whatever entry had the name, a link included, and never follows it.
    if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) return fail("cannot rename", name);
    return true;
}

}  // namespace

Result exportLog(bool usbMounted) {
    if (!usbMounted || !mediaMounted()) {
        LOG_CRITICAL() << "no USB disk on" << QString::fromStdString(paths::mediaDir());
        return Result::NoDisk;
    }
    const std::string media = paths::mediaDir();
    Fd mediaFolder(::open(media.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!mediaFolder.valid()) return failed("cannot open", media);
    if (::mkdirat(mediaFolder.get(), kLogFolderName, 0755) != 0 && errno != EEXIST)
        return failed("cannot make", paths::mediaLogDir());
    // "log" on the disk must be a folder of the disk itself, never a link out of it.
    Fd logFolder(
        ::openat(mediaFolder.get(), kLogFolderName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!logFolder.valid()) return failed("not a folder of the disk:", paths::mediaLogDir());

    bool copied = true;
    for (const std::string& name : logFileNames()) copied = copyInto(logFolder.get(), name) && copied;
    if (::fsync(logFolder.get()) != 0) copied = fail("cannot sync", paths::mediaLogDir());
    ::sync();
    return copied ? Result::Exported : Result::Failed;
}

}  // namespace logexport
