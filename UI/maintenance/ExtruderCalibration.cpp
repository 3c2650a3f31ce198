#include "UI/maintenance/ExtruderCalibration.h"

#include <QtDebug>

#include "Config/Config.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "UI/core/ProbingWorker.h"
#include "UI/maintenance/MaintenanceTexts.h"
#include "UI/shell/Page.h"
#include "serial/BoardCommands.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"
#include "ui_ExtruderCalibration.h"

ExtruderCalibration* ExtruderCalibration::instExtruderCalibration = nullptr;

namespace {

constexpr int kAllRead = 10;
// How long a print's start waits for the worker's last exchange, so that nothing the worker sends
// lands inside the print.
constexpr std::chrono::seconds kWorkerEndForPrint{5};

}  // namespace

ExtruderCalibration::ExtruderCalibration(QWidget* parent) : QWidget(parent), ui(new Ui::ExtruderCalibration) {
    ui->setupUi(this);
    page::setUp(this);
    page::retranslateOnLanguageChange(this, [this] { retranslate(); });
    page::bindPressedIcon(ui->back, "Back");
    instExtruderCalibration = this;
    serial = ExecuteGetSerialObject()->serial();
    worker = new ProbingWorker(serial);
    connect(worker, &ProbingWorker::sig_showPoint, this, &ExtruderCalibration::showPoint);
    connect(worker, &ProbingWorker::sig_movesTimedOut, this, &ExtruderCalibration::showMovesTimedOut);
    if (serial) serial->serialCheckCode(board::kStop);
    page::showTranslated(ui->showMessage, [] { return tr("Pre-adjusting, please wait..."); });
    ExecuteReturnHome()->setObject(this);
    ExecuteReturnHome()->returnHome(false);
}

ExtruderCalibration::~ExtruderCalibration() {
    CExecuteReturnHome::abandon(this);
    releaseWorker();
    forgetInstance(instExtruderCalibration, this);
    delete ui;
}

void ExtruderCalibration::closeForPrint() {
    LOG_CRITICAL();
    CExecuteReturnHome::abandon(this);
    if (worker) {
        worker->finish();
        if (!worker->waitUntilEnded(kWorkerEndForPrint))
            LOG_WARNING() << "the probing worker is still in an exchange as the print starts";
    }
    releaseWorker();
    forgetInstance(instExtruderCalibration, this);
    close();
}

void ExtruderCalibration::releaseWorker() {
    // The worker sends the page's closing commands ("M112", "M141 T219") after its own last one.
    if (worker) worker->finish();
    worker = nullptr;
}

void ExtruderCalibration::checkReturnHomeDone() {
    if (!serial || !worker) return;
    serial->serialCheckCode(board::kStop);
    const double offset = getConfigFile()->configFile()->getExtruderCalibrationValue();
    // Absolute moves follow; the slicer may have left the board relative.
    serial->serialSendCode(board::kAbsolutePositioning);
    serial->serialSendCode(board::homeDeclaration(offset));
    if (worker->started()) return;
    showPoint(1);
    worker->start(board::homeZ(offset));
}

void ExtruderCalibration::checkReturnHomeFailed() {
    page::showTranslated(ui->showMessage, maintenancetext::homingFailed);
}

void ExtruderCalibration::showPoint(int point) {
    page::showTranslated(ui->showMessage, [point] {
        return point >= kAllRead ? tr("Completed!") : tr("Moving to Point %1.please wait...").arg(point);
    });
}

void ExtruderCalibration::showMovesTimedOut() {
    page::showTranslated(ui->showMessage, maintenancetext::movesTimedOut);
}

void ExtruderCalibration::retranslate() {
    ui->retranslateUi(this);
}

void ExtruderCalibration::on_back_clicked() {
    close();
}
