#include "UI/shell/SlicerHub.h"

#include "UI/print/BuildPrint.h"
#include "UI/shell/MainWindow.h"

bool SlicerHub::controlHeld() const {
    return MainWindow::machineConnectState == 0;
}

MachineStatus SlicerHub::machineStatus() const {
    return window.machineStatus;
}

MoveMode SlicerHub::moveMode() const {
    return window.moveMode;
}

QString SlicerHub::endstopText() const {
    return window.getEndstopText();
}

int SlicerHub::nozzleTemp() const {
    return window.getCurrentExtruderTemp();
}

int SlicerHub::nozzleTarget() const {
    return window.getTargetExtruderTemp();
}

int SlicerHub::platformTemp() const {
    return window.getCurrentPlatformTemp();
}

int SlicerHub::platformTarget() const {
    return window.getTargetPlatformTemp();
}

bool SlicerHub::printPageOpen() const {
    std::lock_guard<std::mutex> lock(printingMutex);
    return printPage;
}

float SlicerHub::printProgress() const {
    return window.getPrintProgressValue();
}

QString SlicerHub::printingFile() const {
    std::lock_guard<std::mutex> lock(printingMutex);
    return printing;
}

void SlicerHub::followPrintPage() {
    const BuildPrint* page = BuildPrint::instBuildPrint;
    std::lock_guard<std::mutex> lock(printingMutex);
    printPage = page != nullptr;
    printing = page ? page->printFilePath : QString();
}
