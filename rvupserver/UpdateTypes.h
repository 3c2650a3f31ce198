#pragma once
// The records of the update-server exchanges: what the printer reports, what a server offers and
// what is to be fetched. Plain values, copied freely.
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rvupserver {

enum PackageType { KernelPackage = 0, ControlPackage = 1, LibraryPackage = 2, SoftwarePackage = 3 };
constexpr int kPackageTypeCount = 4;

// "KernelPackage" ...: the key of a kind in a check answer.
const char* answerKey(PackageType type);
// "KernelVersion" ...: the key of a kind in a check request.
const char* requestKey(PackageType type);

struct PkgVersionInfo {
    PackageType type = KernelPackage;
    int major = 0;
    int minor = 0;
    int patch = 0;
    time_t buildTime = 0;  // seconds since 1970 UTC
};

struct CheckParam {
    std::string sn;
    std::string vid;
    std::string pid;
    std::string name;
    std::string oemName;
    PkgVersionInfo hardware;
    std::vector<PkgVersionInfo> packageVersions;  // one entry per installed kind
};

struct PackageInfo {
    PackageType type = KernelPackage;
    time_t buildTime = 0;  // "BuildTime", read as local time
    std::string version;
    std::string md5;
    std::string url;
};

struct PackageUpdateInfo {
    int code = 0;         // 0 success, -1 local failure, otherwise the server's error code
    std::string message;  // set only when the check parameters are refused
    std::string sessionID;
    std::vector<PackageInfo> packages;  // kernel, control, library, software
};

struct PkgDownloadInfo {
    PackageType type = KernelPackage;
    std::string version;
    std::string url;
    std::string filePath;  // where the archive is stored
};

struct DownloadParam {
    std::string vid;
    std::string pid;
    std::string sessionID;
    std::vector<PkgDownloadInfo> packages;  // fetched in this order
};

// The MD5 of each archive a download fetched whole (32 lower-case hex digits), by its filePath;
// taken as the bytes arrived, so nobody needs to read the archive again for it.
using ArchiveDigests = std::map<std::string, std::string>;

using ErrorCallback = std::function<void(int code, const std::string& message)>;
using CheckCallback = std::function<void(const PackageUpdateInfo& answer)>;
using DownloadResultCallback =
    std::function<void(int result, const std::string& message, const ArchiveDigests& digests)>;
using DownloadProgressCallback = std::function<void(PackageType type, double total, double now)>;

}  // namespace rvupserver
