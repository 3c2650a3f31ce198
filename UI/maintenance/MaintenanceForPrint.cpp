#include "UI/maintenance/MaintenanceForPrint.h"

#include "UI/maintenance/ExtruderCalibration.h"
#include "UI/maintenance/Home.h"
#include "UI/maintenance/LoadFilament.h"
#include "UI/maintenance/Manual.h"
#include "UI/maintenance/PlatformLevel.h"
#include "UI/maintenance/Preheat.h"
#include "UI/maintenance/UnloadFilament.h"
#include "UI/print/BuildPrint.h"
#include "UI/shell/MainWindow.h"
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

void machineReadyAfterPage(bool closedForPrint) {
    if (closedForPrint || BuildPrint::instBuildPrint || !MainWindow::instMainWindow) return;
    MainWindow::instMainWindow->machineStatus = MachineStatus::Ready;
    MainWindow::instMainWindow->moveMode = MoveMode::Ready;
}
