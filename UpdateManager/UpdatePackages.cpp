/*
 * Maps package kinds, versions and URLs to places on disk, and judges names and unpacked contents
 * before they are used. Paths start from kindDir, where archives, the temp folder and version
 * folders are siblings, so the name tests keep them from colliding. checkMd5List hashes the listed
 * files through fileMd5 and stops at the first failure.
 */
#include "UpdateManager/UpdatePackages.h"

#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <fstream>

#include "tools/Paths.h"

namespace updatepackages {
namespace {

constexpr qint64 kHashBlock = 4096;
const char* const kListName = "md5sum.list";
const char* const kScriptName = "run.sh";

// Also strips the carriage return that getline leaves on lines with Windows endings.
std::string trim(const std::string& s) {
    const char* blanks = " \t\r\n\v\f";
    const size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return std::string();
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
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
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::string();
    QCryptographicHash hash(QCryptographicHash::Md5);
    char block[kHashBlock];
    for (;;) {
        const qint64 n = file.read(block, kHashBlock);
        // A read error gives no digest at all, rather than the sum of the part read so far.
        if (n < 0) return std::string();
        if (n == 0) break;
        hash.addData(block, static_cast<int>(n));
    }
    return hash.result().toHex().toStdString();
}

ListCheck checkMd5List(const std::string& dir) {
    std::ifstream list(dir + "/" + kListName);
    if (!list) return ListCheck::NoList;
    bool scriptListed = false;
    int entries = 0;
    for (std::string line; std::getline(list, line);) {
        line = trim(line);
        if (line.empty()) continue;
        const size_t blank = line.find_first_of(" \t");
        const std::string digest = trim(line.substr(0, blank));
        // The name runs from the first blank to the line's end, so it may contain spaces. A line
        // without a blank has no name and becomes BadLine.
        const std::string named = blank == std::string::npos ? std::string() : trim(line.substr(blank));
        const std::string path = normalisedRelative(named);
        if (path.empty()) return ListCheck::BadLine;
        // A listed file that is missing or unreadable hashes to empty text, which differs from the
        // digest and so is a mismatch.
        if (fileMd5(dir + "/" + path) != digest) return ListCheck::Mismatch;
        // The comparison uses the normalised path, so "./run.sh" counts as well.
        if (path == kScriptName) scriptListed = true;
        ++entries;
    }
    // getline ends the loop for a read error just as for the end of the file; bad() tells them
    // apart, so a half-read list does not pass.
    if (list.bad()) return ListCheck::NoList;
    if (entries == 0) return ListCheck::Empty;
    // The installer would run this script, so one without a listed sum fails the package.
    if (!scriptListed && QFile::exists(QString::fromStdString(dir + "/" + kScriptName)))
        return ListCheck::ScriptUncovered;
    return ListCheck::Passed;
}

}  // namespace updatepackages
