/*
 * Turns raw machine values into the page's texts and asks for free space through a replaceable
 * query that a mutex guards.
 */
#include "UI/core/MachineInfo.h"

#include <QStringList>
#include <mutex>

#include "tools/DiskSpace.h"

namespace machineinfo {

namespace {

std::mutex queryMutex;
std::function<std::optional<std::uint64_t>(const std::string&)> availableBytesQuery;

}  // namespace

QString versionText(const QString& program, const QString& board, const QString& kernel,
                    const QString& library) {
    return "v" + program + "-" + board + "-" + kernel + "-" + library;
}

QString usageText(int printMinutes, const QString& hoursWord) {
    // Integer division drops a started hour: 119 minutes give 1, 59 give 0.
    return QString::number(printMinutes / 60) + " " + hoursWord;
}

std::optional<std::uint64_t> availableBytes(const std::string& path) {
    std::function<std::optional<std::uint64_t>(const std::string&)> query;
    {
        std::lock_guard<std::mutex> lock(queryMutex);
        // Copied under the lock and called after its release, so a slow query holds up no setter
        // and a query may itself call setAvailableBytesQuery without a deadlock.
        query = availableBytesQuery;
    }
    return query ? query(path) : tools::availableBytes(path);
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
