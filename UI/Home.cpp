#include "UI/Home.h"

#include <QtDebug>

#include "UI/MainWindow.h"
#include "UI/Page.h"
#include "tools/LogSite.h"

Home::Home(QWidget* parent) : QDialog(parent) {
    LOG_CRITICAL();
    page::setUp(this);
}

Home::~Home() {
    LOG_CRITICAL();
    MainWindow::instMainWindow->leaveMachineReady();
}
