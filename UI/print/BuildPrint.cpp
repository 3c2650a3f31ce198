#include "UI/print/BuildPrint.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtDebug>
#include <algorithm>
#include <atomic>
#include <system_error>

#include "Config/Config.h"
#include "Dialog/Notice.h"
#include "Dialog/OneButtonDialog.h"
#include "Dialog/OneLableDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "Execute/OneTimesClicked.h"
#include "Files/ResumePrintConfigSaveFile.h"
#include "Files/printdetail_config.h"
#include "Resource/Look.h"
#include "UI/core/MachineMoves.h"
#include "UI/core/PrintFileCheck.h"
#include "UI/maintenance/MaintenanceForPrint.h"
#include "UI/maintenance/UnloadFilament.h"
#include "UI/print/BuildFileManage.h"
#include "UI/print/ChangFilament.h"
#include "UI/print/PrintCtl.h"
#include "UI/print/PrintDetail.h"
#include "UI/shell/MainWindow.h"
#include "buzzer/BuzzerPlay.h"
#include "serial/BoardCommands.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"
#include "ui_BuildPrint.h"
#include "wifiDevice/myServer.h"

BuildPrint* BuildPrint::instBuildPrint = nullptr;

namespace {

using std::chrono::milliseconds;

constexpr int kTickMs = 1000;
constexpr int kPollMs = 500;
constexpr int kTargetSlack = 2;
constexpr int kIgnoredTarget = 10;
// The filament unload page's target, never a job's.
constexpr int kUnloadTarget = 235;
constexpr int kHalfVolume = 100;  // half of each of the first two sizes of "200 X 200 X 200"
constexpr int kStartCornerOffset = 5;
constexpr int kMinuteTicks = 60;
const QSize kThumbnail(110, 110);
std::atomic<milliseconds::rep> heatStallLimitMs{180000};

QString hoursMinutes(int seconds) {
    return QString::number(seconds / 3600) + ":" + QString::number(seconds % 3600 / 60);
}

Config* config() {
    return getConfigFile()->configFile();
}

MainWindow* hub() {
    return MainWindow::instMainWindow;
}

const char* playLookStyle(bool pause) {
    return pause ? "QToolButton{border:0px;background-image:url(:/Resource/icon/Pause.png);}"
                   "QToolButton:pressed{background-image:url(:/Resource/icon/Pause_c.png);}"
                 : "QToolButton{border:0px;background-image:url(:/Resource/icon/Resume.png);}"
                   "QToolButton:pressed{background-image:url(:/Resource/icon/Resume_c.png);}";
}

}  // namespace

BuildPrint::BuildPrint(QString path, QWidget* parent)
    : Page(parent), printFilePath(path), ui(new Ui::BuildPrint) {
    LOG_CRITICAL() << '"' + path + '"';
    // Nothing a maintenance page still has to send may land inside this job.
    closeMaintenancePagesForPrint();
    ui->setupUi(this);
    filamentChangePause = false;
    restartPending = false;
    initData();
    serial = ExecuteGetSerialObject()->serial();
    if (!OneLableDialog::instOneLableDialog) {
        OneLableDialog::instOneLableDialog = new OneLableDialog("");
        OneLableDialog::instOneLableDialog->hide();
    }
    if (!getPrintFileParam() || !fileUsable) {
        refuseFile();
        return;
    }
    initView();
    serial->serialSendCode(board::kMotorsOn);
    heatersOff();
    serial->setInitPrintingPersent();
    serial->slo_printCtlInit();
    connectJob();
    QTimer::singleShot(1, this, &BuildPrint::doorOpenProcess);
}

BuildPrint::~BuildPrint() {
    LOG_CRITICAL();
    if (printThread.joinable()) {
        // The engine has reported its end by now; a job still streaming stops after its line.
        serial->slo_printingQuit();
        printThread.join();
    }
    if (config()->getPowerOffResumePrintStatus()) {
        config()->setPowerOffResumePrintFileName("");
        FILESNAMESPACE::ResumePrintConfigSaveFile()->setResumePrintNumber(0);
    }
    if (fileUsable) {
        CExecuteReturnHome::forget(this);
        serial->serialSendCode(board::kMotorsOff);
        serial->serialCheckCode(board::kStop);
        serial->serialSendCode(board::motorOnCode('Y'));
        serial->serialSendCode(board::extruderPositionCode(0));
    }
    serial->serialCheckCode(board::kStop);
    serial->serialSendCode(board::kMotorsOff);
    if (hub()) {
        hub()->machineStatus = MachineStatus::Ready;
        hub()->moveMode = MoveMode::Ready;
    }
    closeAndForget(TwoButtonDialog::instTwoButtonDialog);
    closeAndForget(OneLableDialog::instOneLableDialog);
    closeAndForget(PrintDetail::instPrintDetail);
    closeAndForget(PrintCtl::instHandle);
    forgetInstance(instBuildPrint, this);
    delete ui;
}

void BuildPrint::setHeatStallLimit(milliseconds limit) {
    heatStallLimitMs = limit.count();
}

void BuildPrint::initData() {
    setMachineState(MoveMode::Moving);
    printState = PrintState::Starting;
    atStartCorner = fileSending = false;
    fileUsable = true;
    m_buildFileNozzleTemp = m_buildFilePlatformTemp = 0;
    timeUsed = minuteTicks = 0;
    pauseNozzleTemp = pausePlatformTemp = 0;
    printProgress = 0;
    buildTimeReset = 0;
    printZOffset = 0;
    printSpeedPercent = 100;
    serial = nullptr;
    buildTime = config()->getPowerOffResumePrintStatus()
                    ? FILESNAMESPACE::ResumePrintConfigSaveFile()->getResumeBuildTime()
                    : 0;
}

bool BuildPrint::getPrintFileParam() {
    const PrintFileCheck check = checkPrintFile(printFilePath);
    isGx = check.isGx;
    timeUsed = check.timeUsed;
    materialUsed = check.materialUsed;
    m_buildFileNozzleTemp = check.nozzleTemp;
    m_buildFilePlatformTemp = check.platformTemp;
    fileUsable = check.usable;
    return check.accepted;
}

void BuildPrint::refuseFile() {
    LOG_CRITICAL() << "File format error" << '"' + printFilePath + '"';
    showNotice(tr("File format error"), tr("File format error"));
    repaint();
    if (deliverPendingEvents(this)) close();
}

void BuildPrint::initView() {
    setButtons(false);
    hideOverlay();
    const QString name = printFilePath.section('/', -1).trimmed();
    ui->printFileName->setText(
        QFontMetrics(ui->printFileName->font()).elidedText(name, Qt::ElideRight, ui->printFileName->width()));
    ui->thumbNails->setContextMenuPolicy(Qt::CustomContextMenu);
    const QPixmap generic = QPixmap(look::icon("G_File")).scaled(kThumbnail, Qt::KeepAspectRatio);
    if (isGx) {
        ui->remainTimelabel->setText(tr("Time Remaining"));
        const QPixmap picture =
            BuildFileManage::getPixmap(printFilePath, kThumbnail.width(), kThumbnail.height());
        ui->thumbNails->setPixmap(picture.isNull() ? generic : picture);
    } else {
        ui->thumbNails->setStyleSheet("border-radius:10px;background-color:#FFFFFF;");
        ui->thumbNails->setPixmap(generic);
        ui->remainTimelabel->hide();
        ui->remainTime->hide();
    }
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(1);
    ui->progressBar->repaint();
    if (hub()) {
        ui->extruderTemp->setText(QString::number(hub()->getCurrentExtruderTemp()));
        ui->platformTemp->setText(QString::number(hub()->getCurrentPlatformTemp()));
    }
}

void BuildPrint::connectJob() {
    connect(serial, &SerialObject::sendPrintPersent, this, &BuildPrint::showPrintProgress);
    connect(serial, &SerialObject::printOver, this, &BuildPrint::slot_printOver);
    connect(serial, &SerialObject::printPause, this, &BuildPrint::slot_printPause);
    connect(serial, &SerialObject::printResume, this, &BuildPrint::slot_printResume);
    connect(serial, &SerialObject::printQuit, this, &BuildPrint::slot_printQuit);
    connect(serial, &SerialObject::readM25, this, &BuildPrint::on_play_pause_pressed);
    connect(serial, &SerialObject::printFailed, this, &BuildPrint::slot_printFailed);
    if (hub() && hub()->slicerServer) {
        connect(hub()->slicerServer, &myServer::sig_printresume, this, &BuildPrint::printContinue);
        connect(hub()->slicerServer, &myServer::sig_printpause, this, &BuildPrint::printPause);
        connect(hub()->slicerServer, &myServer::sig_printcancel, this, &BuildPrint::printStop);
    }
}

void BuildPrint::ClearBuildTime() {
    printdetail_clear_config();
    buildTimeReset = 1;
    {
        std::lock_guard<std::mutex> lock(buildTimeMutex);
        buildTime = 0;
    }
    FILESNAMESPACE::ResumePrintConfigSaveFile()->setResumeBuildTime(0);
    serial->platformTempAdjusted = false;
    serial->nozzleTempAdjusted = false;
    printZOffset = 0;
    printSpeedPercent = 100;
}

bool BuildPrint::getPrinterFileSendStatus() {
    return fileSendingNow();
}

bool BuildPrint::fileSendingNow() {
    std::lock_guard<std::mutex> lock(sendStatusMutex);
    return fileSending;
}

int BuildPrint::getPrintBuildTime() {
    std::lock_guard<std::mutex> lock(buildTimeMutex);
    return buildTime;
}

// --- The start --------------------------------------------------------------------------------

void BuildPrint::doorOpenProcess() {
    LOG_CRITICAL();
    heatForJob();
    showExtruderTemp();
    ExecuteReturnHome()->setObject(this);
    ExecuteReturnHome()->returnHome(false);
    setButtons(true);
}

void BuildPrint::heatForJob() {
    if (!serial->HeatingQuentaII(m_buildFileNozzleTemp, m_buildFilePlatformTemp))
        LOG_CRITICAL() << "the heater targets did not reach the board";
    if (hub()) heatersSetAtRefresh = hub()->temperatureRefreshCount();
    bestNozzle = bestPlatform = 0;
    lastHeatingGain = std::chrono::steady_clock::now();
}

void BuildPrint::heatersOff() {
    serial->stopQuentaIIHeating();
    if (hub()) heatersSetAtRefresh = hub()->temperatureRefreshCount();
}

double BuildPrint::parkZ() const {
    return board::homeZ(config()->getExtruderCalibrationValue());
}

QString BuildPrint::parkZMove() const {
    return board::moveCode('Z', parkZ(), 2, board::kZFeed);
}

void BuildPrint::checkReturnHomeDone() {
    LOG_CRITICAL();
    ExecuteReturnHome()->setObject(nullptr);
    serial->serialCheckCode(board::kStop);
    serial->serialSendCode(board::kAbsolutePositioning);
    // A homing that ends while the job already streams or stops must not move the head.
    if (fileSendingNow() || printState == PrintState::Stopping) return;
    serial->serialSendCode(board::homeDeclaration(config()->getExtruderCalibrationValue()));
    if (printState != PrintState::Paused) {
        printState = PrintState::Printing;
    } else {
        heatersOff();
    }
    serial->serialSendCode(board::moveXYCode(-90, -90, board::kTravelFeed));
    QThread::msleep(1000);
    checkSpecifiedLocationMove();
}

void BuildPrint::checkReturnHomeFailed() {
    LOG_CRITICAL();
    ExecuteReturnHome()->setObject(nullptr);
    if (fileSendingNow() || printState == PrintState::Stopping) return;
    failJob(tr("Homing failed.\nPlease check the end stops."));
}

void BuildPrint::checkSpecifiedLocationMove() {
    if (movesEnded(serial)) {
        atStartCorner = true;
        return;
    }
    QTimer::singleShot(kPollMs, this, &BuildPrint::checkSpecifiedLocationMove);
}

void BuildPrint::showExtruderTemp() {
    if (!hub()) return;
    // The steps below may deliver events or end the job and close the page; the tick ends with it.
    const QPointer<QWidget> page(this);
    if (isGx) showRemainingTime();
    updateSetParam(printZOffset, printSpeedPercent);
    showBuildTime();
    if (printState == PrintState::Printing) checkFilamentRunOut();
    if (!pageLives(page)) return;
    const int nozzle = hub()->getCurrentExtruderTemp();
    const int nozzleTarget = hub()->getTargetExtruderTemp();
    const int platform = hub()->getCurrentPlatformTemp();
    ui->extruderTemp->setText(QString::number(nozzle) + "/" + QString::number(nozzleTarget));
    ui->platformTemp->setText(QString::number(platform) + "/" +
                              QString::number(hub()->getTargetPlatformTemp()));
    if (!fileSendingNow()) {
        adoptTargetsSetElsewhere();
        watchHeating(nozzle, platform);
        if (!pageLives(page)) return;
        printFileNoSendProcess(nozzle);
        if (!pageLives(page)) return;
    } else {
        printFileHasSendProcess();
    }
    if (nozzle > board::kNozzleOverTemperature) {
        overTemperatureStop(nozzle);
        if (!pageLives(page)) return;
    } else {
        overTemperature = false;
    }
    QTimer::singleShot(kTickMs, this, &BuildPrint::showExtruderTemp);
}

// A target set on another way (the slicer, the in-print parameters) before streaming becomes the
// job's; a reading from before this page last set its heaters is no such target.
void BuildPrint::adoptTargetsSetElsewhere() {
    if (hub()->temperatureRefreshCount() <= heatersSetAtRefresh) return;
    const int nozzleTarget = hub()->getTargetExtruderTemp();
    const int platformTarget = hub()->getTargetPlatformTemp();
    // Neither the unload page's nor the filament change's 230 degrees is ever the job's.
    if (nozzleTarget != m_buildFileNozzleTemp && nozzleTarget > kIgnoredTarget &&
        nozzleTarget != kUnloadTarget && !UnloadFilament::instUnloadFilament && !ChangFilament::instHandle) {
        LOG_CRITICAL() << "m_buildFileNozzleTemp" << m_buildFileNozzleTemp << "tmpExtruderTargetTemp"
                       << nozzleTarget;
        m_buildFileNozzleTemp = nozzleTarget;
    }
    if (platformTarget != m_buildFilePlatformTemp && platformTarget > kIgnoredTarget) {
        LOG_CRITICAL() << "m_buildFilePlatformTemp" << m_buildFilePlatformTemp << "tmpPlatformTargetTemp"
                       << platformTarget;
        m_buildFilePlatformTemp = platformTarget;
    }
}

// The start waits for the heaters; one that gains nothing for long is reported, not waited for
// in silence.
void BuildPrint::watchHeating(int nozzle, int platform) {
    if (printState != PrintState::Starting && printState != PrintState::Printing) return;
    const auto now = std::chrono::steady_clock::now();
    const bool nozzleShort = nozzle < m_buildFileNozzleTemp - kTargetSlack;
    const bool platformShort =
        m_buildFilePlatformTemp > 0 && platform < m_buildFilePlatformTemp - kTargetSlack;
    if ((nozzleShort && nozzle > bestNozzle) || (platformShort && platform > bestPlatform) ||
        (!nozzleShort && !platformShort)) {
        lastHeatingGain = now;
    }
    bestNozzle = std::max(bestNozzle, nozzle);
    bestPlatform = std::max(bestPlatform, platform);
    if (now - lastHeatingGain < milliseconds(heatStallLimitMs.load())) return;
    LOG_CRITICAL() << "the heaters gain nothing:" << nozzle << "of" << m_buildFileNozzleTemp << ","
                   << platform << "of" << m_buildFilePlatformTemp;
    failJob(tr("Heating failed.\nPlease check the heaters."));
}

void BuildPrint::printFileNoSendProcess(int currentNozzleTemp) {
    if (!atStartCorner || printState != PrintState::Printing) return;
    if (currentNozzleTemp < m_buildFileNozzleTemp - kTargetSlack) return;
    if (m_buildFilePlatformTemp > 0 &&
        hub()->getCurrentPlatformTemp() < m_buildFilePlatformTemp - kTargetSlack)
        return;
    {
        std::lock_guard<std::mutex> lock(sendStatusMutex);
        fileSending = true;
    }
    if (config()->getPowerOffResumePrintStatus())
        config()->setPowerOffResumePrintFileName(printFilePath.toLocal8Bit().toStdString());
    if (printThread.joinable()) return;
    startPrintThread();
}

void BuildPrint::startPrintThread() {
    try {
        SerialObject* link = serial;
        const QString path = printFilePath;
        printThread = std::thread([link, path] { link->serialPrint(path); });
    } catch (const std::system_error&) {
        LOG_CRITICAL() << "create pthread error";
        failJob(tr("Print failed.\nPlease check the file\nand the printer."));
    }
}

// --- The running job --------------------------------------------------------------------------

void BuildPrint::showPrintProgress(float progress) {
    printProgress = std::min(progress, 1.0f);
    ui->progressBar->setValue(std::max(1, static_cast<int>(printProgress * 100)));
    ui->progressBar->repaint();
}

void BuildPrint::showRemainingTime() {
    const int remaining = static_cast<int>(timeUsed * (1.0 - static_cast<double>(printProgress)));
    ui->remainTime->setText(hoursMinutes(remaining));
}

void BuildPrint::showBuildTime() {
    ui->buildTime->setText(hoursMinutes(getPrintBuildTime()));
}

void BuildPrint::updateSetParam(float zOffset, int speed) {
    ui->zValue->setText(QString::number(zOffset / 100, 'f', 2));
    ui->speed->setText(QString::number(speed) + "%");
}

void BuildPrint::printFileHasSendProcess() {
    if (printState != PrintState::Printing) return;
    const int estimate = static_cast<int>(static_cast<float>(timeUsed) * printProgress);
    const bool reset = buildTimeReset != 0;
    buildTimeReset = 0;
    int storeTime = -1;
    {
        std::lock_guard<std::mutex> lock(buildTimeMutex);
        buildTime = estimate > buildTime ? estimate : buildTime + 1;
        if (reset) buildTime = 0;
        if (++minuteTicks >= kMinuteTicks) {
            minuteTicks = 0;
            storeTime = buildTime;
        }
    }
    if (storeTime >= 0) {
        config()->setPrinterTotalTime(1);
        FILESNAMESPACE::ResumePrintConfigSaveFile()->setResumeBuildTime(storeTime);
    }
    if (reset) FILESNAMESPACE::ResumePrintConfigSaveFile()->setResumeBuildTime(0);
}

void BuildPrint::checkFilamentRunOut() {
    if (!config()->getFilamentDetect() || hub()->filamentCheckStatu()) return;
    showNewNotice("", tr("No material detected. Please\nload material before resuming\nthe print."),
                  tr("OK"));
    if (!deliverPendingEvents(this)) return;
    playTune(buzzerPlay::TuneFilamentStart);
    QThread::msleep(2000);
    on_play_pause_pressed();
}

void BuildPrint::overTemperatureStop(int nozzle) {
    LOG_CRITICAL() << "nozzle temperature" << nozzle;
    // Off at once, whatever is open and whatever the engine does; again on every tick while hot.
    serial->serialCheckCode(board::nozzleTargetCode(0));
    serial->serialCheckCode(board::bedTargetCode(0));
    if (overTemperature) return;
    overTemperature = true;
    playTune(buzzerPlay::TuneError);
    showNotice("", tr("Abnormally print.\nPlease check the extruder."));
    repaint();
    update();
    if (!deliverPendingEvents(this) || printState == PrintState::Stopping) return;
    // A question open meanwhile (the cancel confirmation) is answered by the stop itself.
    closeAndForget(TwoButtonDialog::instTwoButtonDialog);
    stopJob();
}

// --- Pause and resume -------------------------------------------------------------------------

void BuildPrint::on_play_pause_pressed() {
    LOG_CRITICAL();
    // With the pop-up open, the first tap (or the file's "M25", or a run-out) only closes it.
    if (PrintCtl::instHandle) {
        closeAndForget(PrintCtl::instHandle);
        return;
    }
    if (printState == PrintState::Stopping) return;
    if (!passTapGuard(this)) return;
    if (printState == PrintState::Printing) {
        printState = PrintState::Paused;
        printPlayPauseDo();
        return;
    }
    if (config()->getFilamentDetect() && !hub()->filamentCheckStatu()) {
        if (!OneButtonDialog::instOneButtonDialog && instBuildPrint == this)
            showNewNotice("", tr("Out of material.You can\nload more material to\ncontinue this print."),
                          tr("OK"));
        return;
    }
    if (fileSendingNow() || !restartPending) {
        printState = PrintState::Printing;
        printPlayPauseDo();
        return;
    }
    // A filament change before anything streamed: heat and home again, and let the start wait
    // for the new corner move.
    restartPending = false;
    atStartCorner = false;
    setPlayLook(PauseLook);
    heatForJob();
    ExecuteReturnHome()->setObject(this);
    ExecuteReturnHome()->returnHome(false);
    setButtons(true);
    printState = PrintState::Printing;
    printPlayPauseDo();
}

void BuildPrint::printPlayPauseDo() {
    LOG_CRITICAL() << "printState=" << static_cast<int>(printState);
    if (printState == PrintState::Paused) {
        pauseNozzleTemp = hub()->getTargetExtruderTemp();
        pausePlatformTemp = hub()->getTargetPlatformTemp();
        LOG_CRITICAL() << "pause temp:" << pauseNozzleTemp << pausePlatformTemp;
        setMachineState(MoveMode::Paused);
        pauseParked = false;
        ui->buildSetting->setEnabled(false);
        showOverlay(tr("Pausing...\nplease wait..."));
        ui->play_pause->setEnabled(false);
        setPlayLook(ResumeLook);
        ui->stop->setEnabled(false);
        if (!fileSendingNow()) {
            heatersOff();
            serial->serialSendCode(board::moveXYZCode(70, -70, 150));
            QTimer::singleShot(kPollMs, this, &BuildPrint::checkMove);
        } else {
            LOG_CRITICAL() << "slo_printingPause";
            serial->slo_printingPause();
        }
        return;
    }
    if (printState != PrintState::Printing) return;
    setMachineState(MoveMode::Moving);
    pauseParked = false;
    setPlayLook(PauseLook);
    if (!fileSendingNow()) {
        heatForJob();
        ui->buildSetting->setEnabled(true);
        hideOverlay();
        ui->play_pause->setEnabled(true);
        ui->stop->setEnabled(true);
        return;
    }
    ui->buildSetting->setEnabled(false);
    showOverlay(tr("Prepare to resume..."));
    ui->play_pause->setEnabled(false);
    ui->stop->setEnabled(false);
    serial->HeatingQuentaII(pauseNozzleTemp, pausePlatformTemp);
    serial->slo_printingContinue();
}

void BuildPrint::printPause() {
    if (printState == PrintState::Paused || printState == PrintState::Stopping) return;
    printState = PrintState::Paused;
    printPlayPauseDo();
}

void BuildPrint::printContinue() {
    if (printState == PrintState::Printing || printState == PrintState::Stopping) return;
    printState = PrintState::Printing;
    printPlayPauseDo();
}

void BuildPrint::PausePrint() {
    filamentChangePause = true;
    ui->buildSetting->setEnabled(false);
    ui->play_pause->setEnabled(false);
    setPlayLook(ResumeLook);
    ui->stop->setEnabled(false);
    // A job paused already (or pausing) stays paused as it is: the targets its pause saved, its
    // park, its engine. Asked again, the engine would report no second pause.
    if (printState == PrintState::Paused) {
        LOG_CRITICAL() << "paused already";
        return;
    }
    pauseNozzleTemp = hub()->getTargetExtruderTemp();
    pausePlatformTemp = hub()->getTargetPlatformTemp();
    LOG_CRITICAL() << "pause temp:" << pauseNozzleTemp << pausePlatformTemp;
    setMachineState(MoveMode::Paused);
    pauseParked = false;
    if (fileSendingNow()) {
        LOG_CRITICAL() << "slo_printingPause";
        serial->slo_printingPause();
        printState = PrintState::Paused;
        return;
    }
    LOG_CRITICAL() << "getPrinterFileSendStatus no";
    heatersOff();
    serial->serialSendCode(board::kStop);
    ExecuteReturnHome()->setObject(nullptr);
    startInterrupted = true;
    printState = PrintState::Paused;
}

void BuildPrint::EnablePrint() {
    setButtons(true);
    filamentChangePause = false;
    // The start that the filament change stopped is made again at the resume.
    if (!fileSendingNow() && startInterrupted) restartPending = true;
    startInterrupted = false;
    // Targets read while the change heated are not the job's.
    if (hub()) heatersSetAtRefresh = hub()->temperatureRefreshCount();
}

bool BuildPrint::pausedAndParked() const {
    return printState == PrintState::Paused && pauseParked;
}

void BuildPrint::slot_printPause() {
    LOG_CRITICAL();
    printState = PrintState::Paused;
    serial->serialSendCode(parkZMove());
    serial->serialSendCode(board::moveXYCode(kHalfVolume, kHalfVolume, board::kTravelFeed));
    QTimer::singleShot(kPollMs, this, &BuildPrint::checkMove);
}

void BuildPrint::checkMove() {
    if (!movesEnded(serial)) {
        QTimer::singleShot(kPollMs, this, &BuildPrint::checkMove);
        return;
    }
    playTune(buzzerPlay::TunePause);
    if (printState == PrintState::Paused) pauseParked = true;
    if (filamentChangePause && ChangFilament::instHandle) {
        // The change page has the screen; the print page's buttons wait for its Back.
        ChangFilament::instHandle->pause_success();
        hideOverlay();
        return;
    }
    if (printState == PrintState::Paused) {
        ui->buildSetting->setEnabled(true);
        hideOverlay();
        ui->play_pause->setEnabled(true);
        ui->stop->setEnabled(true);
    } else if (printState == PrintState::Stopping) {
        serial->serialCheckCode(board::kAbsolutePositioning);
        serial->serialCheckCode(board::kMotorsOff);
        QThread::msleep(3000);
        close();
    }
}

void BuildPrint::slot_printResume() {
    LOG_CRITICAL();
    setMachineState(MoveMode::Moving);
    printState = PrintState::Printing;
    ui->buildSetting->setEnabled(true);
    hideOverlay();
    setPlayLook(PauseLook);
    ui->play_pause->setEnabled(true);
    ui->stop->setEnabled(true);
}

// --- Cancel, end and failure ------------------------------------------------------------------

void BuildPrint::on_stop_clicked() {
    LOG_CRITICAL();
    if (PrintCtl::instHandle) {
        closeAndForget(PrintCtl::instHandle);
        return;
    }
    if (!passTapGuard(this) || printState == PrintState::Stopping) return;
    if (!deliverPendingEvents(this) || TwoButtonDialog::instTwoButtonDialog) return;
    auto* question = new TwoButtonDialog(tr("Cancel print job"), tr("Are you sure to\n cancel print job?"),
                                         tr("YES"), tr("NO"));
    TwoButtonDialog::instTwoButtonDialog = question;
    const QPointer<QWidget> page(this);
    const int answer = question->exec();
    if (!deliverPendingEvents(page) || answer != 1) return;
    closeAndForget(PrintCtl::instHandle);
    serial->resetPrintingAdjust();
    printStop();
}

void BuildPrint::printStop() {
    if (printState == PrintState::Stopping || TwoButtonDialog::instTwoButtonDialog) return;
    stopJob();
}

void BuildPrint::stopJob() {
    printState = PrintState::Stopping;
    showOverlay(tr("Cancelling Build..."));
    if (fileSendingNow()) {
        slot_printAbort();
        ui->buildSetting->setEnabled(false);
        ui->play_pause->setEnabled(false);
        ui->stop->setEnabled(false);
        deliverPendingEvents(this);
        return;
    }
    serial->serialCheckCode(board::kStop);
    heatersOff();
    close();
}

void BuildPrint::slot_printAbort() {
    serial->slo_printingQuit();
}

void BuildPrint::slot_printQuit() {
    LOG_CRITICAL();
    printState = PrintState::Stopping;
    serial->serialCheckCode(board::kStop);
    heatersOff();
    serial->serialSendCode(parkZMove());
    const int corner = kHalfVolume - kStartCornerOffset;
    serial->serialSendCode(board::moveXYCode(corner, corner, board::kTravelFeed));
    setButtons(false);
    showOverlay(tr("Cancelling Build..."));
    if (!deliverPendingEvents(this)) return;
    QTimer::singleShot(kTickMs, this, &BuildPrint::checkMove);
}

void BuildPrint::slot_printOver() {
    LOG_CRITICAL();
    printState = PrintState::Stopping;
    heatersOff();
    serial->serialSendCode(board::kPrintEnded);
    serial->serialSendCode(parkZMove());
    serial->serialSendCode(board::moveXYCode(90, 90, board::kTravelFeed));
    checkPrintOverMove();
}

void BuildPrint::checkPrintOverMove() {
    if (!movesEnded(serial)) {
        QTimer::singleShot(kPollMs, this, &BuildPrint::checkPrintOverMove);
        return;
    }
    playTune(buzzerPlay::TuneStartup);
    LOG_CRITICAL() << "buildTime=" << getPrintBuildTime();
    serial->serialCheckCode(board::kAbsolutePositioning);
    serial->serialSendCode(board::positionCode(kHalfVolume, kHalfVolume, parkZ(), 2));
    QThread::msleep(3000);
    serial->serialCheckCode(board::kMotorsOff);
    showNewNotice(tr("Build Completed"), tr("Build completed!"));
    if (deliverPendingEvents(this)) close();
}

// The engine could not go on (a file it cannot read, a board out of reach): never "completed".
void BuildPrint::slot_printFailed() {
    LOG_CRITICAL();
    failJob(tr("Print failed.\nPlease check the file\nand the printer."));
}

void BuildPrint::failJob(const QString& why) {
    printState = PrintState::Stopping;
    CExecuteReturnHome::forget(this);
    serial->serialCheckCode(board::kStop);
    heatersOff();
    showNewNotice("", why);
    if (deliverPendingEvents(this)) close();
}

// --- Looks ------------------------------------------------------------------------------------

void BuildPrint::setButtons(bool enabled) {
    ui->buildSetting->setEnabled(enabled);
    ui->play_pause->setEnabled(enabled);
    ui->stop->setEnabled(enabled);
}

void BuildPrint::setPlayLook(PlayLook look) {
    ui->play_pause->setStyleSheet(playLookStyle(look == PauseLook));
}

void BuildPrint::showOverlay(const QString& text) {
    if (!OneLableDialog::instOneLableDialog) return;
    OneLableDialog::instOneLableDialog->setLabelText(text);
    OneLableDialog::instOneLableDialog->show();
}

void BuildPrint::hideOverlay() {
    if (OneLableDialog::instOneLableDialog) OneLableDialog::instOneLableDialog->hide();
}

void BuildPrint::playTune(int tune) {
    if (!config()->getBuzzerStatus()) return;
    buzzerPlay* buzzer = buzzerPlay::getInstance("pwm1");
    buzzer->start();
    buzzer->play(static_cast<buzzerPlay::TuneId>(tune));
}

void BuildPrint::setMachineState(MoveMode moveMode) {
    if (!hub()) return;
    hub()->machineStatus = MachineStatus::BuildingFromSd;
    hub()->moveMode = moveMode;
}

void BuildPrint::retranslate() {
    ui->retranslateUi(this);
}

// --- The in-print pop-up ----------------------------------------------------------------------

void BuildPrint::on_buildSetting_pressed() {
    LOG_CRITICAL();
    if (!passTapGuard(this) || !deliverPendingEvents(this)) return;
    if (PrintCtl::instHandle) {
        closeAndForget(PrintCtl::instHandle);
        return;
    }
    openOnce(PrintCtl::instHandle, isGx, materialUsed, m_buildFileNozzleTemp, m_buildFilePlatformTemp);
}

// A press on the page outside the pop-up's neighbourhood closes the pop-up.
void BuildPrint::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->pos();
    if (at.x() >= 225 && at.x() <= 455 && at.y() >= 113 && at.y() <= 179) return;
    closeAndForget(PrintCtl::instHandle);
}
