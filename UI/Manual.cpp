#include "UI/Manual.h"

#include <QtDebug>

#include "UI/MainWindow.h"
#include "UI/Page.h"

Manual* Manual::instManual = nullptr;

namespace {
const char* const kModule = "UI/manual";
}

Manual::Manual(QWidget* parent) : QDialog(parent) {
    qCritical() << kModule << __func__;
    page::setUp(this);
    instManual = this;
}

Manual::~Manual() {
    qCritical() << kModule << __func__;
    instManual = nullptr;
    MainWindow::instMainWindow->machineStatus = 0;
    MainWindow::instMainWindow->moveMode = 0;
}
