/*
 * Runs the pop-up over a print, which switches the lamp, opens the parameters dialog and starts a
 * filament change. The lamp's state goes to the configuration as well as to the board, so the next
 * pop-up starts from it. A filament change first asks in a modal dialog, then pauses the job,
 * opens the change page and closes the pop-up.
 */
#include "UI/print/PrintCtl.h"

#include <QPointer>
#include <QtDebug>

#include "Config/Config.h"
#include "Dialog/TwoButtonDialog.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "UI/print/BuildPrint.h"
#include "UI/print/ChangFilament.h"
#include "UI/print/PrintDetail.h"
#include "UI/shell/Page.h"
#include "serial/BoardCommands.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"
#include "ui_PrintCtl.h"

PrintCtl* PrintCtl::instHandle = nullptr;

PrintCtl::PrintCtl(bool isGx, int materialUsed, int nozzleTargetTemp, int plateTargetTemp, QWidget* parent)
    : QDialog(parent),
      ui(new Ui::PrintCtl),
      nozzleTargetTemp(nozzleTargetTemp),
      plateTargetTemp(plateTargetTemp),
      isGx(isGx),
      materialUsed(materialUsed) {
    LOG_CRITICAL();
    ui->setupUi(this);
    page::bindPressedIcon(ui->ChangeFilament, "change");
    page::bindPressedIcon(ui->printset, "more_set");
    // close() therefore also deletes the pop-up, and a pointer kept across it is good only as a
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    detailFlag = false;
    instHandle = this;
    serial = ExecuteGetSerialObject()->serial();
    // The lamp as the configuration has it, every time the pop-up opens.
    lightOn = getConfigFile()->configFile()->getLedStatus();
    if (serial) serial->serialCheckCode(board::lightCode(lightOn));
    page::setButtonIcon(ui->LightSet, lightOn ? "lamp" : "lamp_n");
    setGeometry(kX, kY, kWidth, kHeight);
}

PrintCtl::~PrintCtl() {
    LOG_CRITICAL();
    closeAndForget(PrintDetail::instPrintDetail);
    forgetInstance(instHandle, this);
    delete ui;
}

// The configuration is written before the command goes out.
void PrintCtl::on_LightSet_clicked() {
    LOG_CRITICAL();
    lightOn = !lightOn;
    page::setButtonIcon(ui->LightSet, lightOn ? "lamp" : "lamp_n");
    ui->LightSet->setStyleSheet(lightOn ? "border: 0px;color:#C2172D;font:16px"
                                        : "border: 0px;color:#222222;font:16px");
    getConfigFile()->configFile()->setLedStatus(lightOn);
    if (serial) serial->serialCheckCode(board::lightCode(lightOn));
}

void PrintCtl::on_printset_clicked() {
    LOG_CRITICAL();
    if (PrintDetail::instPrintDetail) return;
    auto* detail = new PrintDetail(detailFlag, isGx, materialUsed);
    detail->initNozzleTemp = nozzleTargetTemp;
    detail->initPlateTemp = plateTargetTemp;
    PrintDetail::instPrintDetail = detail;
    // The second run of initView: the constructor's run used its own defaults, and this one takes
    // the two targets just set.
    detail->initView();
    detail->show();
}

void PrintCtl::on_ChangeFilament_clicked() {
    LOG_CRITICAL();
    if (TwoButtonDialog::instTwoButtonDialog) return;
    auto* question = new TwoButtonDialog(tr("Cancel print job"), tr("Are you sure to\n pause print job?"),
                                         tr("YES"), tr("NO"));
    TwoButtonDialog::instTwoButtonDialog = question;
    const QPointer<QWidget> popUp(this);
    const int answer = question->exec();
    // While the question was open, this pop-up may have been closed and deleted (a run-out, a
    // file's "M25"), and so may the print page: from here on only what is still there is used.
    const bool popUpLives = deliverPendingEvents(popUp);
    // Leaves without touching a member, so this holds even when the pop-up is gone.
    if (answer != 1) return;
    BuildPrint* printPage = BuildPrint::instBuildPrint;
    // A job that is stopping takes no pause, so no change page opens for it; the pop-up still
    // closes.
    if (printPage && printPage->printState != BuildPrint::PrintState::Stopping) {
        // The pause comes first, because the change page's constructor asks the print page whether
        // the head still has to park.
        printPage->PausePrint();
        openOnce(ChangFilament::instHandle, nullptr);
    }
    if (!popUpLives) return;
    // Forgotten before close(), because Qt deletes the closed widget only later and instHandle
    // would go on naming it until then.
    forgetInstance(instHandle, this);
    close();
}
