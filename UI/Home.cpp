/*
 * The destructor reaches into the main window, which must therefore outlive this page.
 */
#include "UI/Home.h"

#include <QtDebug>

#include "UI/MainWindow.h"
#include "tools/LogSite.h"

Home::Home(QWidget* parent) : Page(parent) {
    LOG_CRITICAL();
}

Home::~Home() {
    LOG_CRITICAL();
    MainWindow::instMainWindow->leaveMachineReady();
}
