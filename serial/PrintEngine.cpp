// The print engine: one job streams a file to the board, line by line, under flow control.
#include "serial/PrintEngine.h"

#include <QDebug>
#include <mutex>

#include "Config/Config.h"
#include "Files/ResumePrintConfigSaveFile.h"
#include "Files/printdetail_config.h"
#include "serial/BoardCommands.h"
#include "serial/GcodeLine.h"
#include "serial/Header.h"
#include "serial/PrintFile.h"
#include "serial/ResumeLine.h"
#include "serial/Serial.h"
#include "tools/LogSite.h"

using text::contains;

namespace {

constexpr auto kHeatUpPoll = std::chrono::milliseconds(100);

QString quoted(std::string_view view) {
    return '"' + text::of(view) + '"';
}

// A command for the board: it begins with "M" or "G", or its second field does ("N15 G1 X10").
bool isBoardCommand(std::string_view code) {
    // front() needs a non-empty code; sendLine returns early for an empty one.
    if (code.front() == 'M' || code.front() == 'G') return true;
    const std::size_t blank = code.find(' ');
    if (blank == std::string_view::npos) return false;
    std::string_view field = code.substr(blank + 1);
    field = field.substr(0, field.find(' '));
    const std::size_t begin = field.find_first_not_of(" \t");
    return begin != std::string_view::npos && (field[begin] == 'M' || field[begin] == 'G');
}

}  // namespace

PrintEngine::PrintEngine(BoardLink& link, Stores stores) : m_link(link), m_queries(link), m_stores(stores) {}

// A store handed to the constructor wins; without one the program-wide configuration is used.
Config& PrintEngine::config() {
    return m_stores.config ? *m_stores.config : *getConfigFile()->configFile();
}

FILESNAMESPACE::CResumePrintConfigSaveFile& PrintEngine::records() {
    return m_stores.records ? *m_stores.records : *FILESNAMESPACE::ResumePrintConfigSaveFile();
}

// Runs a whole job and returns when it has ended. A positive result means finished, 0 means quit
// and a negative one failed. quitExit has already emitted printQuit, so 0 emits nothing here, and
// the caller gets 0 for a finished job and a quit one alike. The signals go out before endJob, so
// a directly connected slot still finds the resume records in place.
int PrintEngine::serialPrint(const QString& path) {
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

void PrintEngine::endJob(int result) {
    resetPrintingAdjust();
    m_printingPause = false;
    m_printingQuit = false;
    // Disarms the resume, so the next job does not skip lines because of this one.
    m_powerOffResume = false;
    m_resumeSaveLine = 0;
    // A job that failed may still be resumed: its records stay.
    if (result >= 0) {
        config().setPowerOffResumePrintFileName("");
        records().setResumePrintNumber(0);
        records().setResumeBuildTime(0);
        printdetail_clear_config();
    }
    records().flush();
}

// Nothing of the previous job may reach this one.
void PrintEngine::startCleanJob() {
    // The armed resume line is left alone: setPoweroffResumePrint sets it before the job starts,
    // and streamLine still needs it.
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
    // With "0" here preHeat falls back on c_printNeedTemp until the file names a target of its
    // own.
    m_printingTemp = "0";
    m_nozzleTempCodePending = false;
    m_platformTempCodePending = false;
}

int PrintEngine::printFile(const std::string& path) {
    LOG_CRITICAL() << "File Printing start.";
    // Read once here, so streamLine and sendLine work with the same answer throughout the job.
    m_resumeOn = config().getPowerOffResumePrintStatus();
    startCleanJob();
    PrintFile file;
    if (!file.open(path)) {
        LOG_WARNING() << "Open gcode file failed: " << QString::fromStdString(file.error());
        return failExit("the print file cannot be read");
    }
    LOG_DEBUG() << "File lines: " << file.total();
    if (isGxFileName(path)) LOG_DEBUG() << "Whole rows: " << file.total();
    return streamJob(file);
}

// Heats first, then takes the file line by line until its end, a quit or a failure. Each way out
// passes through quitExit, failExit or the normal end, which clear m_streaming and give the result
// that serialPrint turns into signals.
int PrintEngine::streamJob(PrintFile& file) {
    m_progress = PrintProgress(file.total());
    const Outcome heated = heatUp();
    if (heated == Outcome::Quit) return quitExit();
    if (heated == Outcome::Failed) return failExit("the board stayed out of reach");
    std::string line;
    for (;;) {
        bool tooLong = false;
        const PrintFile::Next next = file.next(line, &tooLong);
        if (next == PrintFile::Next::Failed) {
            LOG_WARNING() << "read error:" << QString::fromStdString(file.error());
            return failExit("the print file cannot be read");
        }
        if (next == PrintFile::Next::End) break;
        bool hadComment = false;
        const std::string_view command = gcode::commandOf(line, &hadComment);
        // Lines holding nothing but a comment are not counted, while blank lines are. m_row is the
        // number compared with the saved resume line, so changing this rule would make a resume
        // start at the wrong place.
        if (hadComment && command.empty() && !tooLong) continue;
        ++m_row;
        const Outcome outcome = streamLine(command, tooLong);
        if (outcome == Outcome::Quit) return quitExit();
        if (outcome == Outcome::Failed) return failExit("the board stayed out of reach");
    }
    m_streaming = false;
    // Catches a quit that came after the last line had passed its checkpoint.
    if (m_printingQuit) return quitExit();
    file.close();
    // A lost fan command is only logged; the job still counts as finished.
    if (deliver("M107") != Outcome::Done) LOG_WARNING() << "the fan-off command did not reach the board";
    LOG_DEBUG() << "File Printing Over."
                << " nowRow:" << m_row << " m_resumeSaveLine:" << m_resumeSaveLine.load();
    return 1;
}

// Asks for the temperature before the first test, so the decision rests on a new query. There is
// no time limit: the wait ends when the target is reached or the job is quit.
PrintEngine::Outcome PrintEngine::waitForHeat(std::chrono::milliseconds period,
                                              const std::function<bool()>& reached) {
    for (;;) {
        m_queries.hostHeartCheckTemperature();
        if (m_printingQuit) return Outcome::Quit;
        if (reached()) return Outcome::Done;
        if (sleepUnlessQuit(period)) return Outcome::Quit;
    }
}

// Sends both targets but waits for the nozzle alone, until it is within 2 degrees: for a target of
// 210 the job starts at 208. The target is read again on each round, so a change made during the
// wait counts.
PrintEngine::Outcome PrintEngine::heatUp() {
    Outcome outcome = preHeat();
    if (outcome == Outcome::Done)
        outcome =
            waitForHeat(kHeatUpPoll, [this] { return m_queries.nozzleCurrentTemp() >= c_printNeedTemp - 2; });
    if (outcome != Outcome::Done) return outcome;
    {
        // Temperature codes still pending from the heat-up are dropped here rather than sent with
        // the first line.
        std::lock_guard<std::mutex> lock(m_textMutex);
        m_nozzleTempCodePending = false;
        m_platformTempCodePending = false;
    }
    m_streaming = true;
    emit printStart();
    return Outcome::Done;
}

void PrintEngine::slo_printingPreHeating() {
    preHeat();
}

// Copies the texts under the lock and sends after releasing it. The nozzle gets the higher of the
// two known targets: "0" with a need of 210 sends 210, while "215" with the same need sends 215.
// The bed follows only if the nozzle command was delivered.
PrintEngine::Outcome PrintEngine::preHeat() {
    QString printingTemp, platformTemp;
    {
        std::lock_guard<std::mutex> lock(m_textMutex);
        printingTemp = m_printingTemp;
        platformTemp = m_platformTemp;
    }
    const double need = c_printNeedTemp;
    LOG_DEBUG() << "M104 S" + printingTemp << " temp: " << need;
    const QString nozzle =
        board::nozzleTargetCode(printingTemp.toDouble() < need ? board::number(need) : printingTemp);
    const Outcome sent = deliver(nozzle, nullptr, true);
    if (sent != Outcome::Done) return sent;
    return deliver(board::bedTargetCode(platformTemp), nullptr, true);
}

// Takes one file line through the resume skip, the progress report, the commands that are held
// back, and then sending. The order matters: skipped lines report no progress, and lines held back
// return before the rewriter sees them.
PrintEngine::Outcome PrintEngine::streamLine(std::string_view command, bool tooLong) {
    if (m_resumeOn && m_powerOffResume) {
        switch (skipForResume(command, tooLong)) {
            case Skip::Skipped:
                return Outcome::Done;
            case Skip::Quit:
                return Outcome::Quit;
            case Skip::Failed:
                return Outcome::Failed;
            case Skip::ResumeHere:
                // The replay has disarmed the resume, so this line goes on as a normal one and
                // later lines no longer enter the skip.
                break;
        }
    }
    // A value comes back only when there is something to report; the stored percentage is
    // refreshed either way.
    const std::optional<float> report = m_progress.advance(m_row);
    m_printPercent = m_progress.percent();
    if (report) emit sendPrintPersent(*report);
    // A line longer than the reader keeps is counted and passes the checkpoints, like any line
    // too long to send.
    if (tooLong) return checkpoints();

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
    // The file's bed lines are not sent; the bed works from m_platformTemp, which preHeat sends,
    // and from pending temperature codes.
    if (contains(command, "M140")) return Outcome::Done;

    // A line over the limit yields no code, yet pending temperatures and a pause or quit are still
    // handled after it.
    const std::optional<std::string> code = adjusted(command);
    Outcome outcome = code ? sendLine(*code) : Outcome::Done;
    if (outcome == Outcome::Done) outcome = sendPendingTemperatures();
    if (outcome == Outcome::Done) outcome = checkpoints();
    return outcome;
}

// The line as it goes out; nothing for a file line longer than the board is sent. A file line
// within the limit is sent adjusted even when the adjustment lengthens it (a frame carries 253
// characters); only when a frame could not carry it does the line go out as read, and the
// rewriter then follows what was sent.
std::optional<std::string> PrintEngine::adjusted(std::string_view command) {
    if (command.size() > gcode::kMaxCommandLength) return std::nullopt;
    PrintingAdjust adjust;
    getPrintingAdjust(adjust);
    // rewrite changes the tracked positions, so a copy is kept. If the result does not fit, the
    // old state must return before the command is followed; otherwise a relative step would be
    // counted twice.
    const MoveRewriter before = m_moves;
    std::string code = m_moves.rewrite(command, adjust);
    if (Serial::fitsFrame(code)) return code;
    LOG_WARNING() << "rewritten past what a frame carries; sent as read:" << quoted(command);
    m_moves = before;
    m_moves.follow(command);
    return std::string(command);
}

PrintEngine::Outcome PrintEngine::followNozzleTarget(std::string_view command) {
    // While this flag is set the file's nozzle targets are ignored; slo_printCtlInit clears it.
    if (m_nozzleTempChanged) return Outcome::Done;
    const std::optional<board::Target> target = board::nozzleTargetOf(command);
    if (!target) {
        LOG_WARNING() << "no nozzle target to follow in" << quoted(command);
        return Outcome::Done;
    }
    const QString text = QString::number(target->degrees);
    {
        // The text and c_printNeedTemp are updated together, since preHeat picks the higher of
        // them and a stale one could win.
        std::lock_guard<std::mutex> lock(m_textMutex);
        m_printingTemp = text;
    }
    c_printNeedTemp = target->degrees;
    LOG_DEBUG() << quoted(command) << "m_printingTemp" << text << "c_printNeedTemp" << target->degrees;
    return deliver(board::nozzleTargetCode(text), nullptr, true);
}

// Code that is no board command is not sent, and its reply stays empty. The resume line is
// recorded only after a successful delivery, so a line that failed to go out is never saved as
// reached.
PrintEngine::Outcome PrintEngine::sendLine(const std::string& code) {
    if (code.empty()) return Outcome::Done;
    QString reply;
    if (isBoardCommand(code)) {
        const Outcome sent = deliver(QString::fromStdString(code), &reply, true);
        if (sent != Outcome::Done) return sent;
    }
    if (m_resumeOn)
        if (const std::optional<int> line = resume::lineToRecord(reply.toStdString(), m_row))
            records().setResumePrintNumber(*line);
    return Outcome::Done;
}

// Takes the codes and clears their flags under one lock, so a code set while these are being sent
// stays pending for the next line. The sending itself happens without the lock.
PrintEngine::Outcome PrintEngine::sendPendingTemperatures() {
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

// Announces the M25, then holds the job until a pause or quit is requested. The flags are looked
// at again after a second at the latest, or sooner when wake is called. The pause itself then runs
// in checkpoints.
PrintEngine::Outcome PrintEngine::waitAfterM25() {
    emit readM25();
    while (!m_printingPause && !m_printingQuit) sleepUnlessQuit(std::chrono::seconds(1));
    LOG_DEBUG() << "run pause function";
    return checkpoints();
}

PrintEngine::Outcome PrintEngine::checkpoints() {
    if (m_printingPause) {
        const Outcome paused = pauseSequence();
        // Only a failure returns at once; a quit during the pause is picked up from m_printingQuit
        // below.
        if (paused == Outcome::Failed) return paused;
    }
    if (m_printingQuit) {
        // A quit cancels a pause request that is still set, so the two never stay set together.
        m_printingPause = false;
        m_streaming = false;
        return Outcome::Quit;
    }
    return Outcome::Done;
}

// Ends a job that was quit. The flags are cleared before printQuit goes out, so a directly
// connected slot finds no request left over. The 0 keeps serialPrint from emitting a second signal
// and lets endJob clear the resume records. The heaters are not touched here.
int PrintEngine::quitExit() {
    m_streaming = false;
    if (deliver("M107") != Outcome::Done) LOG_WARNING() << "the fan-off command did not reach the board";
    LOG_DEBUG() << "File printQuit.";
    m_printingQuit = false;
    m_printingPause = false;
    emit printQuit();
    return 0;
}

// Ends a job that cannot go on. Both heaters are told to switch off, and a failure there is logged
// without changing the result. The -1 makes serialPrint emit printFailed and endJob keep the
// resume records.
int PrintEngine::failExit(const char* why) {
    m_streaming = false;
    m_resting = false;
    LOG_CRITICAL() << "the job stops unfinished:" << why;
    if (!stopQuentaIIHeating()) LOG_CRITICAL() << "the heaters could not be switched off";
    return -1;
}

QString PrintEngine::pickXYZEF_fromCode(const QString& code, const QString& key) {
    // The value found is a view into this string, so the string must live until the result has
    // been copied. A key that is not found gives a null QString.
    const std::string text = code.toStdString();
    const std::optional<std::string_view> value = gcode::textAfter(text, key.toStdString());
    if (!value) return QString();
    return QString::fromStdString(std::string(*value));
}

void PrintEngine::slo_printCtlInit() {
    m_printPercent = 0;
    m_printingPause = false;
    m_printingQuit = false;
    m_streaming = false;
    m_nozzleTempChanged = false;
    // Lets a sleeping wait return early and look at the cleared flags.
    wake();
}

void PrintEngine::slo_printingQuit() {
    LOG_CRITICAL() << "printingQuit";
    // Set before wake, so the woken wait already sees the request.
    m_printingQuit = true;
    wake();
}

// Returns true only for a quit; a timeout and a plain wake both give false, and the caller has to
// check its own condition again. The wake count is compared with its value on entry, so a spurious
// wake-up does not end the sleep early, and a quit already requested returns without sleeping.
bool PrintEngine::sleepUnlessQuit(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    const unsigned seen = m_wakeCount;
    m_wakeUp.wait_for(lock, timeout, [&] { return m_wakeCount != seen || m_printingQuit; });
    return m_printingQuit;
}

void PrintEngine::wake() {
    {
        // Counting under the mutex keeps a wake from slipping in between a sleeper's test and its
        // sleep, where the notification would be lost. The lock is released before notifying, so
        // woken threads need not wait for it.
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        ++m_wakeCount;
    }
    m_wakeUp.notify_all();
}
