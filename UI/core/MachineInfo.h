#pragma once
// The values of the machine-information page, each from its source, as the page shows them.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace machineinfo {

// "v" + program + "-" + board + "-" + kernel + "-" + library: "v1.1.3-2.0.5-1.0.0-1.0.0".
QString versionText(const QString& program, const QString& board, const QString& kernel,
                    const QString& library);

// Whole hours of the print time, a blank and the translated " hours": "12  hours" in English.
QString usageText(int printMinutes, const QString& hoursWord);

// Bytes an unprivileged writer may still use on the file system of path; nothing when the query
// fails.
std::optional<std::uint64_t> availableBytes(const std::string& path);
// Tests stand in for the file system's answer; an empty function restores the real query.
void setAvailableBytesQuery(std::function<std::optional<std::uint64_t>(const std::string&)> query);

// Gigabytes (10^9 bytes) with two decimals and "GB": "3.52GB".
QString freeSpaceText(std::uint64_t bytes);

}  // namespace machineinfo
