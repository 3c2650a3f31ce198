#include "UI/maintenance/Preheat.h"

#include <QProgressBar>
#include <QtDebug>
#include <cstdlib>

#include "Execute/ExecuteGetSerialObject.h"
#include "Execute/OneTimesClicked.h"
#include "UI/core/PageClock.h"
#include "UI/core/PageTune.h"
#include "UI/maintenance/MaintenanceTexts.h"
#include "UI/shell/MainWindow.h"
#include "serial/BoardCommands.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"
#include "ui_Preheat.h"

Preheat* Preheat::instPreheat = nullptr;
int Preheat::extruderSetTemp = 210;
int Preheat::platformSetTemp = 60;
int Preheat::preheatButtonExtruderState = 1;
int Preheat::preheatButtonPlatformState = 1;

namespace {

constexpr std::chrono::milliseconds kRepeatInterval{120};
constexpr std::chrono::milliseconds kTickInterval{1000};
// A heater this close to its target counts as there.
constexpr int kReachedWithin = 3;
// Ticks from the first one at target until the page's heaters go off: ten minutes.
constexpr int kSecondsAtTarget = 600;
constexpr int kIdle = 1;
constexpr int kHeating = 0;

const char* const kIdleStyle =
    "QToolButton{background-color:#C2172D;font: 16px;color: #FFFFFF;border: 0px;border-radius:4px;}";
const char* const kHeatingStyle =
    "QToolButton{background-color:#222222;font: 16px;color: #FFFFFF;border: 0px;border-radius:4px;}";

bool withinReach(int current, int target) {
    return std::abs(current - target) <= kReachedWithin;
}

}  // namespace

Preheat::Preheat(QWidget* parent)
    : Page(parent),
      ui(new Ui::Preheat),
      nozzle{extruderSetTemp, preheatButtonExtruderState, 20, board::kMaxNozzleTarget,
             &SerialObject::Heating},
      platform{platformSetTemp, preheatButtonPlatformState, 20, board::kMaxBedTarget,
               &SerialObject::HeatingPlatform} {
    LOG_CRITICAL();
    ui->setupUi(this);
    bindPressedIcon(ui->back, "Back");
    nozzle.setPointLabel = ui->extruderTemperature;
    nozzle.minus = ui->extruderTempMinus;
    nozzle.plus = ui->extruderTempPlus;
    nozzle.startButton = ui->nozzleStart;
    nozzle.progress = ui->extruderProgressBar;
    nozzle.current = ui->showCurrentExtruder;
    nozzle.target = ui->showTargetExtruder;
    platform.setPointLabel = ui->platformTemperature;
    platform.minus = ui->platformTempMinus;
    platform.plus = ui->platformTempPlus;
    platform.startButton = ui->plateStart;
    platform.progress = ui->platformProgressBar;
    platform.current = ui->showCurrentPlatform;
    platform.target = ui->showTargetPlatform;

    repeatTimer = new PageTimer(kRepeatInterval, false, this);
    serial = ExecuteGetSerialObject()->serial();
    if (serial) serial->serialSendCode(board::kMotorsOff);
    showIdle(nozzle, QT_TR_NOOP("Start"));
    showIdle(platform, QT_TR_NOOP("Start"));
    showExtruderOrPlatformTemp();
    tickTimer = new PageTimer(kTickInterval, false, this);
    connect(tickTimer, &PageTimer::timeout, this, &Preheat::showExtruderOrPlatformTemp);
    tickTimer->start();
    connect(repeatTimer, &PageTimer::timeout, this, &Preheat::displayExtruderAndPlatformTempValue);
}

Preheat::~Preheat() {
    LOG_CRITICAL();
    // Whatever way the page went, it no longer owns a heater: the next page starts both idle.
    preheatButtonExtruderState = kIdle;
    preheatButtonPlatformState = kIdle;
    forgetInstance(instPreheat, this);
    delete ui;
}

void Preheat::closeForPrint() {
    LOG_CRITICAL();
    repeatTimer->stop();
    tickTimer->stop();
    forgetInstance(instPreheat, this);
    close();
}

void Preheat::on_back_clicked() {
    if (!passTapGuard(this)) return;
    LOG_CRITICAL();
    if (serial) {
        serial->HeatingPlatform(0);
        serial->Heating(0);
    }
    close();
}

void Preheat::on_extruderTempMinus_pressed() {
    startRepeat(0);
}
void Preheat::on_extruderTempPlus_pressed() {
    startRepeat(1);
}
void Preheat::on_platformTempMinus_pressed() {
    startRepeat(2);
}
void Preheat::on_platformTempPlus_pressed() {
    startRepeat(3);
}
void Preheat::on_extruderTempMinus_released() {
    stopRepeat();
}
void Preheat::on_extruderTempPlus_released() {
    stopRepeat();
}
void Preheat::on_platformTempMinus_released() {
    stopRepeat();
}
void Preheat::on_platformTempPlus_released() {
    stopRepeat();
}

void Preheat::startRepeat(int mode) {
    if (!passTapGuard(this)) return;
    holdMode = mode;
    repeatTimer->start();
}

void Preheat::stopRepeat() {
    holdMode = kHoldNothing;
    repeatTimer->stop();
}

void Preheat::displayExtruderAndPlatformTempValue() {
    switch (holdMode) {
        case 0:
            stepSetPoint(nozzle, -1);
            break;
        case 1:
            stepSetPoint(nozzle, +1);
            break;
        case 2:
            stepSetPoint(platform, -1);
            break;
        case 3:
            stepSetPoint(platform, +1);
            break;
        default:
            repeatTimer->stop();
            break;
    }
    showSetPoints();
}

void Preheat::stepSetPoint(Heater& heater, int step) {
    heater.setTemp += step;
    if (step < 0 && heater.setTemp <= heater.lowest) {
        heater.setTemp = heater.lowest;
        heater.minus->setEnabled(false);
        stopRepeat();
    } else if (step > 0 && heater.setTemp >= heater.highest) {
        heater.setTemp = heater.highest;
        heater.plus->setEnabled(false);
        stopRepeat();
    } else {
        heater.minus->setEnabled(true);
        heater.plus->setEnabled(true);
    }
}

void Preheat::retranslate() {
    ui->retranslateUi(this);
}

void Preheat::showSetPoints() {
    nozzle.setPointLabel->setText(QString::number(extruderSetTemp));
    platform.setPointLabel->setText(QString::number(platformSetTemp));
}

void Preheat::on_nozzleStart_pressed() {
    LOG_CRITICAL();
    toggle(nozzle);
}

void Preheat::on_plateStart_pressed() {
    LOG_CRITICAL();
    toggle(platform);
}

void Preheat::toggle(Heater& heater) {
    if (heater.state == kIdle) {
        if (serial) (serial->*heater.setTarget)(heater.setTemp);
        heater.state = kHeating;
        MainWindow* window = MainWindow::instMainWindow;
        const bool isNozzle = &heater == &nozzle;
        showHeating(heater, isNozzle ? window->getCurrentExtruderTemp() : window->getCurrentPlatformTemp(),
                    isNozzle ? window->getTargetExtruderTemp() : window->getTargetPlatformTemp());
    } else {
        if (serial) (serial->*heater.setTarget)(0);
        heater.state = kIdle;
        showIdle(heater, QT_TR_NOOP("Preheat"));
    }
}

void Preheat::showIdle(Heater& heater, const char* buttonText) {
    page::showTranslated(heater.startButton, [buttonText] { return tr(buttonText); });
    heater.startButton->setStyleSheet(kIdleStyle);
    heater.setPointLabel->setText(QString::number(heater.setTemp));
    heater.setPointLabel->show();
    heater.minus->show();
    heater.plus->show();
    heater.current->hide();
    heater.target->hide();
    heater.progress->hide();
}

void Preheat::showHeating(Heater& heater, int current, int target) {
    page::showTranslated(heater.startButton, [] { return tr("Cancel"); });
    heater.startButton->setStyleSheet(kHeatingStyle);
    heater.current->setText(QString::number(current));
    heater.target->setText(maintenancetext::targetTemperature(target));
    heater.progress->setRange(0, heater.setTemp);
    heater.progress->setValue(current);
    heater.setPointLabel->hide();
    heater.minus->hide();
    heater.plus->hide();
    heater.current->show();
    heater.target->show();
    heater.progress->show();
}

void Preheat::showExtruderOrPlatformTemp() {
    if (nozzle.state != kHeating && platform.state != kHeating) {
        targetReached = false;
        reachedSeconds = 0;
        return;
    }
    MainWindow* window = MainWindow::instMainWindow;
    const int nozzleNow = window->getCurrentExtruderTemp();
    const int nozzleTarget = window->getTargetExtruderTemp();
    const int platformNow = window->getCurrentPlatformTemp();
    const int platformTarget = window->getTargetPlatformTemp();
    if (nozzle.state == kHeating) showHeating(nozzle, nozzleNow, nozzleTarget);
    if (platform.state == kHeating) showHeating(platform, platformNow, platformTarget);

    if (withinReach(nozzleNow, nozzleTarget) || withinReach(platformNow, platformTarget)) {
        if (!targetReached) playTune(buzzerPlay::TuneFilamentStart);
        targetReached = true;
    } else if (!targetReached) {
        return;
    }
    if (++reachedSeconds <= kSecondsAtTarget) return;
    if (nozzle.state == kHeating) toggle(nozzle);
    if (platform.state == kHeating) toggle(platform);
    targetReached = false;
    reachedSeconds = 0;
}
