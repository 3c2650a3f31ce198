#include "UI/maintenance/UnloadFilament.h"

#include <QtDebug>

#include "Dialog/TwoButtonDialog.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "UI/core/MachineMoves.h"
#include "UI/core/PageClock.h"
#include "UI/core/PageTune.h"
#include "UI/maintenance/FilamentProcedure.h"
#include "UI/maintenance/MaintenanceTexts.h"
#include "UI/shell/MainWindow.h"
#include "UI/shell/Page.h"
#include "serial/BoardCommands.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"
#include "ui_UnloadFilament.h"

UnloadFilament* UnloadFilament::instUnloadFilament = nullptr;
int UnloadFilament::extruderSetTemp = 230;

namespace {

constexpr std::chrono::milliseconds kBeforeHeating{150};
constexpr std::chrono::milliseconds kAfterHeating{50};
const char* const kBarStyle =
    "border-top:2px solid #CCCCCC;border-left:0px;border-right:0px;border-bottom:0px;";
const char* const kBarWithoutBorder = "border-top:0px;border-left:0px;border-right:0px;border-bottom:0px;";
const QPoint kBackInTheMiddle{195, 2};

}  // namespace

UnloadFilament::UnloadFilament(QWidget* parent) : QWidget(parent), ui(new Ui::UnloadFilament) {
    LOG_CRITICAL();
    instUnloadFilament = this;
    ui->setupUi(this);
    page::setUp(this);
    page::retranslateOnLanguageChange(this, [this] { retranslate(); });
    page::bindPressedIcon(ui->back, "Back");
    pageClock().pause(kBeforeHeating);
    serial = ExecuteGetSerialObject()->serial();
    if (serial) serial->Heating(extruderSetTemp);
    ui->back->hide();
    page::showTranslated(ui->label, [] { return tr("Heating extruder..."); });
    ui->extruderTemp->setText(QString::number(MainWindow::instMainWindow->getCurrentExtruderTemp()));
    ui->extruderTargetTemp->setText(maintenancetext::targetTemperature(extruderSetTemp));
    timer = new PageTimer(filament::kTickInterval, false, this);
    connect(timer, &PageTimer::timeout, this, &UnloadFilament::showCheckProgress);
    connect(this, &UnloadFilament::sig_preheatCompleted, this, &UnloadFilament::preheatCompleted,
            Qt::DirectConnection);
    connect(this, &UnloadFilament::sig_unloadFilamentCompleted, this,
            &UnloadFilament::unloadFilamentCompleted, Qt::DirectConnection);
    connect(this, &UnloadFilament::sig_abnormalTemperature, this, &UnloadFilament::abnormalTemperature,
            Qt::DirectConnection);
    connect(this, &UnloadFilament::sig_closePage, this, &UnloadFilament::closePage, Qt::DirectConnection);
    timer->start();
}

UnloadFilament::~UnloadFilament() {
    LOG_CRITICAL();
    safeStop();
    if (question) question->close();
    forgetInstance(instUnloadFilament, this);
    delete ui;
}

void UnloadFilament::closeForPrint() {
    LOG_CRITICAL();
    safeStop();
    forgetInstance(instUnloadFilament, this);
    close();
}

// Unlike the load page, the unload page switches the heaters off itself as it goes, and declares
// the extruder position 0.
void UnloadFilament::safeStop() {
    if (stopped) return;
    stopped = true;
    timer->stop();
    if (!serial) return;
    serial->serialCheckCode(board::kStop);
    serial->serialSendCode(board::kMotorsOff);
    serial->serialSendCode(board::extruderPositionCode(0));
    serial->stopQuentaIIHeating();
}

void UnloadFilament::showCheckProgress() {
    if (performChangeFilamentProcess() < 0) timer->stop();
}

bool UnloadFilament::movesOverdue() const {
    return pageClock().now() - movesSince > kMovesTimeLimit;
}

int UnloadFilament::performChangeFilamentProcess() {
    currentTemp = filament::showNozzle(ui->extruderTemp, ui->extruderTargetTemp);
    if (abnormal || !serial) return 1;
    if (currentTemp > board::kNozzleOverTemperature) {
        abnormal = true;
        emit sig_abnormalTemperature();
        return 1;
    }
    switch (step) {
        case Heating:
            if (filament::inWindow(currentTemp, extruderSetTemp)) {
                emit sig_preheatCompleted();
                ui->widget_2->setStyleSheet(kBarWithoutBorder);
                pageClock().pause(kAfterHeating);
                LOG_DEBUG() << "preheatCompleted";
                step = Start;
            }
            break;
        case Start:
            page::showTranslated(ui->label, [] { return tr("Unloading the filament\n about 1 minute..."); });
            playTune(buzzerPlay::TuneFilamentStart);
            serial->serialCheckCode(board::kStop);
            // The extrusion targets are absolute, whatever mode the board was left in.
            serial->serialSendCode(board::kAbsolutePositioning);
            serial->serialSendCode(board::extruderPositionCode(0));
            serial->serialSendCode(filament::unloadPush());
            movesSince = pageClock().now();
            LOG_DEBUG() << "prepare loading";
            step = Pushing;
            break;
        case Pushing:
            if (movesEnded(serial)) {
                serial->serialSendCode(filament::unloadPull());
                movesSince = pageClock().now();
                LOG_DEBUG() << "fast unloading";
                step = Retracting;
            } else if (movesOverdue()) {
                stopOnFault(maintenancetext::movesTimedOut);
                return 1;
            }
            break;
        case Retracting:
            if (movesEnded(serial)) {
                ui->widget_2->setStyleSheet(kBarStyle);
                filament::stopMotionAndHeaters(serial);
                emit sig_unloadFilamentCompleted();
                page::showTranslated(ui->label, [] { return tr("Unloading completed"); });
                LOG_DEBUG() << "unloading completed";
                step = Done;
                return -1;
            }
            if (movesOverdue()) {
                stopOnFault(maintenancetext::movesTimedOut);
                return 1;
            }
            break;
        case Done:
            break;
    }
    return 0;
}

void UnloadFilament::preheatCompleted() {
    ui->close->hide();
}

void UnloadFilament::unloadFilamentCompleted() {
    ui->labelTip->hide();
    ui->extruderTargetTemp->hide();
    ui->extruderTemp->hide();
    ui->label->move(40, 50);
    ui->back->show();
    ui->back->move(kBackInTheMiddle);
}

void UnloadFilament::abnormalTemperature() {
    LOG_CRITICAL();
    stopOnFault([] { return tr("Abnormal temperature,\nPlease check the extruder."); });
}

void UnloadFilament::stopOnFault(QString (*message)()) {
    abnormal = true;
    filament::stopMotionAndHeaters(serial);
    page::showTranslated(ui->label, message);
    if (question) question->close();
    // Once the nozzle was hot the cancel button is gone: Back is the way out.
    if (ui->close->isHidden()) {
        ui->widget_2->setStyleSheet(kBarStyle);
        ui->back->show();
        ui->back->move(kBackInTheMiddle);
    }
}

void UnloadFilament::retranslate() {
    ui->retranslateUi(this);
}

void UnloadFilament::closePage() {
    LOG_CRITICAL() << " close page: " << (closing ? "true" : "false");
    filament::closeLater(this, ui->close, closing, [this] { closeOperation(); });
}

void UnloadFilament::closeOperation() {
    LOG_CRITICAL();
    close();
}

void UnloadFilament::on_close_pressed() {
    LOG_CRITICAL();
    if (abnormal) {
        close();
        return;
    }
    if (!filament::confirmCancel(this, question, tr("Cancel unload"),
                                 tr("Are you sure to\n cancel unload?")) ||
        abnormal)
        return;
    filament::stopMotionAndHeaters(serial);
    emit sig_closePage();
}

void UnloadFilament::on_back_clicked() {
    page::leave(this);
}
