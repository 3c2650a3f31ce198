#include "UI/Language.h"

#include <QtDebug>

#include "UI/MainWindow.h"
#include "UI/Page.h"

Language* Language::instLanguage = nullptr;
QTranslator* Language::translator = nullptr;

namespace {
const char* const kModule = "UI/language";
}

Language::Language(QWidget* parent) : QDialog(parent) {
    qCritical() << kModule << __func__;
    page::setUp(this);
    instLanguage = this;
    connect(this, &Language::translatorChanged, MainWindow::instMainWindow, &MainWindow::initView);
}

Language::~Language() {
    qCritical() << kModule << __func__;
    instLanguage = nullptr;
}
