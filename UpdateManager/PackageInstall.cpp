#include "UpdateManager/PackageInstall.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QtDebug>
#include <cstdio>

#include "UpdateManager/UpdatePackages.h"
#include "tools/LogSite.h"
#include "tools/ProcessRunner.h"

namespace packageinstall {
namespace {

// lstat does not follow links, so a dangling link counts as present and is removed like a folder.
bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

bool removeTree(const std::string& dir) {
    if (!exists(dir)) return true;
    const tools::ProcessResult r = tools::runProcess({"rm", "-rf", dir});
    if (!r.ok()) LOG_CRITICAL() << "rm -rf failed:" << QString::fromStdString(dir) << r.exitStatus;
    // The verdict comes from the path itself; the exit status is only logged.
    return !exists(dir);
}

bool unpack(rvupserver::PackageType type, const std::string& archive) {
    const std::string dir = updatepackages::unpackDir(type);
    if (!removeTree(dir)) return false;
    if (::mkdir(dir.c_str(), 0775) != 0) {
        LOG_CRITICAL() << "mkdir failed:" << QString::fromStdString(dir);
        return false;
    }
    ::sync();
    // Owners as the archive names them would be taken over when run as root, as on the board.
    const tools::ProcessResult r = tools::runProcess({"tar", "--no-same-owner", "-xzvf", archive, "-C", dir});
    ::sync();
    if (!r.ok()) {
        LOG_CRITICAL() << "tar failed:" << QString::fromStdString(archive) << "started" << r.started << "exit"
                       << r.exitStatus;
        return false;
    }
    return true;
}

bool moveToVersionDir(rvupserver::PackageType type, const std::string& version) {
    const std::string target = updatepackages::versionDir(type, version);
    const std::string unpacked = updatepackages::unpackDir(type);
    // rename cannot replace a folder that has content, so an earlier copy of this version goes
    // first.
    if (!removeTree(target)) return false;
    if (exists(unpacked) && std::rename(unpacked.c_str(), target.c_str()) != 0) {
        LOG_CRITICAL() << "rename failed:" << QString::fromStdString(unpacked);
        return false;
    }
    ::sync();
    return true;
}

bool runScript(rvupserver::PackageType type, const std::string& version) {
    const std::string script = updatepackages::installScript(type, version);
    std::printf("%s\n", script.c_str());
    std::fflush(stdout);
    // A package without a script needs no further step, so this counts as success.
    if (!exists(script)) return true;
    const tools::ProcessResult r = tools::runProcess({script});
    if (!r.ok()) {
        LOG_CRITICAL() << "install script failed:" << QString::fromStdString(script) << "started" << r.started
                       << "exit" << r.exitStatus;
        return false;
    }
    return true;
}

}  // namespace packageinstall
