#include "UI/shell/FirmwareCheck.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QtDebug>
#include <csignal>
#include <cstdio>

#include "Dialog/OneButtonDialog.h"
#include "Dialog/OneLableDialog.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "UI/core/VersionDirectory.h"
#include "UI/shell/Halt.h"
#include "gpio/Gpio.h"
#include "serial/BoardCommands.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"
#include "tools/ProcessRunner.h"

namespace {

constexpr int kFirmwareChecks = 2;
constexpr unsigned long kResetLowMs = 200;
constexpr unsigned long kResetSettleMs = 1000;
const char* const kToolName = "IAPCommand";
const char* const kFirmwarePrefix = "Vimor";
// Shown untranslated: the translator is installed after this step.
const char* const kProblemText = "There was a problem\nwith the firmware update.\nPlease try again.";
const char* const kAskText = "The firmware update\nfailed, click OK to repair.";
const char* const kRepairingText = "Repairing...";
const char* const kRepairedText = "Repair is complete,\nplease restart the printer";

// The overlay that carries the repair's texts and stays on screen.
void showOverlay(const QString& text) {
    if (OneLableDialog::instOneLableDialog) {
        OneLableDialog::instOneLableDialog->setLabelText(text);
    } else {
        OneLableDialog::instOneLableDialog = new OneLableDialog(text);
    }
    OneLableDialog::instOneLableDialog->show();
    QCoreApplication::processEvents();
}

void askToRepair() {
    QPointer<OneButtonDialog> ask = new OneButtonDialog("", kAskText, "OK");
    OneButtonDialog::instOneButtonDialog = ask;
    ask->exec();
}

// The board restarts on a low pulse of its reset line.
void resetBoard() {
    gpio_out(board::kResetLine, 0);
    QThread::msleep(kResetLowMs);
    gpio_set_value(board::kResetLine, 1);
    QThread::msleep(kResetSettleMs);
}

QString firstFirmwareFile(const QString& dir) {
    std::printf("firmware search: %s %s*\n", qPrintable(dir), kFirmwarePrefix);
    const QStringList names =
        QDir(dir).entryList(QStringList(QString(kFirmwarePrefix) + "*"), QDir::Files, QDir::Name);
    return names.isEmpty() ? QString() : dir + names.first();
}

// "M112", flow-controlled as the firmware check asks it, twice at most. The board's own line
// decides, never a text of the flow control: a bare "ok" has no slot count, and when no slot
// came the stop (which needs none) is asked at once.
bool firmwareAnswers(SerialObject& serial) {
    for (int i = 0; i < kFirmwareChecks; ++i) {
        BoardLink::SendResult result = serial.sendFlowControlled(board::kStop);
        if (result.status == BoardLink::SendStatus::NotSent) result = serial.sendImmediate(board::kStop);
        if (boardAnswered(result.line)) return true;
    }
    return false;
}

}  // namespace

bool boardAnswered(const QString& reply) {
    return reply.trimmed().startsWith("ok");
}

FirmwareState checkAndRepairFirmware(SerialObject& serial, std::chrono::milliseconds repairTimeLimit) {
    if (firmwareAnswers(serial)) return FirmwareState::Runs;
    LOG_DEBUG() << "serial firmware update error.";
    std::signal(SIGPIPE, SIG_IGN);
    serial.serialClose();

    const QString controlDir = QString::fromStdString(paths::programDir()) + "/control/";
    const QString versionDir = controlDir + newestVersionName(controlDir) + "/";
    const QString tool = versionDir + kToolName;
    std::printf("firmware tool: %s\n", qPrintable(tool));
    const bool toolExists = QFileInfo(tool).isFile();
    const QString firmware = firstFirmwareFile(versionDir);
    if (firmware.isEmpty()) LOG_CRITICAL() << "no find back M3 firmware";
    if (!toolExists || firmware.isEmpty()) {
        showOverlay(kProblemText);
        return FirmwareState::RepairImpossible;
    }

    LOG_DEBUG() << "repair:" << tool << firmware;
    askToRepair();
    showOverlay(kRepairingText);
    tools::ProcessOptions options;
    options.timeout = repairTimeLimit;
    const tools::ProcessResult result =
        tools::runProcess({tool.toStdString(), firmware.toStdString()}, options);
    ::sync();
    resetBoard();
    if (!result.ok()) {
        LOG_CRITICAL() << "repair failed: started" << result.started << "timed out" << result.timedOut
                       << "exit status" << result.exitStatus;
        showOverlay(kProblemText);
        return FirmwareState::RepairFailed;
    }
    // Only a board that answers again is repaired.
    if (!serial.serialReopen() || !firmwareAnswers(serial)) {
        LOG_CRITICAL() << "the board does not answer after the repair";
        showOverlay(kProblemText);
        return FirmwareState::RepairFailed;
    }
    showOverlay(kRepairedText);
    return FirmwareState::Repaired;
}

void checkSerialFirmware() {
    if (checkAndRepairFirmware(*ExecuteGetSerialObject()->serial()) != FirmwareState::Runs)
        haltUntilRestart();
}
