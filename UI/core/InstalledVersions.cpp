/*
 * Builds the version record from the serial number file, the version folders and the program's own
 * version; a serial number that cannot be read is logged and goes out as an empty string instead
 * of stopping the report.
 */
#include "UI/core/InstalledVersions.h"

#include <QString>
#include <QtDebug>

#include "UI/core/VersionDirectory.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"
#include "tools/ProgramVersion.h"
#include "tools/SerialNumberFile.h"

namespace {

std::string newestIn(const char* kind) {
    return newestVersionName(QString::fromStdString(paths::programDir()) + "/" + kind + "/").toStdString();
}

}  // namespace

current_version installedVersions() {
    const std::optional<std::string> serialNumber = serialnumber::readFromFile();
    if (!serialNumber) LOG_CRITICAL() << " Failed to open SERIAL_NUMBER_FILE";
    return current_version{serialNumber.value_or(std::string()), newestIn("kernel"), newestIn("control"),
                           newestIn("library"), program::version()};
}
