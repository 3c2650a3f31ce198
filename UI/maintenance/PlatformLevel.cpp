#include "UI/maintenance/PlatformLevel.h"

#include <QtDebug>
#include <array>
#include <cmath>

#include "Config/Config.h"
#include "Dialog/OneLableDialog.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "Execute/OneTimesClicked.h"
#include "UI/core/MachineMoves.h"
#include "UI/core/PageClock.h"
#include "UI/core/PageTune.h"
#include "UI/maintenance/MaintenanceForPrint.h"
#include "UI/maintenance/MaintenanceTexts.h"
#include "serial/BoardCommands.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"
#include "ui_PlatformLevel.h"

PlatformLevel* PlatformLevel::instPlatformLevel = nullptr;

namespace {

constexpr std::chrono::milliseconds kFirstPoll{2000};
constexpr std::chrono::milliseconds kPollAgain{1000};
constexpr std::chrono::milliseconds kBeforePointOne{1000};
constexpr std::chrono::milliseconds kCompletedShown{1000};
constexpr int kCompletedPauses = 3;
constexpr float kRaiseStep = 0.5f;
constexpr double kLowerStep = 0.1;
constexpr float kLowestOffset = -6.0f;
const QPoint kLabelBelowTop{0, 60};
// Between two points the nozzle travels this high above the platform.
constexpr int kTravelHeight = 30;

QString oneDecimal(double value) {
    return QString::number(value, 'f', 1);
}

// To the touch-off height, as the offset is shown: one decimal.
QString touchOffMove(double z) {
    return board::moveCode('Z', z, 1, board::kZFeed);
}

// What the page shows between the two homings.
std::array<QWidget*, 7> pageWidgets(Ui::PlatformLevel* ui) {
    return {ui->label, ui->widget, ui->LabelZ, ui->ok, ui->showLabelZ, ui->Zm, ui->Zp};
}

double storedOffset() {
    return getConfigFile()->configFile()->getExtruderCalibrationValue();
}

}  // namespace

PlatformLevel::PlatformLevel(QWidget* parent) : Page(parent), ui(new Ui::PlatformLevel) {
    LOG_CRITICAL();
    ui->setupUi(this);
    bindPressedIcon(ui->back, "Back");
    serial = ExecuteGetSerialObject()->serial();
    if (serial) {
        serial->serialCheckCode(board::kStop);
        serial->serialSendCode(board::kMotorsOn);
    }
    moving = true;
    instPlatformLevel = this;
    hiddenUI();
    page::showTranslated(ui->ok, [] { return tr("Next"); });
    m_ZShowOffset = static_cast<float>(storedOffset());
    ui->showLabelZ->setText(oneDecimal(m_ZShowOffset));
    showOverlay(tr("Pre-adjusting, please wait..."));
    step = 0;
    homingPurpose = 0;
    ExecuteReturnHome()->setObject(this);
    ExecuteReturnHome()->returnHome(false);
}

PlatformLevel::~PlatformLevel() {
    LOG_CRITICAL();
    safeStop();
    machineReadyAfterPage(closedForPrint);
    forgetInstance(instPlatformLevel, this);
    delete ui;
    // The OK handler may still hold the lock when an event it let through deleted the page;
    // only the GUI thread takes it, so this thread frees it before it goes.
    lock.tryLock();
    lock.unlock();
}

void PlatformLevel::closeForPrint() {
    LOG_CRITICAL();
    closedForPrint = true;
    safeStop();
    forgetInstance(instPlatformLevel, this);
    close();
}

void PlatformLevel::safeStop() {
    if (stopped) return;
    stopped = true;
    CExecuteReturnHome::abandon(this);
    if (serial) {
        serial->serialCheckCode(board::kStop);
        serial->serialSendCode(board::kMotorsOff);
    }
    closeOverlay();
}

void PlatformLevel::showUI() {
    page::showTranslated(ui->label, [] {
        return tr("Click the arrow to adjust the platform\nso that it just touches the nozzle");
    });
    for (QWidget* w : pageWidgets(ui)) w->show();
}

void PlatformLevel::hiddenUI() {
    LOG_CRITICAL();
    for (QWidget* w : pageWidgets(ui)) w->hide();
}

void PlatformLevel::platformLevelDone() {
    hiddenUI();
    ui->label->move(kLabelBelowTop);
    page::showTranslated(ui->label, [] { return tr("Calibration is stored. Extruder is homing..."); });
    ui->label->show();
}

void PlatformLevel::retranslate() {
    ui->retranslateUi(this);
}

void PlatformLevel::showOverlay(const QString& text) {
    openOnce(OneLableDialog::instOneLableDialog, text, nullptr);
}

void PlatformLevel::closeOverlay() {
    closeAndForget(OneLableDialog::instOneLableDialog);
}

void PlatformLevel::checkReturnHomeDone() {
    LOG_CRITICAL();
    if (!serial) return;
    if (homingPurpose == 0) {
        CExecuteReturnHome::forget(this);
        serial->serialCheckCode(board::kStop);
        // Absolute moves follow; the slicer may have left the board relative.
        serial->serialSendCode(board::kAbsolutePositioning);
        serial->serialSendCode(board::levelDeclaration(storedOffset()));
        serial->serialSendCode(board::moveXYCode(5, 80, board::kTravelFeed));
        serial->serialSendCode(board::moveCode('Z', 0, board::kZFeed));
        zPos = 0;
        step = 0;
        moving = true;
        pollMovesAfter(kFirstPoll);
        return;
    }
    moving = false;
    serial->serialSendCode(board::levelDeclaration(storedOffset()));
    page::showTranslated(ui->label, [] { return tr("Calibration completed"); });
    for (int i = 0; i < kCompletedPauses; ++i) {
        update();
        repaint();
        if (!deliverPendingEvents(this)) return;
        pageClock().pause(kCompletedShown);
    }
    close();
}

void PlatformLevel::checkReturnHomeFailed() {
    LOG_CRITICAL();
    stopOnFault(maintenancetext::homingFailed);
}

void PlatformLevel::pollMovesAfter(std::chrono::milliseconds delay) {
    movesSince = pageClock().now();
    pageClock().callAfter(delay, this, [this] { checkMove(); });
}

void PlatformLevel::checkMove() {
    if (stopped || !serial) return;
    if (!movesEnded(serial)) {
        if (pageClock().now() - movesSince > kMovesTimeLimit) {
            serial->serialCheckCode(board::kStop);
            stopOnFault(maintenancetext::movesTimedOut);
            return;
        }
        pageClock().callAfter(kPollAgain, this, [this] { checkMove(); });
        return;
    }
    moving = false;
    switch (step) {
        case 0:
            pageClock().pause(kBeforePointOne);
            step = 1;
            playTuneWhateverTheSetting(buzzerPlay::TunePrintDone);
            closeOverlay();
            showUI();
            break;
        case 1:
            step = 2;
            playTuneWhateverTheSetting(buzzerPlay::TunePrintDone);
            closeOverlay();
            break;
        case 2:
            step = 3;
            page::showTranslated(ui->ok, [] { return tr("Complete"); });
            playTuneWhateverTheSetting(buzzerPlay::TunePrintDone);
            closeOverlay();
            break;
        default:
            break;
    }
}

void PlatformLevel::stopOnFault(QString (*message)()) {
    moving = true;  // nothing more for OK to do
    closeOverlay();
    hiddenUI();
    ui->label->move(kLabelBelowTop);
    page::showTranslated(ui->label, message);
    ui->label->show();
    ui->widget->show();
}

void PlatformLevel::on_Zp_pressed() {
    LOG_CRITICAL();
    zPos += kRaiseStep;
    m_ZShowOffset += kRaiseStep;
    sendTouchOffHeight();
}

void PlatformLevel::on_Zm_pressed() {
    LOG_CRITICAL();
    if (m_ZShowOffset <= kLowestOffset) return;
    zPos = static_cast<float>(zPos - kLowerStep);
    m_ZShowOffset = static_cast<float>(m_ZShowOffset - kLowerStep);
    sendTouchOffHeight();
}

void PlatformLevel::sendTouchOffHeight() {
    // Never a negative zero in the command.
    if (std::fabs(zPos) <= 0.000001f) zPos = 0;
    if (serial) serial->serialSendCode(touchOffMove(zPos));
    ui->showLabelZ->setText(oneDecimal(m_ZShowOffset));
}

void PlatformLevel::on_ok_clicked() {
    LOG_CRITICAL();
    // A second tap let through by the event processing below finds the lock taken.
    if (!lock.tryLock()) return;
    if (moving || OneTimesClicked()->isHasClicked()) {
        lock.unlock();
        return;
    }
    OneTimesClicked()->setOneTimesClicked(ui->ok, "TOOLBUTTON_DIALOG_YES_STYLE");
    if (!deliverPendingEvents(this)) return;
    switch (step) {
        case 1:
            moveToNextPoint(tr("Moving to Point 2.\nplease wait..."),
                            board::moveXYCode(-65, -80, board::kTravelFeed));
            ui->LabelZ->hide();
            ui->showLabelZ->hide();
            ui->Zm->hide();
            ui->Zp->hide();
            ui->label->move(kLabelBelowTop);
            page::showTranslated(ui->label, [] {
                return tr("Unscrew corresponding nut under platform\nuntil touching the nozzle.");
            });
            break;
        case 2:
            moveToNextPoint(tr("Moving to Point 3.\nplease wait..."),
                            board::moveXYCode(80, -80, board::kTravelFeed));
            break;
        case 3:
            moving = true;
            getConfigFile()->configFile()->setExtruderCalibrationValue(static_cast<double>(m_ZShowOffset));
            LOG_CRITICAL() << "m_ZShowOffset:" << static_cast<double>(m_ZShowOffset);
            homingPurpose = 1;
            ExecuteReturnHome()->setObject(this);
            ExecuteReturnHome()->returnHome(false);
            platformLevelDone();
            break;
        default:
            break;
    }
    lock.unlock();
}

void PlatformLevel::moveToNextPoint(const QString& overlayText, const QString& travel) {
    showOverlay(overlayText);
    moving = true;
    if (serial) {
        serial->serialSendCode(board::moveCode('Z', kTravelHeight, board::kZFeed));
        serial->serialSendCode(travel);
        serial->serialSendCode(touchOffMove(zPos));
    }
    pollMovesAfter(kFirstPoll);
}

void PlatformLevel::on_back_clicked() {
    leave();
}
