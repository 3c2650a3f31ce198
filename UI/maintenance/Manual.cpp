#include "UI/maintenance/Manual.h"

#include <QtDebug>

#include "Execute/ExecuteGetSerialObject.h"
#include "UI/core/PageClock.h"
#include "UI/maintenance/MaintenanceForPrint.h"
#include "serial/BoardCommands.h"
#include "serial/BoardReplies.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"
#include "ui_Manual.h"

Manual* Manual::instManual = nullptr;

namespace {

// One hold moves an axis at most this long: about 167 mm at F2000, 25 mm at F300.
constexpr std::chrono::milliseconds kHoldLimit{5000};
constexpr int kJogReach = 1000;  // mm, past either end of every axis

QString axisText(const char* axis, float value) {
    return QString("%1: %2").arg(axis).arg(QString::number(value, 'f', 2));
}

}  // namespace

Manual::Manual(QWidget* parent) : Page(parent), ui(new Ui::Manual) {
    LOG_CRITICAL();
    ui->setupUi(this);
    bindPressedIcon(ui->back, "Back");
    instManual = this;
    serial = ExecuteGetSerialObject()->serial();
    if (serial) serial->serialSendCode(board::kMotorsOn);
    showCoordinate();
    holdTimer = new PageTimer(kHoldLimit, true, this);
    connect(holdTimer, &PageTimer::timeout, this, &Manual::timerOut);
}

Manual::~Manual() {
    LOG_CRITICAL();
    safeStop();
    machineReadyAfterPage(closedForPrint);
    forgetInstance(instManual, this);
    delete ui;
}

void Manual::closeForPrint() {
    LOG_CRITICAL();
    closedForPrint = true;
    safeStop();
    forgetInstance(instManual, this);
    close();
}

void Manual::safeStop() {
    if (stopped) return;
    stopped = true;
    holdTimer->stop();
    if (!serial) return;
    serial->serialCheckCode(board::kStop);
    serial->serialSendCode(board::kMotorsOff);
}

void Manual::on_back_clicked() {
    leave();
}

// Each move lies beyond the travel in either positioning mode, so the axis runs toward that end
// until it is stopped. The up arrow makes Z smaller.
void Manual::on_Xp_pressed() {
    jog(board::moveCode('X', kJogReach, board::kTravelFeed));
}
void Manual::on_Xm_pressed() {
    jog(board::moveCode('X', -kJogReach, board::kTravelFeed));
}
void Manual::on_Yp_pressed() {
    jog(board::moveCode('Y', kJogReach, board::kTravelFeed));
}
void Manual::on_Ym_pressed() {
    jog(board::moveCode('Y', -kJogReach, board::kTravelFeed));
}
void Manual::on_Zp_pressed() {
    jog(board::moveCode('Z', -kJogReach, board::kZFeed));
}
void Manual::on_Zm_pressed() {
    jog(board::moveCode('Z', kJogReach, board::kZFeed));
}

void Manual::on_Xp_released() {
    stopJog();
}
void Manual::on_Xm_released() {
    stopJog();
}
void Manual::on_Yp_released() {
    stopJog();
}
void Manual::on_Ym_released() {
    stopJog();
}
void Manual::on_Zp_released() {
    stopJog();
}
void Manual::on_Zm_released() {
    stopJog();
}

void Manual::jog(const QString& move) {
    LOG_CRITICAL() << move;
    if (stopped || !serial) return;
    serial->serialSendCode(move);
    holdTimer->start();
}

void Manual::stopJog() {
    LOG_CRITICAL();
    if (stopped || !serial) return;
    serial->serialCheckCode(board::kStop);
    showCoordinate();
    holdTimer->stop();
}

void Manual::timerOut() {
    LOG_CRITICAL();
    holdTimer->stop();
    if (!serial) return;
    serial->serialCheckCode(board::kStop);
    showCoordinate();
}

void Manual::retranslate() {
    ui->retranslateUi(this);
}

void Manual::showCoordinate() const {
    const QString reply = serial ? serial->serialCheckCode(board::kPositionQuery) : QString();
    ui->labelX->setText(axisText("X", board::positionFromReply(reply, board::kXPart).value_or(0)));
    ui->labelY->setText(axisText("Y", board::positionFromReply(reply, board::kYPart).value_or(0)));
    ui->labelZ->setText(axisText("Z", board::positionFromReply(reply, board::kZPart).value_or(0)));
}
