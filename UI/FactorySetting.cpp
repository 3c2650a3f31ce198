#include "UI/FactorySetting.h"

#include <QtDebug>

#include "UI/MainWindow.h"
#include "UI/Page.h"
#include "tools/LogSite.h"

FactorySetting* FactorySetting::instFactorySetting = nullptr;

FactorySetting::FactorySetting(QWidget* parent) : QDialog(parent) {
    LOG_CRITICAL();
    page::setUp(this);
    connect(this, &FactorySetting::translatorChanged, MainWindow::instMainWindow, &MainWindow::initView);
}

FactorySetting::~FactorySetting() {
    LOG_CRITICAL();
    instFactorySetting = nullptr;
}
