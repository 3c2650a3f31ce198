#include "UI/core/FactoryReset.h"

#include <unistd.h>

#include <QString>
#include <QtDebug>
#include <filesystem>
#include <system_error>

#include "Config/Config.h"
#include "Files/ResumePrintConfigSaveFile.h"
#include "tools/AtomicFile.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"

namespace fs = std::filesystem;

namespace factoryreset {

namespace {

constexpr double kFactoryZOffset = 3.0;

}  // namespace

bool emptyFolder(const std::string& folder) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        LOG_CRITICAL() << "cannot read" << QString::fromStdString(folder) << error.message().c_str();
        return false;
    }
    bool removedAll = true;
    for (const fs::directory_entry& entry : entries) {
        if (entry.path().filename().string().rfind('.', 0) == 0) continue;
        // remove_all removes a link itself and does not descend through it.
        fs::remove_all(entry.path(), error);
        if (error) {
            LOG_CRITICAL() << "cannot remove" << QString::fromStdString(entry.path().string())
                           << error.message().c_str();
            removedAll = false;
        }
    }
    return removedAll;
}

bool restoreFactorySettings(const std::function<bool()>& forgetSavedNetworks) {
    Config* config = getConfigFile()->configFile();
    config->setExtruderCalibrationValue(kFactoryZOffset);
    config->setLedStatus(true);
    config->setBuzzerStatus(true);
    config->setFilamentDetect(true);

    // A resume counter still waiting to be written would bring its record back.
    FILESNAMESPACE::ResumePrintConfigSaveFile()->flush();
    bool ok = emptyFolder(paths::dataDir());
    config->setPowerOffResumePrintFileName("");

    if (!forgetSavedNetworks()) {
        LOG_CRITICAL() << "the Wi-Fi station did not forget its saved networks";
        ok = false;
    }
    if (!tools::writeFileAtomically(paths::wpaSupplicantConf(), kWpaSupplicantConf)) ok = false;
    ::sync();

    config->setPrinterLanguage("english");
    LOG_CRITICAL() << (ok ? "restored" : "restoring failed");
    return ok;
}

}  // namespace factoryreset
