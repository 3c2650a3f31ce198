/*
 * The constructor itself enters the page in instLanguage, and its translatorChanged signal makes
 * the main window label its tabs again.
 */
#include "UI/Language.h"

#include <QtDebug>

#include "UI/MainWindow.h"
#include "tools/LogSite.h"

Language* Language::instLanguage = nullptr;
QTranslator* Language::translator = nullptr;

Language::Language(QWidget* parent) : Page(parent) {
    LOG_CRITICAL();
    instLanguage = this;
    connect(this, &Language::translatorChanged, MainWindow::instMainWindow, &MainWindow::initView);
}

Language::~Language() {
    LOG_CRITICAL();
    instLanguage = nullptr;
}
