#include "UI/maintenance/LoadFilament.h"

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
#include "ui_LoadFilament.h"

LoadFilament* LoadFilament::instLoadFilament = nullptr;
int LoadFilament::extruderSetTemp = 230;

namespace {
constexpr std::chrono::milliseconds kCancelCloseDelay{50};
}  // namespace

LoadFilament::LoadFilament(QWidget* parent) : QWidget(parent), ui(new Ui::LoadFilament) {
    LOG_CRITICAL();
    ui->setupUi(this);
    page::setUp(this);
    page::retranslateOnLanguageChange(this, [this] { retranslate(); });
    instLoadFilament = this;
    serial = ExecuteGetSerialObject()->serial();
    if (serial) serial->Heating(extruderSetTemp);
    page::showTranslated(ui->label, [] { return tr("Extruder heating..."); });
    ui->extruderTemp->setText(QString::number(MainWindow::instMainWindow->getCurrentExtruderTemp()));
    ui->extruderTargetTemp->setText(maintenancetext::targetTemperature(extruderSetTemp));
    timer = new PageTimer(filament::kTickInterval, false, this);
    connect(timer, &PageTimer::timeout, this, &LoadFilament::showCheckProgress);
    connect(this, &LoadFilament::sig_abnormalTemperature, this, &LoadFilament::abnormalTemperature,
            Qt::DirectConnection);
    connect(this, &LoadFilament::sig_closePage, this, &LoadFilament::closePage, Qt::DirectConnection);
    timer->start();
}

LoadFilament::~LoadFilament() {
    LOG_CRITICAL();
    // Every way of closing has switched the heaters off before.
    safeStop(false);
    // A question about a page that is gone has no answer to wait for.
    if (question) question->close();
    forgetInstance(instLoadFilament, this);
    delete ui;
}

void LoadFilament::closeForPrint() {
    LOG_CRITICAL();
    safeStop(true);
    forgetInstance(instLoadFilament, this);
    close();
}

void LoadFilament::safeStop(bool heatersOff) {
    if (stopped) return;
    stopped = true;
    timer->stop();
    CExecuteReturnHome::abandon(this);
    if (!serial) return;
    serial->serialCheckCode(board::kStop);
    if (heatersOff) serial->stopQuentaIIHeating();
    serial->serialSendCode(board::kMotorsOff);
}

void LoadFilament::showCheckProgress() {
    if (firstTick) {
        firstTick = 0;
        ExecuteReturnHome()->setObject(this);
        ExecuteReturnHome()->returnHome(true);
    }
    if (performFilamentFeedingProcess() < 0) timer->stop();
}

int LoadFilament::performFilamentFeedingProcess() {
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
                LOG_DEBUG() << "preheatCompleted";
                step = WaitingForHoming;
            }
            break;
        case WaitingForHoming:
            if (homeDone) {
                LOG_DEBUG() << "home completed";
                step = Start;
            }
            break;
        case Start:
            page::showTranslated(ui->label, [] { return tr("Preheat completed.\n Begin loading..."); });
            playTune(buzzerPlay::TuneFilamentStart);
            serial->serialCheckCode(board::kStop);
            // The extrusion targets are absolute: a mode left relative would feed 900 mm slowly.
            serial->serialSendCode(board::kAbsolutePositioning);
            serial->serialSendCode(board::extruderPositionCode(0));
            serial->serialSendCode(filament::fastLoad());
            LOG_DEBUG() << "fast loading";
            step = FastLoading;
            break;
        case FastLoading:
            if (movesEnded(serial)) {
                page::showTranslated(ui->close, [] { return tr("ok"); });
                page::showTranslated(ui->label, [] {
                    return tr("Loading,about 1-2 minute\nPress ok when new color appears");
                });
                serial->serialSendCode(filament::slowLoad());
                LOG_DEBUG() << "slow loading";
                step = SlowLoading;
            }
            break;
        case SlowLoading:
            if (movesEnded(serial)) {
                LOG_DEBUG() << "slow loading completed";
                step = Finishing;
            }
            break;
        case Finishing:
            filament::stopMotionAndHeaters(serial);
            emit sig_closePage();
            return -1;
    }
    return 0;
}

void LoadFilament::checkReturnHomeDone() {
    LOG_CRITICAL();
    homeDone = true;
    if (serial) serial->serialCheckCode(board::kStop);
    CExecuteReturnHome::forget(this);
}

void LoadFilament::checkReturnHomeFailed() {
    LOG_CRITICAL();
    stopOnFault(maintenancetext::homingFailed);
}

void LoadFilament::abnormalTemperature() {
    LOG_CRITICAL();
    stopOnFault([] { return tr("Abnormal temperature,\nPlease check the extruder."); });
}

void LoadFilament::stopOnFault(QString (*message)()) {
    abnormal = true;
    // At once, whatever dialog is open: the tick runs inside a question's event loop too.
    filament::stopMotionAndHeaters(serial);
    CExecuteReturnHome::abandon(this);
    page::showTranslated(ui->label, message);
    if (question) question->close();
}

void LoadFilament::retranslate() {
    ui->retranslateUi(this);
}

void LoadFilament::closePage() {
    LOG_CRITICAL() << " close page: " << (closing ? "true" : "false");
    filament::closeLater(this, ui->close, closing, [this] { closeOperation(); });
}

void LoadFilament::closeOperation() {
    LOG_CRITICAL();
    close();
}

void LoadFilament::on_close_pressed() {
    LOG_CRITICAL();
    if (abnormal) {
        closePage();
        return;
    }
    if (step == Finishing) {
        if (serial) serial->stopQuentaIIHeating();
        closePage();
        return;
    }
    if (!filament::confirmCancel(this, question, tr("Cancel load"), tr("Are you sure to\n cancel load?")) ||
        abnormal)
        return;
    CExecuteReturnHome::abandon(this);
    filament::stopMotionAndHeaters(serial);
    pageClock().callAfter(kCancelCloseDelay, this, [this] { closeOperation(); });
}
