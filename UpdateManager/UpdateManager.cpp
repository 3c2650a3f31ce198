#include "UpdateManager/UpdateManager.h"

#include <QDir>
#include <QString>
#include <QtDebug>

#include "tools/Paths.h"

namespace {
const char* const kModule = "UpdateManager/UpdateManager";
// One folder per package kind, each holding one folder per installed version.
const char* const kPackageDirs[] = {"kernel", "control", "library", "software"};
}  // namespace

UpdateManager::UpdateManager() : QObject(nullptr) {
    qCritical() << kModule << __func__;
    QDir program(QString::fromStdString(paths::programDir()));
    for (const char* kind : kPackageDirs) {
        if (!program.mkpath(kind)) qCritical() << kModule << __func__ << "mkdir failed:" << kind;
    }
}
