#include "UI/core/UsbDisk.h"

#include <QString>
#include <QStringList>
#include <QtDebug>
#include <chrono>
#include <regex>
#include <system_error>

#include "tools/LogSite.h"
#include "tools/Paths.h"
#include "tools/ProcessRunner.h"

namespace {

const char* const kMediaMountPoint = "/media";
constexpr std::chrono::milliseconds kToolTimeout{30000};

tools::ProcessResult runTool(const std::vector<std::string>& argv) {
    tools::ProcessOptions options;
    options.timeout = kToolTimeout;
    options.captureOutput = true;
    return tools::runProcess(argv, options);
}

}  // namespace

namespace usbdisk {

std::string firstDiskInListing(const std::string& listing) {
    static const std::regex disk(R"(/dev/sd[a-z][0-9]{0,1}\s)");
    std::smatch match;
    if (!std::regex_search(listing, match, disk)) return std::string();
    const std::string found = match.str(0);
    return found.substr(0, found.size() - 1);
}

bool dfShowsMediaMounted(const std::string& dfOutput) {
    for (const QString& line : QString::fromStdString(dfOutput).split('\n'))
        if (line.contains("/dev") && line.contains(kMediaMountPoint)) return true;
    return false;
}

bool searchAndMount() {
    const tools::ProcessResult listing = runTool({"fdisk", "-l"});
    if (!listing.started) {
        LOG_CRITICAL() << "fread error";
        return false;
    }
    const std::string device = firstDiskInListing(listing.output);
    if (device.empty()) return false;
    LOG_CRITICAL() << "list.at(0)=" << QString::fromStdString(device);
    // The device is a fixed path of the system like any other: off the board it lies under the
    // root, so no disk of the machine running the program is ever mounted.
    runTool({"mount", "-t", "vfat", "-o", std::string("codepage=") + kCodePage + ",iocharset=utf8",
             paths::resolve(device), paths::mediaDir()});
    const tools::ProcessResult df = runTool({"df", paths::mediaDir()});
    if (!dfShowsMediaMounted(df.output)) {
        LOG_CRITICAL() << "else isEmpty";
        return false;
    }
    LOG_CRITICAL() << "is not Empty";
    return true;
}

}  // namespace usbdisk
