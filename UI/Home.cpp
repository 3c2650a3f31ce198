#include "UI/Home.h"

#include <QtDebug>

#include "UI/MainWindow.h"
#include "UI/Page.h"

namespace {
const char* const kModule = "UI/home";
}

Home::Home(QWidget* parent) : QDialog(parent) {
    qCritical() << kModule << __func__;
    page::setUp(this);
}

Home::~Home() {
    qCritical() << kModule << __func__;
    MainWindow::instMainWindow->machineStatus = 0;
    MainWindow::instMainWindow->moveMode = 0;
}
