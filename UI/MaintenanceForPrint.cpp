/*
 * Shuts the maintenance pages ahead of a print and decides whether a page that goes away may mark
 * the machine ready. Pages are reached through their static instance pointers, null when not open.
 */
#include "UI/MaintenanceForPrint.h"

#include "UI/BuildPrint.h"
#include "UI/ExtruderCalibration.h"
#include "UI/Home.h"
#include "UI/LoadFilament.h"
#include "UI/MainWindow.h"
#include "UI/Manual.h"
#include "UI/PlatformLevel.h"
#include "UI/Preheat.h"
#include "UI/UnloadFilament.h"
#include "tools/LogSite.h"

namespace {

template <typename Page>
void closeForPrint(Page* page) {
    if (page) page->closeForPrint();
}

}  // namespace

void closeMaintenancePagesForPrint() {
    LOG_CRITICAL();
    closeForPrint(Manual::instManual);
    closeForPrint(Home::instHome);
    closeForPrint(Preheat::instPreheat);
    closeForPrint(LoadFilament::instLoadFilament);
    closeForPrint(UnloadFilament::instUnloadFilament);
    closeForPrint(PlatformLevel::instPlatformLevel);
    closeForPrint(ExtruderCalibration::instExtruderCalibration);
}

// Page destructors may run after the print has set machineStatus; without these checks a late one
// would reset it to 0.
void machineReadyAfterPage(bool closedForPrint) {
    if (closedForPrint || BuildPrint::instBuildPrint || !MainWindow::instMainWindow) return;
    MainWindow::instMainWindow->machineStatus = 0;
    MainWindow::instMainWindow->moveMode = 0;
}
