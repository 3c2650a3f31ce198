#include "UI/PlatformLevel.h"

#include <QtDebug>

#include "UI/MainWindow.h"
#include "tools/LogSite.h"

PlatformLevel::PlatformLevel(QWidget* parent) : Page(parent) {
    LOG_CRITICAL();
}

PlatformLevel::~PlatformLevel() {
    LOG_CRITICAL();
    MainWindow::instMainWindow->leaveMachineReady();
}
