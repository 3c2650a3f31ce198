#include "UpdateManager/UpdateManager.h"

#include <QDir>
#include <QString>
#include <QtDebug>

#include "tools/LogSite.h"
#include "tools/Paths.h"

namespace {
// One folder per package kind, each holding one folder per installed version.
const char* const kPackageDirs[] = {"kernel", "control", "library", "software"};
}  // namespace

UpdateManager::UpdateManager() : QObject(nullptr) {
    LOG_CRITICAL();
    QDir program(QString::fromStdString(paths::programDir()));
    for (const char* kind : kPackageDirs) {
        if (!program.mkpath(kind)) LOG_CRITICAL() << "mkdir failed:" << kind;
    }
}
