#include "UI/PlatformLevel.h"

#include <QtDebug>

#include "UI/MainWindow.h"
#include "UI/Page.h"
#include "tools/LogSite.h"

PlatformLevel::PlatformLevel(QWidget* parent) : QDialog(parent) {
    LOG_CRITICAL();
    page::setUp(this);
}

PlatformLevel::~PlatformLevel() {
    LOG_CRITICAL();
    MainWindow::instMainWindow->leaveMachineReady();
}
