#pragma once
// Where each package kind lives, which names from the update server are safe to use, and how an
// archive and an unpacked package are checked by MD5.
#include <string>

#include "rvupserver/UpdateTypes.h"

namespace updatepackages {

// "kernel", "control", "library", "software".
const char* kindWord(rvupserver::PackageType type);
// The kind's folder, e.g. /opt/PROGRAM/kernel; one folder per installed version inside it.
std::string kindDir(rvupserver::PackageType type);

// Three non-empty runs of the digits 0 to 9 joined by two dots: "1.10.0".
bool isVersionName(const std::string& name);

// The text after the last "/" of url.
std::string archiveName(const std::string& url);
// Refuses names that would clash with the kind folder's own entries or are unprintable: empty,
// ".", "..", "temp", a version name, or holding control characters.
bool isSafeArchiveName(const std::string& name);

std::string archivePath(rvupserver::PackageType type, const std::string& url);
std::string unpackDir(rvupserver::PackageType type);  // kind folder + "/temp"
std::string versionDir(rvupserver::PackageType type, const std::string& version);
std::string installScript(rvupserver::PackageType type, const std::string& version);  // + "/run.sh"

// 32 lower-case hexadecimal digits, the file read in 4096-byte blocks; empty when it is no
// regular file (a link is not followed, a pipe or device never waited on) or unreadable.
std::string fileMd5(const std::string& path);

enum class ListCheck {
    Passed,
    NoList,      // "md5sum.list" missing or unreadable
    Empty,       // it names no file
    BadLine,     // a line names no path, an absolute one or one with ".."
    Mismatch,    // a file differs from its line, or is missing
    Unlisted,    // a file the list does not name
    NotPlain,    // an entry that is neither a folder nor a regular file of its own: a link, a hard
                 // link, a device, a pipe or a socket
    Unreadable,  // the folder could not be walked
};

// Checks an unpacked package: every entry of dir is a folder or a regular file of its own, and
// every regular file but dir/md5sum.list is named by a line of that list ("<md5> <path>", as
// md5sum writes it) and matches it. Stops at the first failure; opens nothing but regular files.
ListCheck checkMd5List(const std::string& dir);

}  // namespace updatepackages
