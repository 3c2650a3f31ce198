#include "UI/shell/StartupOffers.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QtDebug>
#include <sstream>

#include "Config/Config.h"
#include "Dialog/TwoButtonDialog.h"
#include "Files/ResumePrintConfigSaveFile.h"
#include "UI/print/BuildPrint.h"
#include "UI/settings/Scanner.h"
#include "UI/shell/MainWindow.h"
#include "serial/BoardCommands.h"
#include "serial/BoardReplies.h"
#include "serial/SerialObject.h"
#include "tools/AtomicFile.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"
#include "tools/SerialNumberFile.h"

namespace {

constexpr int kProbeCheckDelayMs = 100;
constexpr int kResumeOfferDelayMs = 2000;
constexpr int kSpeedMin = 50, kSpeedMax = 300, kZOffsetLimit = 100, kTemperatureMax = 300;

int within(int value, int low, int high, int neutral) {
    return value < low || value > high ? neutral : value;
}

}  // namespace

namespace startupoffers {

bool syncSerialNumberFile(const std::string& configuredNumber) {
    const std::string path = paths::serialNumberFile();
    const bool exists = QFileInfo::exists(QString::fromStdString(path));
    const std::optional<std::string> contents = exists ? tools::readRecordFile(path) : std::string();
    if (!contents) {
        LOG_CRITICAL() << " Failed to open SERIAL_NUMBER_FILE";
        return false;
    }
    std::istringstream lines(*contents);
    std::string number, flagLine;
    std::getline(lines, number);
    std::getline(lines, flagLine);
    const QString flag = QString::fromStdString(flagLine.substr(0, flagLine.find('\0'))).trimmed();
    bool written = true;
    if (flag != "true" && !configuredNumber.empty() && configuredNumber != kPlaceholderSerialNumber)
        written = serialnumber::writeToFile(configuredNumber);
    else if (!exists)
        written = tools::writeFileAtomically(path, "");
    LOG_CRITICAL() << "flag: " << '"' + flag + '"'
                   << " defaulNo:" << '"' + QString::fromStdString(configuredNumber) + '"';
    // A rewritten file has reached storage with its folder, as the atomic writer leaves it; an
    // unchanged one has nothing to flush. No sync() of every file system on the GUI thread.
    if (!written) LOG_CRITICAL() << " Failed to open SERIAL_NUMBER_FILE";
    return written;
}

RestoredAdjustments restoredAdjustments(const _printcfg_t& saved) {
    RestoredAdjustments restored;
    restored.speed = within(saved.speed, kSpeedMin, kSpeedMax, restored.speed);
    restored.zOffset = within(saved.zoffset, -kZOffsetLimit, kZOffsetLimit, restored.zOffset);
    restored.platform = within(saved.plate, 1, kTemperatureMax, restored.platform);
    restored.nozzle = within(saved.extruder, 1, kTemperatureMax, restored.nozzle);
    return restored;
}

}  // namespace startupoffers

void MainWindow::startMachineSide() {
    if (QFileInfo::exists(QString::fromStdString(paths::scannerInput()))) {
        QTimer::singleShot(1, this, &MainWindow::startScan);
        return;
    }
    startupoffers::syncSerialNumberFile(getConfigFile()->configFile()->getPrinterSerialNumber());
    artMachine();
}

void MainWindow::startScan() {
    LOG_CRITICAL();
    (new Scanner(QString::fromStdString(paths::scannerInput())))->show();
}

void MainWindow::startOffers() {
    QTimer::singleShot(kProbeCheckDelayMs, this, &MainWindow::checkBLtouch);
    QTimer::singleShot(kResumeOfferDelayMs, this, &MainWindow::powerOffResumePrint);
}

void MainWindow::checkBLtouch() {
    LOG_CRITICAL();
    Config* config = getConfigFile()->configFile();
    const bool recorded = config->getAutoSwitch();
    const QString answer = serial->serialCheckCode(board::kProbeQuery);
    LOG_CRITICAL() << "M130:" << answer;
    bltouchDetected = board::probeInAnswer(answer);
    config->setAutoSwitch(bltouchDetected);
    if (recorded || !bltouchDetected) return;
    LOG_CRITICAL() << "found bltouch";
    dialogOneButtonShow("", tr("BL-Touch is detected, please go\nto the setting page to calibrate."));
}

void MainWindow::powerOffResumePrint() {
    Config* config = getConfigFile()->configFile();
    const QString fileName = QString::fromStdString(config->getPowerOffResumePrintFileName());
    if (!config->getPowerOffResumePrintStatus() || fileName.isEmpty()) return;
    LOG_CRITICAL() << "Resume after power off.";
    if (FILESNAMESPACE::ResumePrintConfigSaveFile()->getResumePrintNumber() < 1) {
        config->setPowerOffResumePrintFileName("");
        return;
    }
    QPointer<TwoButtonDialog> question =
        new TwoButtonDialog("", tr("Resume the uncompleted\nprint job?"), tr("YES"), tr("NO"));
    TwoButtonDialog::instTwoButtonDialog = question;
    // NO closes the question through its button; anybody else closing it (a slicer job that
    // starts) leaves the records for the next start.
    bool refused = false;
    if (auto* no = question->findChild<QToolButton*>("cancel"))
        connect(no, &QToolButton::clicked, question,
                [&refused, question] { refused = !question->isVisible(); });
    const int answer = question->exec();
    if (answer == 1) {
        resumeInterruptedPrint(fileName);
    } else if (refused) {
        dropInterruptedPrint();
    } else {
        LOG_CRITICAL() << "the resume question closed without an answer; the records stay";
    }
}

void MainWindow::resumeInterruptedPrint(const QString& fileName) {
    if (BuildPrint::instBuildPrint) return;
    serial->setPoweroffResumePrint(FILESNAMESPACE::ResumePrintConfigSaveFile()->getResumePrintNumber());
    auto* page = new BuildPrint(fileName);
    BuildPrint::instBuildPrint = page;
    _printcfg_t saved;
    if (printdetail_read_config(&saved) == 0 && saved.set_flag != 0) {
        const startupoffers::RestoredAdjustments restored = startupoffers::restoredAdjustments(saved);
        PrintingAdjust adjust;
        serial->getPrintingAdjust(adjust);
        adjust.speed = restored.speed;
        adjust.zOffset = restored.zOffset;
        serial->setPrintingAdjust(adjust);
        serial->printingAdjustPlatformTemp(restored.platform);
        serial->printingAdjustNozzleTemp(restored.nozzle);
        serial->platformTempAdjusted = true;
        serial->nozzleTempAdjusted = true;
        page->printSpeedPercent = restored.speed;
        page->printZOffset = restored.zOffset;
    }
    page->show();
}

void MainWindow::dropInterruptedPrint() {
    serial->setPoweroffCancelPrint();
    getConfigFile()->configFile()->setPowerOffResumePrintFileName("");
    FILESNAMESPACE::ResumePrintConfigSaveFile()->setResumePrintNumber(0);
    FILESNAMESPACE::ResumePrintConfigSaveFile()->setResumeBuildTime(0);
    printdetail_clear_config();
}
