/*
 * Asks the motion board for an answer over the serial link and, when none comes, has an external
 * tool write its firmware again. checkAndRepairFirmware() closes the port, picks tool and firmware
 * from the newest version folder, asks the user, runs the tool and pulses the reset line. Each
 * outcome but Runs leaves a text on the shared overlay, and checkSerialFirmware() then halts, so
 * its caller goes on only with a board that answered.
 */
#include "UI/FirmwareCheck.h"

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
#include "UI/Halt.h"
#include "UI/VersionDirectory.h"
#include "gpio/Gpio.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"
#include "tools/ProcessRunner.h"

namespace {

constexpr int kFirmwareChecks = 2;
constexpr unsigned kResetPin = 137;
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
    // The callers block next, in the tool run or the halt, so the overlay has to be painted now.
    QCoreApplication::processEvents();
}

// exec() blocks until the dialog closes and its result is not looked at, so the repair follows
// however it was closed.
void askToRepair() {
    QPointer<OneButtonDialog> ask = new OneButtonDialog("", kAskText, "OK");
    OneButtonDialog::instOneButtonDialog = ask;
    ask->exec();
}

// The board restarts on a low pulse of its reset line.
void resetBoard() {
    // Both waits block the calling thread: 200 ms low, then 1000 ms after the release, 1.2 s in
    // all.
    gpio_out(kResetPin, 0);
    QThread::msleep(kResetLowMs);
    gpio_set_value(kResetPin, 1);
    QThread::msleep(kResetSettleMs);
}

QString firstFirmwareFile(const QString& dir) {
    std::printf("firmware search: %s %s*\n", qPrintable(dir), kFirmwarePrefix);
    // Of several matches the first by name is taken; dir must end in a slash because the name is
    // appended directly.
    const QStringList names =
        QDir(dir).entryList(QStringList(QString(kFirmwarePrefix) + "*"), QDir::Files, QDir::Name);
    return names.isEmpty() ? QString() : dir + names.first();
}

}  // namespace

bool boardAnswered(const QString& reply) {
    // "\r\nok T:20" passes once trimmed; an empty reply or "Ok" does not.
    return reply.trimmed().startsWith("ok");
}

FirmwareState checkAndRepairFirmware(std::chrono::milliseconds repairTimeLimit) {
    SerialObject* serial = ExecuteGetSerialObject()->serial();
    for (int i = 0; i < kFirmwareChecks; ++i) {
        if (boardAnswered(serial->serialSendCode("M112"))) return FirmwareState::Runs;
    }
    LOG_DEBUG() << "serial firmware update error.";
    // From here on, for the whole process, writing to a pipe without a reader returns an error
    // instead of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    // The port is not opened again here, so every state but Runs returns with it closed.
    serial->serialClose();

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
    // The board is reset after a failed or timed-out run too.
    resetBoard();
    if (!result.ok()) {
        LOG_CRITICAL() << "repair failed: started" << result.started << "timed out" << result.timedOut
                       << "exit status" << result.exitStatus;
        showOverlay(kProblemText);
        return FirmwareState::RepairFailed;
    }
    showOverlay(kRepairedText);
    return FirmwareState::Repaired;
}

void checkSerialFirmware() {
    if (checkAndRepairFirmware() != FirmwareState::Runs) haltUntilRestart();
}
