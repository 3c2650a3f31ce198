#include "UI/maintenance/MaintenanceTexts.h"

#include <QCoreApplication>

namespace maintenancetext {

QString homingFailed() {
    return QCoreApplication::translate("Maintenance", "Homing failed.\nPlease check the printer.");
}

QString movesTimedOut() {
    return QCoreApplication::translate("Maintenance", "The move did not end.\nPlease check the printer.");
}

QString targetTemperature(int target) {
    return QString("/%1℃").arg(target);
}

}  // namespace maintenancetext
