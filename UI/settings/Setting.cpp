#include "UI/settings/Setting.h"

#include <QToolButton>
#include <QtDebug>

#include "Config/Config.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "UI/maintenance/ExtruderCalibration.h"
#include "UI/settings/FactorySetting.h"
#include "UI/settings/Language.h"
#include "UI/settings/WIFIPage.h"
#include "UI/shell/MainWindow.h"
#include "UI/update/Update.h"
#include "serial/BoardCommands.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"
#include "ui_Setting.h"

Setting* Setting::instSetting = nullptr;

namespace {

// A switch shows its state by icon and text colour.
void paintSwitch(QToolButton* button, bool on, const QString& onIcon, const QString& offIcon) {
    page::setButtonIcon(button, on ? onIcon : offIcon);
    button->setStyleSheet(page::textButtonStyle(on));
}

}  // namespace

Setting::Setting(QWidget* parent)
    : Page(parent), ui(new Ui::Setting), serial(ExecuteGetSerialObject()->serial()) {
    LOG_CRITICAL();
    ui->setupUi(this);
    bindPressedLook(ui->back, "Back");
    bindPressedLook(ui->showLanguage, "language");
    bindPressedLook(ui->showWifi, "Network");
    bindPressedLook(ui->showUpgrade, "upgrade");
    bindPressedLook(ui->showFactorySetting, "Factory_settings");
    bindPressedLook(ui->showExtruderCalibration, "calibration");
    initView();
}

Setting::~Setting() {
    LOG_CRITICAL();
    delete ui;
    forgetInstance(instSetting, this);
}

void Setting::initView() {
    Config* config = getConfigFile()->configFile();
    buzzerOn = config->getBuzzerStatus();
    paintBuzzer();
    filamentDetectOn = config->getFilamentDetect();
    paintFilamentDetect();
    lightOn = config->getLedStatus();
    sendLight();
    paintLight();
    const bool probeFound = MainWindow::instMainWindow && MainWindow::instMainWindow->bltouchDetected;
    ui->showExtruderCalibration->setVisible(probeFound);
}

void Setting::updateDisplayLabel() {
    ui->retranslateUi(this);
}

void Setting::retranslate() {
    updateDisplayLabel();
}

void Setting::paintLight() {
    paintSwitch(ui->showSetLight, lightOn, "light_on", "light_off");
    update();
}

void Setting::paintBuzzer() {
    paintSwitch(ui->showBuzzerStatus, buzzerOn, "buzzer_up", "buzzer_down");
    update();
}

void Setting::paintFilamentDetect() {
    paintSwitch(ui->showFilamentDetect, filamentDetectOn, "filament_detect", "filament_detect_n");
    update();
}

void Setting::sendLight() {
    if (serial) serial->serialCheckCode(board::lightCode(lightOn));
}

void Setting::on_showSetLight_clicked() {
    lightOn = !lightOn;
    paintLight();
    getConfigFile()->configFile()->setLedStatus(lightOn);
    sendLight();
}

void Setting::on_showBuzzerStatus_clicked() {
    buzzerOn = !buzzerOn;
    paintBuzzer();
    getConfigFile()->configFile()->setBuzzerStatus(buzzerOn);
}

void Setting::on_showFilamentDetect_clicked() {
    filamentDetectOn = !filamentDetectOn;
    paintFilamentDetect();
    getConfigFile()->configFile()->setFilamentDetect(filamentDetectOn);
}

void Setting::on_showLanguage_clicked() {
    openOnce(Language::instLanguage, nullptr);
}

void Setting::on_showWifi_clicked() {
    openOnce(WIFIPage::instWIFIPage, nullptr);
}

// A firmware found is installed only after the user's answer on the page.
void Setting::on_showUpgrade_clicked() {
    openOnce(Update::instUpdate, false, nullptr);
}

void Setting::on_showFactorySetting_clicked() {
    openOnce(FactorySetting::instFactorySetting, nullptr);
}

void Setting::on_showExtruderCalibration_clicked() {
    openOnce(ExtruderCalibration::instExtruderCalibration, nullptr);
}

void Setting::on_back_clicked() {
    leave();
}
