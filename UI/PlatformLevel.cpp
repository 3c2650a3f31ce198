#include "UI/PlatformLevel.h"

#include <QtDebug>

#include "UI/MainWindow.h"
#include "UI/Page.h"

namespace {
const char* const kModule = "UI/platformlevel";
}

PlatformLevel::PlatformLevel(QWidget* parent) : QDialog(parent) {
    qCritical() << kModule << __func__;
    page::setUp(this);
}

PlatformLevel::~PlatformLevel() {
    qCritical() << kModule << __func__;
    MainWindow::instMainWindow->machineStatus = 0;
    MainWindow::instMainWindow->moveMode = 0;
}
