#include "UI/settings/FactorySetting.h"

#include <QtDebug>

#include "Dialog/TwoButtonDialog.h"
#include "UI/core/FactoryReset.h"
#include "UI/settings/Language.h"
#include "UI/settings/Setting.h"
#include "UI/shell/MainWindow.h"
#include "tools/LogSite.h"
#include "ui_FactorySetting.h"
#include "wifi/Wifi.h"

FactorySetting* FactorySetting::instFactorySetting = nullptr;

namespace {

// A running station would write its saved networks back into the configuration the reset
// replaces; without one there is nothing to tell.
bool forgetSavedNetworks() {
    MainWindow* window = MainWindow::instMainWindow;
    if (!window || window->networkMode != MainWindow::WifiStation || !window->wifiController) return true;
    return window->wifiController->removeAllSsid();
}

}  // namespace

FactorySetting::FactorySetting(QWidget* parent) : Page(parent), ui(new Ui::FactorySetting) {
    LOG_CRITICAL();
    ui->setupUi(this);
    bindPressedLook(ui->back, "Back");
    showTexts();
    if (MainWindow::instMainWindow)
        connect(this, &FactorySetting::translatorChanged, MainWindow::instMainWindow, &MainWindow::initView);
    if (Setting::instSetting)
        connect(this, &FactorySetting::translatorChanged, Setting::instSetting, &Setting::updateDisplayLabel);
}

FactorySetting::~FactorySetting() {
    LOG_CRITICAL();
    forgetInstance(instFactorySetting, this);
    delete ui;
}

void FactorySetting::showTexts() {
    switch (stage) {
        case Stage::Asking:
            ui->title->setText(tr(" Factory Setting"));
            ui->label->setText(tr("Delete all data \n in internal memory."));
            break;
        case Stage::Restored:
            ui->title->setText(tr("Completed"));
            ui->label->setText(tr("Restored to factory setting"));
            ui->start_stop->setText(tr("OK"));
            break;
        case Stage::Failed:
            ui->title->setText(tr("Failed"));
            ui->label->setText(tr("Not every setting could be\nrestored. Please try again."));
            ui->start_stop->setText(tr("OK"));
            break;
    }
}

void FactorySetting::retranslate() {
    ui->retranslateUi(this);
    showTexts();
}

void FactorySetting::on_start_stop_pressed() {
    if (confirmState == 1) {
        close();
        return;
    }
    confirmState = 1;
    auto* question =
        new TwoButtonDialog(tr("Confirm"), tr("Restore to factory setting?"), tr("Yes"), tr("No"));
    TwoButtonDialog::instTwoButtonDialog = question;
    const QPointer<QWidget> page(this);
    const int answer = question->exec();
    if (!deliverPendingEvents(page)) return;
    if (answer != 1) {
        close();
        return;
    }
    const bool restored = factoryreset::restoreFactorySettings(forgetSavedNetworks);
    Language::loadCatalogue("english");
    emit translatorChanged();
    stage = restored ? Stage::Restored : Stage::Failed;
    showTexts();
    ui->back->hide();
}

void FactorySetting::on_back_clicked() {
    leave();
}
