/*
 * Connects translatorChanged to the main window's initView, which labels the tabs again, so the
 * main window must exist before this page is made.
 */
#include "UI/FactorySetting.h"

#include <QtDebug>

#include "UI/MainWindow.h"
#include "tools/LogSite.h"

FactorySetting* FactorySetting::instFactorySetting = nullptr;

FactorySetting::FactorySetting(QWidget* parent) : Page(parent) {
    LOG_CRITICAL();
    connect(this, &FactorySetting::translatorChanged, MainWindow::instMainWindow, &MainWindow::initView);
}

FactorySetting::~FactorySetting() {
    LOG_CRITICAL();
    instFactorySetting = nullptr;
}
