#include "UI/Manual.h"

#include <QtDebug>

#include "UI/MainWindow.h"
#include "tools/LogSite.h"

Manual* Manual::instManual = nullptr;

Manual::Manual(QWidget* parent) : Page(parent) {
    LOG_CRITICAL();
    instManual = this;
}

Manual::~Manual() {
    LOG_CRITICAL();
    instManual = nullptr;
    MainWindow::instMainWindow->leaveMachineReady();
}
