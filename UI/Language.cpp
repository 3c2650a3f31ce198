#include "UI/Language.h"

#include <QtDebug>

#include "UI/MainWindow.h"
#include "UI/Page.h"
#include "tools/LogSite.h"

Language* Language::instLanguage = nullptr;
QTranslator* Language::translator = nullptr;

Language::Language(QWidget* parent) : QDialog(parent) {
    LOG_CRITICAL();
    page::setUp(this);
    instLanguage = this;
    connect(this, &Language::translatorChanged, MainWindow::instMainWindow, &MainWindow::initView);
}

Language::~Language() {
    LOG_CRITICAL();
    instLanguage = nullptr;
}
