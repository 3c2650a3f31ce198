#include "UI/Manual.h"

#include <QtDebug>

#include "UI/MainWindow.h"
#include "UI/Page.h"
#include "tools/LogSite.h"

Manual* Manual::instManual = nullptr;

Manual::Manual(QWidget* parent) : QDialog(parent) {
    LOG_CRITICAL();
    page::setUp(this);
    instManual = this;
}

Manual::~Manual() {
    LOG_CRITICAL();
    instManual = nullptr;
    MainWindow::instMainWindow->leaveMachineReady();
}
