#include "UI/core/MachineInfo.h"

#include <sys/statfs.h>

#include <QStringList>
#include <mutex>

namespace machineinfo {

namespace {

std::mutex queryMutex;
std::function<std::optional<std::uint64_t>(const std::string&)> availableBytesQuery;

std::optional<std::uint64_t> queryFileSystem(const std::string& path) {
    struct statfs fs {};
    if (::statfs(path.c_str(), &fs) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(fs.f_bavail) * static_cast<std::uint64_t>(fs.f_bsize);
}

}  // namespace

QString versionText(const QString& program, const QString& board, const QString& kernel,
                    const QString& library) {
    return "v" + program + "-" + board + "-" + kernel + "-" + library;
}

QString usageText(int printMinutes, const QString& hoursWord) {
    return QString::number(printMinutes / 60) + " " + hoursWord;
}

std::optional<std::uint64_t> availableBytes(const std::string& path) {
    std::function<std::optional<std::uint64_t>(const std::string&)> query;
    {
        std::lock_guard<std::mutex> lock(queryMutex);
        query = availableBytesQuery;
    }
    return query ? query(path) : queryFileSystem(path);
}

void setAvailableBytesQuery(std::function<std::optional<std::uint64_t>(const std::string&)> query) {
    std::lock_guard<std::mutex> lock(queryMutex);
    availableBytesQuery = std::move(query);
}

QString freeSpaceText(std::uint64_t bytes) {
    const float gigabytes = static_cast<float>(bytes) / 1000000000.0f;
    return QString::number(gigabytes, 'f', 2) + "GB";
}

}  // namespace machineinfo
