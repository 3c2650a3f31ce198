#include "UI/settings/Language.h"

#include <QCoreApplication>
#include <QToolButton>
#include <QTranslator>
#include <QtDebug>

#include "Config/Config.h"
#include "Dialog/OneButtonDialog.h"
#include "Resource/ResourcePaths.h"
#include "UI/settings/Setting.h"
#include "UI/shell/MainWindow.h"
#include "tools/LogSite.h"
#include "ui_Language.h"

Language* Language::instLanguage = nullptr;
QTranslator* Language::translator = nullptr;

namespace {

const QString kChosenStyle =
    "QToolButton{background-color:#C2172D;color:#FFFFFF;font:32px;border-radius:5px;}";
const QString kOtherStyle =
    "QToolButton{background-color:#222222;color:#FFFFFF;font:32px;border-radius:5px;}";

}  // namespace

bool Language::loadCatalogue(const QString& code) {
    if (!translator) {
        translator = new QTranslator;
        QCoreApplication::installTranslator(translator);
    }
    const QString name = catalogueName(code);
    LOG_DEBUG() << "qmFilename=" << name;
    // Loading discards the previous catalogue first; Qt then tells every top-level widget.
    const bool loaded = translator->load(name);
    if (!loaded) LOG_CRITICAL() << "cannot load the catalogue" << name;
    return loaded;
}

Language::Language(QWidget* parent) : Page(parent), ui(new Ui::Language) {
    LOG_CRITICAL();
    ui->setupUi(this);
    bindPressedLook(ui->back, "Back");
    instLanguage = this;
    initView();
    if (MainWindow::instMainWindow)
        connect(this, &Language::translatorChanged, MainWindow::instMainWindow, &MainWindow::initView);
    if (Setting::instSetting)
        connect(this, &Language::translatorChanged, Setting::instSetting, &Setting::updateDisplayLabel);
}

Language::~Language() {
    LOG_CRITICAL();
    delete ui;
    forgetInstance(instLanguage, this);
}

void Language::initView() {
    currentLanguage = QString::fromStdString(getConfigFile()->configFile()->getPrinterLanguage());
    const std::pair<QToolButton*, const char*> buttons[] = {
        {ui->chooseChinese, "chinese-cn"}, {ui->chooseEnglish, "english"}, {ui->chooseJapanese, "japanese"},
        {ui->chooseFrench, "french"},      {ui->chooseGerman, "german"},   {ui->chooseSpanish, "spanish"},
    };
    for (const auto& [button, code] : buttons)
        button->setStyleSheet(currentLanguage == QLatin1String(code) ? kChosenStyle : kOtherStyle);
    update();
}

void Language::retranslate() {
    ui->retranslateUi(this);
}

bool Language::loadLanguage(QString code) {
    LOG_CRITICAL() << code;
    Config* config = getConfigFile()->configFile();
    if (loadCatalogue(code)) {
        config->setPrinterLanguage(code.toStdString());
    } else {
        // The stored language stays, and stays on screen.
        loadCatalogue(QString::fromStdString(config->getPrinterLanguage()));
        auto* notice = new OneButtonDialog("", tr("This language cannot be loaded."), "");
        const QPointer<QWidget> page(this);
        notice->exec();
        if (!deliverPendingEvents(page)) return false;
    }
    emit translatorChanged();
    return true;
}

void Language::choose(const QString& code) {
    if (loadLanguage(code)) initView();
}

void Language::on_chooseChinese_pressed() {
    choose("chinese-cn");
}

void Language::on_chooseEnglish_pressed() {
    choose("english");
}

void Language::on_chooseJapanese_pressed() {
    choose("japanese");
}

void Language::on_chooseFrench_pressed() {
    choose("french");
}

void Language::on_chooseGerman_pressed() {
    choose("german");
}

void Language::on_chooseSpanish_pressed() {
    choose("spanish");
}

void Language::on_back_clicked() {
    leave();
}
