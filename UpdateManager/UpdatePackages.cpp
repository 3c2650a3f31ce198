#include "UpdateManager/UpdatePackages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <filesystem>
#include <fstream>
#include <set>

#include "tools/FileDigest.h"
#include "tools/Paths.h"

namespace updatepackages {
namespace {

const char* const kListName = "md5sum.list";
const char* const kScriptName = "run.sh";

// Also strips the carriage return that getline leaves on lines with Windows endings.
std::string trim(const std::string& s) {
    const char* blanks = " \t\r\n\v\f";
    const size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return std::string();
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// Collects the regular files below dir by their paths relative to it; fails at an entry that is
// neither a folder nor a regular file with a single name. Links are looked at, never followed.
ListCheck plainFiles(const std::string& dir, std::set<std::string>& files) {
    std::error_code ec;
    namespace fs = std::filesystem;
    fs::recursive_directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path& entry = it->path();
        struct stat st {};
        if (::lstat(entry.c_str(), &st) != 0) return ListCheck::Unreadable;
        if (S_ISDIR(st.st_mode)) continue;
        if (!S_ISREG(st.st_mode) || st.st_nlink != 1) return ListCheck::NotPlain;
        files.insert(entry.lexically_relative(dir).generic_string());
    }
    return ec ? ListCheck::Unreadable : ListCheck::Passed;
}

// The path without "./" steps, or empty when it is absolute or climbs with "..".
std::string normalisedRelative(const std::string& path) {
    // "./bin//app" becomes "bin/app", while "a/../b" is refused although it would stay inside the
    // folder.
    if (path.empty() || path[0] == '/') return std::string();
    std::string out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") return std::string();
        if (!part.empty() && part != ".") out += (out.empty() ? "" : "/") + part;
        start = end + 1;
    }
    return out;
}

}  // namespace

const char* kindWord(rvupserver::PackageType type) {
    static const char* const words[] = {"kernel", "control", "library", "software"};
    // Indexed by the enum value, so the words must follow the enum's order from 0 and type must be
    // one of the four kinds.
    return words[type];
}

std::string kindDir(rvupserver::PackageType type) {
    switch (type) {
        case rvupserver::KernelPackage:
            return paths::kernelPackagesDir();
        case rvupserver::ControlPackage:
            return paths::controlPackagesDir();
        case rvupserver::LibraryPackage:
            return paths::libraryPackagesDir();
        case rvupserver::SoftwarePackage:
            return paths::softwarePackagesDir();
    }
    return std::string();
}

// Accepts exactly three groups of digits: "1.10.3" passes, "1..3" fails at its second dot and
// "1.2" has one dot too few. With no slash allowed, the name stays a direct child of the kind's
// folder.
bool isVersionName(const std::string& name) {
    int dots = 0;
    bool digitSinceDot = false;
    for (char c : name) {
        if (c == '.') {
            if (!digitSinceDot) return false;
            ++dots;
            digitSinceDot = false;
        } else if (c >= '0' && c <= '9') {
            digitSinceDot = true;
        } else {
            return false;
        }
    }
    return dots == 2 && digitSinceDot;
}

std::string archiveName(const std::string& url) {
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

bool isSafeArchiveName(const std::string& name) {
    // "temp" is the unpack folder and a name like "1.2.3" would be a version folder; an archive
    // under either name would stand in its way.
    if (name.empty() || name == "." || name == ".." || name == "temp" || isVersionName(name)) return false;
    // unsigned char keeps UTF-8 bytes above 0x7f from turning negative and being taken for control
    // characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

std::string archivePath(rvupserver::PackageType type, const std::string& url) {
    return kindDir(type) + "/" + archiveName(url);
}

std::string unpackDir(rvupserver::PackageType type) {
    return kindDir(type) + "/temp";
}

std::string versionDir(rvupserver::PackageType type, const std::string& version) {
    return kindDir(type) + "/" + version;
}

std::string installScript(rvupserver::PackageType type, const std::string& version) {
    return versionDir(type, version) + "/" + kScriptName;
}

std::string fileMd5(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::string();
    struct stat st {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && tools::hashToEnd(fd, hash);
    ::close(fd);
    return read ? tools::hexDigest(hash) : std::string();
}

ListCheck checkMd5List(const std::string& dir) {
    std::set<std::string> files;
    const ListCheck walked = plainFiles(dir, files);
    if (walked != ListCheck::Passed) return walked;
    if (!files.count(kListName)) return ListCheck::NoList;
    std::ifstream list(dir + "/" + kListName);
    if (!list) return ListCheck::NoList;
    std::set<std::string> listed;
    for (std::string line; std::getline(list, line);) {
        line = trim(line);
        if (line.empty()) continue;
        const size_t blank = line.find_first_of(" \t");
        const std::string digest = trim(line.substr(0, blank));
        const std::string named = blank == std::string::npos ? std::string() : trim(line.substr(blank));
        const std::string path = normalisedRelative(named);
        if (path.empty()) return ListCheck::BadLine;
        if (!files.count(path) || fileMd5(dir + "/" + path) != digest) return ListCheck::Mismatch;
        listed.insert(path);
    }
    if (list.bad()) return ListCheck::NoList;
    if (listed.empty()) return ListCheck::Empty;
    for (const std::string& file : files)
        if (file != kListName && !listed.count(file)) return ListCheck::Unlisted;
    return ListCheck::Passed;
}

}  // namespace updatepackages
