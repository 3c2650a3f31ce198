// The print engine: one job streams a file to the board, line by line, under flow control.
#include <QDebug>
#include <mutex>

#include "Config/Config.h"
#include "Files/ResumePrintConfigSaveFile.h"
#include "Files/printdetail_config.h"
#include "serial/GcodeLine.h"
#include "serial/PrintFile.h"
#include "serial/ResumeLine.h"
#include "serial/Serial.h"
#include "serial/SerialObject.h"
#include "tools/LogSite.h"

namespace {

constexpr auto kHeatUpPoll = std::chrono::milliseconds(100);

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

QString quoted(std::string_view text) {
    return '"' + QString::fromUtf8(text.data(), static_cast<int>(text.size())) + '"';
}

// A command for the board: it begins with "M" or "G", or its second field does ("N15 G1 X10").
bool isBoardCommand(std::string_view code) {
    if (code.front() == 'M' || code.front() == 'G') return true;
    const std::size_t blank = code.find(' ');
    if (blank == std::string_view::npos) return false;
    std::string_view field = code.substr(blank + 1);
    field = field.substr(0, field.find(' '));
    const std::size_t begin = field.find_first_not_of(" \t");
    return begin != std::string_view::npos && (field[begin] == 'M' || field[begin] == 'G');
}

}  // namespace

int SerialObject::serialPrint(QString path) {
    m_printingPause = false;
    m_printingQuit = false;
    LOG_DEBUG() << "call serialPrint: " << '"' + path + '"';
    const int result = printFile(path.toLocal8Bit().toStdString());
    LOG_DEBUG() << "call serialPrint: " << '"' + path + '"';
    if (result > 0) emit printOver();
    if (result < 0) emit printFailed();
    endJob(result);
    return result < 0 ? -1 : 0;
}

void SerialObject::endJob(int result) {
    resetPrintingAdjust();
    m_printingPause = false;
    m_printingQuit = false;
    if (Serial* serial = m_serial.load()) serial->controlInit();
    m_powerOffResume = false;
    m_resumeSaveLine = 0;
    auto* records = FILESNAMESPACE::ResumePrintConfigSaveFile();
    // A job that failed may still be resumed: its records stay.
    if (result >= 0) {
        getConfigFile()->configFile()->setPowerOffResumePrintFileName("");
        records->setResumePrintNumber(0);
        records->setResumeBuildTime(0);
        printdetail_clear_config();
    }
    records->flush();
}

// Nothing of the previous job may reach this one.
void SerialObject::startCleanJob() {
    m_moves.reset();
    m_row = 0;
    m_printPercent = 0;
    m_setX.clear();
    m_setY.clear();
    m_setZ.clear();
    m_setE.clear();
    m_madeAbsolute = false;
    m_streaming = false;
    m_resting = false;
    std::lock_guard<std::mutex> lock(m_textMutex);
    m_printingTemp = "0";
    m_nozzleTempCodePending = false;
    m_platformTempCodePending = false;
}

int SerialObject::printFile(const std::string& path) {
    LOG_CRITICAL() << "File Printing start.";
    m_resumeOn = getConfigFile()->configFile()->getPowerOffResumePrintStatus();
    startCleanJob();
    PrintFile file;
    if (!file.open(path)) {
        LOG_WARNING() << "Open gcode file failed: " << QString::fromStdString(file.error());
        return failExit("the print file cannot be read");
    }
    LOG_DEBUG() << "File lines: " << file.total();
    if (PrintFile::isGx(path)) LOG_DEBUG() << "Whole rows: " << file.total();
    return streamJob(file);
}

int SerialObject::streamJob(PrintFile& file) {
    m_progress = PrintProgress(file.total());
    const Outcome heated = heatUp();
    if (heated == Outcome::Quit) return quitExit();
    if (heated == Outcome::Failed) return failExit("the board stayed out of reach");
    std::string line;
    for (;;) {
        const PrintFile::Next next = file.next(line);
        if (next == PrintFile::Next::Failed) {
            LOG_WARNING() << "read error:" << QString::fromStdString(file.error());
            return failExit("the print file cannot be read");
        }
        if (next == PrintFile::Next::End) break;
        bool hadComment = false;
        const std::string_view command = gcode::commandOf(line, &hadComment);
        if (hadComment && command.empty()) continue;
        ++m_row;
        const Outcome outcome = streamLine(command);
        if (outcome == Outcome::Quit) return quitExit();
        if (outcome == Outcome::Failed) return failExit("the board stayed out of reach");
    }
    m_streaming = false;
    if (m_printingQuit) return quitExit();
    file.close();
    if (deliver("M107") != Outcome::Done) LOG_WARNING() << "the fan-off command did not reach the board";
    LOG_DEBUG() << "File Printing Over."
                << " nowRow:" << m_row << " m_resumeSaveLine:" << m_resumeSaveLine.load();
    return 1;
}

SerialObject::Outcome SerialObject::heatUp() {
    const Outcome sent = preHeat();
    if (sent != Outcome::Done) return sent;
    for (;;) {
        hostHeartCheckTemperature();
        if (m_printingQuit) return Outcome::Quit;
        if (m_nozzleCurrentTemp >= c_printNeedTemp - 2) {
            {
                std::lock_guard<std::mutex> lock(m_textMutex);
                m_nozzleTempCodePending = false;
                m_platformTempCodePending = false;
            }
            m_streaming = true;
            emit printStart();
            return Outcome::Done;
        }
        if (sleepUnlessQuit(kHeatUpPoll)) return Outcome::Quit;
    }
}

void SerialObject::slo_printingPreHeating() {
    preHeat();
}

SerialObject::Outcome SerialObject::preHeat() {
    QString printingTemp, platformTemp;
    {
        std::lock_guard<std::mutex> lock(m_textMutex);
        printingTemp = m_printingTemp;
        platformTemp = m_platformTemp;
    }
    const double need = c_printNeedTemp;
    LOG_DEBUG() << "M104 S" + printingTemp << " temp: " << need;
    const QString nozzle = printingTemp.toDouble() < need
                               ? "M104 S" + QString::fromStdString(gcode::formatNumber(need)) + " T0"
                               : "M104 S" + printingTemp + " T0";
    const Outcome sent = deliver(nozzle, nullptr, true);
    if (sent != Outcome::Done) return sent;
    return deliver("M140 S" + platformTemp, nullptr, true);
}

SerialObject::Outcome SerialObject::streamLine(std::string_view command) {
    if (m_resumeOn && m_powerOffResume) {
        switch (skipForResume(command)) {
            case Skip::Skipped:
                return Outcome::Done;
            case Skip::Quit:
                return Outcome::Quit;
            case Skip::Failed:
                return Outcome::Failed;
            case Skip::ResumeHere:
                break;
        }
    }
    const std::optional<float> report = m_progress.advance(m_row);
    m_printPercent = m_progress.percent();
    if (report) emit sendPrintPersent(*report);

    // Commands the printer handles itself.
    if (contains(command, "M7") || contains(command, "G161") || contains(command, "G162"))
        return Outcome::Done;
    if (contains(command, "M25")) return waitAfterM25();
    if (contains(command, "M104") && contains(command, "S") && contains(command, "T0"))
        return followNozzleTarget(command);
    if (contains(command, "M18")) {
        LOG_DEBUG() << "printing can not send M18";
        return Outcome::Done;
    }
    if (contains(command, "M140")) return Outcome::Done;

    std::string code(command);
    if (command.size() <= gcode::kMaxCommandLength) {
        PrintingAdjust adjust;
        getPrintingAdjust(adjust);
        code = m_moves.rewrite(command, adjust);
        if (code.size() > gcode::kMaxCommandLength)
            LOG_WARNING() << "rewritten past the length the board takes:" << quoted(code);
    }
    Outcome outcome = sendLine(code);
    if (outcome == Outcome::Done) outcome = sendPendingTemperatures();
    if (outcome == Outcome::Done) outcome = checkpoints();
    return outcome;
}

SerialObject::Outcome SerialObject::followNozzleTarget(std::string_view command) {
    if (m_nozzleTempChanged) return Outcome::Done;
    const gcode::Line line(command);
    const gcode::Word* s = line.find('S');
    const int target = s ? static_cast<int>(s->value) : 0;
    const QString text = QString::number(target);
    {
        std::lock_guard<std::mutex> lock(m_textMutex);
        m_printingTemp = text;
    }
    c_printNeedTemp = target;
    LOG_DEBUG() << quoted(command) << "m_printingTemp" << text << "c_printNeedTemp" << target;
    return deliver("M104 S" + text + " T0", nullptr, true);
}

SerialObject::Outcome SerialObject::sendLine(const std::string& code) {
    if (code.empty() || code.size() > gcode::kMaxCommandLength) return Outcome::Done;
    QString reply;
    if (isBoardCommand(code)) {
        const Outcome sent = deliver(QString::fromStdString(code), &reply, true);
        if (sent != Outcome::Done) return sent;
    }
    if (m_resumeOn)
        if (const std::optional<int> line = resume::lineToRecord(reply.toStdString(), m_row))
            FILESNAMESPACE::ResumePrintConfigSaveFile()->setResumePrintNumber(*line);
    return Outcome::Done;
}

SerialObject::Outcome SerialObject::sendPendingTemperatures() {
    QString nozzle, platform;
    {
        std::lock_guard<std::mutex> lock(m_textMutex);
        if (m_nozzleTempCodePending) nozzle = m_nozzleTempCode;
        if (m_platformTempCodePending) platform = m_platformTempCode;
        m_nozzleTempCodePending = m_platformTempCodePending = false;
    }
    for (const QString& code : {nozzle, platform}) {
        if (code.isEmpty()) continue;
        LOG_DEBUG() << '"' + code + '"';
        const Outcome sent = deliver(code, nullptr, true);
        if (sent != Outcome::Done) return sent;
    }
    return Outcome::Done;
}

SerialObject::Outcome SerialObject::waitAfterM25() {
    emit readM25();
    while (!m_printingPause && !m_printingQuit) sleepUnlessQuit(std::chrono::seconds(1));
    LOG_DEBUG() << "run pause function";
    return checkpoints();
}

SerialObject::Outcome SerialObject::checkpoints() {
    if (m_printingPause) {
        const Outcome paused = pauseSequence();
        if (paused == Outcome::Failed) return paused;
    }
    if (m_printingQuit) {
        m_printingPause = false;
        m_streaming = false;
        return Outcome::Quit;
    }
    return Outcome::Done;
}

int SerialObject::quitExit() {
    m_streaming = false;
    if (deliver("M107") != Outcome::Done) LOG_WARNING() << "the fan-off command did not reach the board";
    LOG_DEBUG() << "File printQuit.";
    m_printingQuit = false;
    m_printingPause = false;
    emit printQuit();
    return 0;
}

int SerialObject::failExit(const char* why) {
    m_streaming = false;
    m_resting = false;
    LOG_CRITICAL() << "the job stops unfinished:" << why;
    if (!stopQuentaIIHeating()) LOG_CRITICAL() << "the heaters could not be switched off";
    return -1;
}

QString SerialObject::pickXYZEF_fromCode(QString code, QString key) {
    const std::string text = code.toStdString();
    const std::optional<std::string_view> value = gcode::textAfter(text, key.toStdString());
    if (!value) return QString();
    return QString::fromStdString(std::string(*value));
}

void SerialObject::slo_printCtlInit() {
    m_printPercent = 0;
    m_printingPause = false;
    m_printingQuit = false;
    m_streaming = false;
    m_nozzleTempChanged = false;
    wake();
}

void SerialObject::slo_printingQuit() {
    LOG_CRITICAL() << "printingQuit";
    m_printingQuit = true;
    wake();
}

bool SerialObject::sleepUnlessQuit(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    const unsigned seen = m_wakeCount;
    m_wakeUp.wait_for(lock, timeout, [&] { return m_wakeCount != seen || m_printingQuit; });
    return m_printingQuit;
}

void SerialObject::wake() {
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        ++m_wakeCount;
    }
    m_wakeUp.notify_all();
}
