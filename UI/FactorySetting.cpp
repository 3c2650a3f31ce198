#include "UI/FactorySetting.h"

#include <QtDebug>

#include "UI/MainWindow.h"
#include "UI/Page.h"

FactorySetting* FactorySetting::instFactorySetting = nullptr;

namespace {
const char* const kModule = "UI/factorysetting";
}

FactorySetting::FactorySetting(QWidget* parent) : QDialog(parent) {
    qCritical() << kModule << __func__;
    page::setUp(this);
    connect(this, &FactorySetting::translatorChanged, MainWindow::instMainWindow, &MainWindow::initView);
}

FactorySetting::~FactorySetting() {
    qCritical() << kModule << __func__;
    instFactorySetting = nullptr;
}
