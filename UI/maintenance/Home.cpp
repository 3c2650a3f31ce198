#include "UI/maintenance/Home.h"

#include <QtDebug>

#include "Config/Config.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "UI/core/PageTune.h"
#include "UI/maintenance/MaintenanceForPrint.h"
#include "UI/maintenance/MaintenanceTexts.h"
#include "serial/BoardCommands.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"
#include "ui_Home.h"

Home* Home::instHome = nullptr;

Home::Home(QWidget* parent) : Page(parent), ui(new Ui::Home) {
    LOG_CRITICAL();
    ui->setupUi(this);
    bindPressedIcon(ui->yes, "Back");
    page::showTranslated(ui->label, [] { return tr("Homing, please wait..."); });
    ui->yes->setEnabled(false);
    serial = ExecuteGetSerialObject()->serial();
    if (serial) serial->serialSendCode(board::kMotorsOn);
    ExecuteReturnHome()->setObject(this);
    ExecuteReturnHome()->returnHome(false);
}

Home::~Home() {
    LOG_CRITICAL();
    safeStop();
    machineReadyAfterPage(closedForPrint);
    forgetInstance(instHome, this);
    delete ui;
}

void Home::closeForPrint() {
    LOG_CRITICAL();
    closedForPrint = true;
    safeStop();
    forgetInstance(instHome, this);
    close();
}

void Home::safeStop() {
    if (stopped) return;
    stopped = true;
    // Only this page's registration: a print page may be the listener by now.
    CExecuteReturnHome::abandon(this);
    if (!serial) return;
    serial->serialCheckCode(board::kStop);
    serial->serialSendCode(board::kMotorsOff);
}

void Home::checkReturnHomeDone() {
    LOG_CRITICAL();
    if (serial) {
        serial->serialSendCode(board::kAbsolutePositioning);
        serial->serialSendCode(
            board::homeDeclaration(getConfigFile()->configFile()->getExtruderCalibrationValue()));
    }
    page::showTranslated(ui->label, [] { return tr("Homing completed"); });
    ui->yes->setEnabled(true);
    playTune(buzzerPlay::TuneStartup);
}

void Home::checkReturnHomeFailed() {
    LOG_CRITICAL();
    page::showTranslated(ui->label, maintenancetext::homingFailed);
    ui->yes->setEnabled(true);
}

void Home::retranslate() {
    ui->retranslateUi(this);
}

void Home::on_yes_clicked() {
    leave();
}
