/*
 * Lets the user adjust speed, heater targets and Z offset of a running job. Four rows tie a value
 * to its step, limits, buttons and label, and stepRow serves them all. Steps change only the
 * dialog's own values until OK stores them, sends them through the serial object and copies speed
 * and offset to the print page. initView reads the stored set back, so a dialog opened again shows
 * what OK kept. The two temperature targets are read and written under tempMutex.
 */
#include "UI/print/PrintDetail.h"

#include <QLabel>
#include <QToolButton>
#include <QtDebug>

#include "Dialog/Notice.h"
#include "Dialog/OneButtonDialog.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "Execute/OneTimesClicked.h"
#include "Files/printdetail_config.h"
#include "UI/print/BuildPrint.h"
#include "rvsdk/src/MutexLocker.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"
#include "ui_PrintDetail.h"

PrintDetail* PrintDetail::instPrintDetail = nullptr;

namespace {

QString percent(int value) {
    return QString::number(value) + "%";
}

QString degrees(int value) {
    return QString::number(value);
}

// The offset is kept as whole hundredths: 15 shows as "0.15mm", -5 as "-0.05mm".
QString millimetres(int hundredths) {
    return QString::number(hundredths / 100.0, 'f', 2) + "mm";
}

}  // namespace

// A row holds a reference to its value, so a step through the row changes the member that
// showValues and OK read. Its button and label pointers start null, because the widgets exist only
// after setupUi.
PrintDetail::PrintDetail(bool flag, bool isGx, int materialUsed, QWidget* parent)
    : Page(parent),
      isGx(isGx),
      unusedFlag(flag),
      materialUsed(materialUsed),
      ui(new Ui::PrintDetail),
      speedRow{adjust.speed, kSpeedStep, kSpeedMin, kSpeedMax, nullptr, nullptr, nullptr, percent},
      nozzleRow{nozzleTargetTemp, kNozzleStep, kNozzleMin, kNozzleMax, nullptr, nullptr, nullptr, degrees},
      plateRow{plateTargetTemp, kPlateStep, kPlateMin, kPlateMax, nullptr, nullptr, nullptr, degrees},
      zRow{adjust.zOffset, kZStep, kZMin, kZMax, nullptr, nullptr, nullptr, millimetres} {
    LOG_CRITICAL() << (isGx ? "true" : "false") << "materialUsed: " << materialUsed;
    ui->setupUi(this);
    instPrintDetail = this;
    // Both halves lie on the same spot; turning the page hides one and shows the other.
    ui->OnePageWidget->move(0, 0);
    ui->twoPageWidget->move(0, 0);
    ui->twoPageWidget->hide();
    bindPressedLook(ui->back, "Back");
    speedRow.minus = ui->btnSpeedDec;
    speedRow.plus = ui->btnSpeedInc;
    speedRow.label = ui->buildSpeed;
    nozzleRow.minus = ui->btnNozzleDec;
    nozzleRow.plus = ui->btnNozzleInc;
    nozzleRow.label = ui->extruderTemp;
    plateRow.minus = ui->btnPlateDec;
    plateRow.plus = ui->btnPlateInc;
    plateRow.label = ui->platformTemp;
    zRow.minus = ui->btnZDec;
    zRow.plus = ui->btnZInc;
    zRow.label = ui->buildZOffset;

    serial = ExecuteGetSerialObject()->serial();
    if (serial) serial->getPrintingAdjust(adjust);
    LOG_DEBUG() << "offset:" << adjust.zOffset;
    // Flow is not offered: it stays 100 while the dialog is open.
    for (QWidget* w : {static_cast<QWidget*>(ui->showFIlament), static_cast<QWidget*>(ui->buildPurge),
                       static_cast<QWidget*>(ui->btnPurgeDec), static_cast<QWidget*>(ui->btnPurgeInc)})
        w->hide();
    // These two hold only until the opener sets the job's targets and calls initView again.
    initNozzleTemp = 210;
    initPlateTemp = 60;
    initView();
}

PrintDetail::~PrintDetail() {
    LOG_CRITICAL() << "~PrintDetail";
    forgetInstance(instPrintDetail, this);
    delete ui;
}

void PrintDetail::initView() {
    {
        // The lock ends with this block, because showValues further down takes tempMutex itself.
        rvsdk::MutexLocker lock(&tempMutex);
        nozzleTargetTemp = initNozzleTemp;
        plateTargetTemp = initPlateTemp;
    }
    adjust.zOffset = 0;
    adjust.speed = 100;
    adjust.flow = 100;
    // What OK kept earlier in this job wins, flow excepted.
    _printcfg_t saved;
    // set_flag is the 1 that on_ok_clicked writes. If the read fails or the flag is 0, the job's
    // targets and the neutral values above stay.
    if (printdetail_read_config(&saved) == 0 && saved.set_flag != 0) {
        adjust.speed = saved.speed;
        adjust.zOffset = saved.zoffset;
        rvsdk::MutexLocker lock(&tempMutex);
        nozzleTargetTemp = saved.extruder;
        plateTargetTemp = saved.plate;
    }
    shownPage = 0;
    showValues();
    ui->down->setEnabled(true);
    ui->up->setEnabled(false);
}

void PrintDetail::retranslate() {
    // Puts the form's own texts back on the labels, so the values and the page number have to be
    // written after it.
    ui->retranslateUi(this);
    showValues();
    showPageNumber();
}

void PrintDetail::showValues() {
    ui->buildSpeed->setText(percent(adjust.speed));
    ui->buildZOffset->setText(millimetres(adjust.zOffset));
    ui->buildPurge->setText(percent(adjust.flow));
    rvsdk::MutexLocker lock(&tempMutex);
    ui->extruderTemp->setText(degrees(nozzleTargetTemp));
    ui->platformTemp->setText(degrees(plateTargetTemp));
}

void PrintDetail::showPageNumber() {
    ui->label->setText(shownPage == 0 ? "1/2" : "2/2");
}

// Moves a value one step and holds it within the row's limits. Reaching a limit exactly already
// counts as the end: with a lowest of 50 and a step of 10, 60 goes to 50 and minus is disabled; 57
// would give 47 and is also set to 50. A step that lands inside the range enables both buttons
// again. For the two temperature rows the caller must hold tempMutex.
void PrintDetail::stepRow(Row& row, int direction) {
    const int next = row.value + direction * row.step;
    if (direction < 0 && next > row.lowest) {
        row.value = next;
        row.minus->setEnabled(true);
        row.plus->setEnabled(true);
    } else if (direction < 0) {
        row.value = row.lowest;
        row.minus->setEnabled(false);
    } else if (next < row.highest) {
        row.value = next;
        row.minus->setEnabled(true);
        row.plus->setEnabled(true);
    } else {
        row.value = row.highest;
        row.plus->setEnabled(false);
    }
    row.label->setText(row.text(row.value));
}

void PrintDetail::on_btnSpeedDec_pressed() {
    stepRow(speedRow, -1);
}

void PrintDetail::on_btnSpeedInc_pressed() {
    stepRow(speedRow, +1);
}

void PrintDetail::on_btnNozzleDec_pressed() {
    // Taken here because stepRow writes the target through the row's reference and does not lock
    // by itself.
    rvsdk::MutexLocker lock(&tempMutex);
    stepRow(nozzleRow, -1);
}

void PrintDetail::on_btnNozzleInc_pressed() {
    rvsdk::MutexLocker lock(&tempMutex);
    stepRow(nozzleRow, +1);
}

void PrintDetail::on_btnPlateDec_pressed() {
    rvsdk::MutexLocker lock(&tempMutex);
    stepRow(plateRow, -1);
}

void PrintDetail::on_btnPlateInc_pressed() {
    rvsdk::MutexLocker lock(&tempMutex);
    stepRow(plateRow, +1);
}

void PrintDetail::on_btnZDec_pressed() {
    stepRow(zRow, -1);
    LOG_DEBUG() << "offset:" << '"' + ui->buildZOffset->text() + '"';
}

void PrintDetail::on_btnZInc_pressed() {
    stepRow(zRow, +1);
    LOG_DEBUG() << "offset:" << '"' + ui->buildZOffset->text() + '"';
}

void PrintDetail::on_up_clicked() {
    shownPage = 0;
    ui->OnePageWidget->show();
    ui->twoPageWidget->hide();
    showPageNumber();
    ui->down->setEnabled(true);
    ui->up->setEnabled(false);
}

void PrintDetail::on_down_clicked() {
    shownPage = 1;
    ui->OnePageWidget->hide();
    ui->twoPageWidget->show();
    showPageNumber();
    ui->down->setEnabled(false);
    ui->up->setEnabled(true);
}

void PrintDetail::on_ok_clicked() {
    LOG_CRITICAL();
    int plate, nozzle;
    {
        // Copied out under the lock, so that it is not held while the file is written and the
        // commands are sent.
        rvsdk::MutexLocker lock(&tempMutex);
        plate = plateTargetTemp;
        nozzle = nozzleTargetTemp;
    }
    // The order must follow the fields of _printcfg_t: plate comes before nozzle, and since both
    // are int, a swap would compile unnoticed. The last 1 is set_flag.
    const _printcfg_t kept{adjust.speed, adjust.flow, plate, nozzle, adjust.zOffset, 1};
    printdetail_write_config(&kept);
    if (serial) {
        serial->setPrintingAdjust(adjust);
        // A target of 0 is the file's heater left off (its first "M104" or "M140" was "S0"), no
        // choice of the user's: sent as a change it would switch the heater off mid-print and
        // overrule the file's own targets from then on.
        if (plate > 0) serial->printingAdjustPlatformTemp(plate);
        if (nozzle > 0) serial->printingAdjustNozzleTemp(nozzle);
    }
    if (BuildPrint* printPage = BuildPrint::instBuildPrint) {
        printPage->printSpeedPercent = adjust.speed;
        printPage->printZOffset = adjust.zOffset;
    }
    if (OneButtonDialog::instOneButtonDialog) {
        showNotice("", tr("Parameter set successfully."));
    } else {
        showNotice("", tr("Parameter set successfully"));
    }
    // Kept last, because the page may be deleted while the events run; nothing after it, here or
    // in on_ok_2_clicked, may use a member.
    deliverPendingEvents(this);
}

// Keeps the values of both halves, not just those of the visible one.
void PrintDetail::on_ok_2_clicked() {
    on_ok_clicked();
}

// Stores and sends nothing itself, so steps made since the last OK do not reach the job.
void PrintDetail::on_back_clicked() {
    LOG_CRITICAL();
    leave();
}
