#pragma once
// Firmware packages for the update tests: gzip tar archives with "md5sum.list" at their top, built
// in a test's temporary root, and offered by a fake update server.
#include <map>
#include <string>
#include <vector>

#include "updatesim/FakeUpdateServer.h"

namespace testsupport {

class TempRoot;

// The contents of one package archive.
struct UpdatePackage {
    std::string kind;  // "kernel", "control", "library" or "software"
    std::string version;
    std::map<std::string, std::string> files;  // by relative path
    std::string list;                          // md5sum.list; empty: made from files; "-": none
    bool executable = true;                    // run.sh gets its execute bit
    std::string rawArchive;                    // in place of a built archive when set
    std::string md5Override;                   // the MD5 the server announces, when set
    // Hostile members, beside files (none of them goes into the list made from files):
    std::map<std::string, std::string> symlinks;   // relative path -> link target
    std::map<std::string, std::string> hardLinks;  // relative path -> a file of files it links to
    std::vector<std::string> pipes;                // relative paths of named pipes
    std::map<std::string, std::string> absolute;   // absolute member name -> content
};

// md5sum.list for the files, as md5sum writes it.
std::string md5ListFor(const std::map<std::string, std::string>& files);

// A run.sh that appends kind to ROOT/ran.log and exits with status.
std::string recordingScript(const TempRoot& root, const std::string& kind, int status = 0);
// A recording run.sh that first touches ROOT/started and waits until ROOT/release exists, 30 s
// at most: a test that fails must not leave it behind.
std::string blockingScript(const TempRoot& root, const std::string& kind);

// A package with a recording run.sh and one payload file "bin/<kind>.bin".
UpdatePackage goodPackage(const TempRoot& root, const std::string& kind, const std::string& version);

std::string buildArchive(const TempRoot& root, const UpdatePackage& package);

// The server answers "/update" with the packages, in this order, with session; each archive is
// served from "/files/<kind>-<version>.tgz". Returns each archive's content by kind.
std::map<std::string, std::string> offerPackages(updatesim::FakeUpdateServer& server, const TempRoot& root,
                                                 const std::vector<UpdatePackage>& packages,
                                                 const std::string& session = "sess-1");

// Where the manager keeps a package's archive until it is installed.
std::string archivePath(const TempRoot& root, const UpdatePackage& package);

// Control packages 2.0.0 built to do harm when unpacked and checked: a named pipe, a link to
// /dev/zero, links out of the folder (one listed with its target's digest), a hard link, an
// unlisted programming tool, an absolute member. They aim at the folder outside, which
// resetOutside fills with one file, "hostname".
struct HostilePackage {
    const char* what;
    UpdatePackage package;
};
std::vector<HostilePackage> hostilePackages(const TempRoot& root, const std::string& outside);
void resetOutside(const std::string& outside);
// Every path below dir, sorted.
std::vector<std::string> pathsBelow(const std::string& dir);

}  // namespace testsupport
