#include "UI/core/LogExport.h"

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

#include "tools/DurableFile.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"

namespace logexport {

namespace {

constexpr char kLogFolderName[] = "log";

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

// The whole of one descriptor's contents into another.
bool copyBytes(int in, int out) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0;
        if (!tools::writeAll(out, buffer, static_cast<std::size_t>(n))) return false;
    }
}

// Copies one file into the open folder: a fresh temporary entry, the bytes, a sync, the rename.
bool copyInto(int folder, const std::string& name) {
    const std::string source = paths::logDir() + "/" + name;
    const std::string temporary = "." + name + ".part";
    const int in = ::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) return fail("cannot read", source);
    if (::unlinkat(folder, temporary.c_str(), 0) != 0 && errno != ENOENT) {
        ::close(in);
        return fail("cannot clear", temporary);
    }
    const int out =
        ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out < 0) {
        ::close(in);
        return fail("cannot create", temporary);
    }
    bool copied = copyBytes(in, out) && tools::syncFile(out);
    ::close(in);
    // A disk that is full or gone may say so only when the file is closed.
    copied = ::close(out) == 0 && copied;
    if (!copied) return fail("cannot copy", name);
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
    const int mediaFolder = ::open(media.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mediaFolder < 0) return failed("cannot open", media);
    if (::mkdirat(mediaFolder, kLogFolderName, 0755) != 0 && errno != EEXIST) {
        ::close(mediaFolder);
        return failed("cannot make", paths::mediaLogDir());
    }
    // "log" on the disk must be a folder of the disk itself, never a link out of it.
    const int logFolder =
        ::openat(mediaFolder, kLogFolderName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(mediaFolder);
    if (logFolder < 0) return failed("not a folder of the disk:", paths::mediaLogDir());

    bool copied = true;
    for (const std::string& name : logFileNames()) copied = copyInto(logFolder, name) && copied;
    if (!tools::syncFile(logFolder)) copied = fail("cannot sync", paths::mediaLogDir());
    ::close(logFolder);
    ::sync();
    return copied ? Result::Exported : Result::Failed;
}

}  // namespace logexport
