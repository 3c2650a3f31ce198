// The pause sequence at the engine's pause checkpoint, and the resume that ends it.
#include <QDebug>
#include <cmath>
#include <mutex>

#include "Files/ResumePrintConfigSaveFile.h"
#include "serial/BoardCommands.h"
#include "serial/GcodeLine.h"
#include "serial/PrintEngine.h"
#include "tools/LogSite.h"

namespace {

using board::number;
using Clock = std::chrono::steady_clock;

constexpr auto kPausePoll = std::chrono::seconds(1);

// A field of the "M114" reply: after its label up to the next blank or the end; empty, as a
// missing field, when it is no number single precision holds ("Z:inf", "Z:1e39"), so that such a
// value never reaches a saved move.
QString positionField(const QString& reply, const char* label) {
    const std::string text = reply.toStdString();
    const std::optional<std::string_view> value = gcode::textAfter(text, label);
    if (!value) return QString();
    const QString field = QString::fromStdString(std::string(*value)).trimmed();
    bool ok = false;
    const float number = field.toFloat(&ok);
    return ok && std::isfinite(number) ? field : QString();
}

}  // namespace

void PrintEngine::slo_printingPause() {
    m_printingPause = true;
    wake();
}

void PrintEngine::slo_printingContinue() {
    m_printingPause = false;
    wake();
}

PrintEngine::Outcome PrintEngine::pauseSequence() {
    LOG_DEBUG() << " m_printingPause ";
    m_resting = true;
    records().flush();
    Outcome outcome = parkForPause();
    if (outcome == Outcome::Done) {
        emit printPause();
        while (m_printingPause && !m_printingQuit) sleepUnlessQuit(kPausePoll);
        outcome = m_printingQuit ? Outcome::Quit : reheatAfterPause();
    }
    m_resting = false;
    return outcome;
}

// Saves where the job stands, retracts, lifts, waits for the motion to end and switches the
// heaters off. The position saved is where the moves sent so far end; the board's own report is
// taken only for an axis the job has not placed, since moves may still be queued when it answers.
PrintEngine::Outcome PrintEngine::parkForPause() {
    const QString position = m_link.sendImmediate("M114").reply;
    const QString xText = positionField(position, "X:");
    const QString yText = positionField(position, "Y:");
    const float reportedZ = positionField(position, "Z:").toFloat();
    const int a = position.lastIndexOf('A');
    if (a >= 0) LOG_DEBUG() << "E pause at: " << position.mid(a + 2).trimmed();

    const QString feed = " F" + number(m_moves.lastF());
    const double z = m_moves.boardZ().known ? m_moves.boardZ().value : reportedZ;
    const double e = m_moves.boardE();
    m_setE = "G92 E" + number(e);
    m_setX = "G1 X" + (m_moves.x().known ? QString::fromStdString(m_moves.x().text) : xText) + feed;
    m_setY = "G1 Y" + (m_moves.y().known ? QString::fromStdString(m_moves.y().text) : yText) + feed;
    m_setZ =
        "G1 Z" + (m_moves.boardZ().known ? QString::fromStdString(m_moves.boardZ().text) : number(z)) + feed;
    LOG_DEBUG() << "record m_setX :" << m_setX << "record m_setY :" << m_setY << "record m_setZ :" << m_setZ
                << "record m_setE :" << m_setE;

    // The pause moves are absolute; a job in relative mode gets its modes back after the resume.
    m_madeAbsolute = m_moves.relativeMoves() || m_moves.relativeExtrusion();
    const float lift = static_cast<float>(z) + 3.0f;
    if (!std::isfinite(lift)) LOG_WARNING() << "no lift from" << number(z);
    // "G90" leaves the extruder's own mode alone.
    for (const QString& code :
         {m_madeAbsolute ? QString("G90") : QString(),
          m_moves.relativeExtrusion() ? QString(board::kAbsoluteExtrusion) : QString(),
          "G1 E" + number(e - 3) + " F2000", std::isfinite(lift) ? "G1 Z" + number(lift) : QString()}) {
        if (code.isEmpty()) continue;
        const Outcome sent = deliver(code, nullptr, true);
        if (sent != Outcome::Done) return sent;
    }

    LOG_DEBUG() << "printing pause";
    const Outcome waited = waitForMotionEnd();
    if (waited != Outcome::Done) return waited;
    for (const QString& code : {board::nozzleTargetCode(0), board::bedTargetCode(0)})
        if (deliver(code) != Outcome::Done) return Outcome::Failed;
    return Outcome::Done;
}

PrintEngine::Outcome PrintEngine::waitForMotionEnd() {
    const auto limit = Clock::now() + std::chrono::milliseconds(m_motionWaitMs.load());
    while (m_queries.isMoving()) {
        if (sleepUnlessQuit(kPausePoll)) return Outcome::Quit;
        if (Clock::now() >= limit) {
            LOG_WARNING() << "the board still reports motion; going on";
            break;
        }
    }
    return Outcome::Done;
}

PrintEngine::Outcome PrintEngine::reheatAfterPause() {
    Outcome heating = preHeat();
    if (heating == Outcome::Done) heating = waitForHeat(kPausePoll, [this] { return nozzleAndBedReached(); });
    if (heating != Outcome::Done) return heating;
    LOG_DEBUG() << "Print Resume";
    Outcome outcome = replaySavedPosition();
    if (outcome == Outcome::Done) outcome = restoreModes();
    if (outcome != Outcome::Done) return outcome;
    emit printResume();
    m_printingPause = false;
    return Outcome::Done;
}

bool PrintEngine::nozzleAndBedReached() {
    QString printingTemp, platformTemp;
    {
        std::lock_guard<std::mutex> lock(m_textMutex);
        printingTemp = m_printingTemp;
        platformTemp = m_platformTemp;
    }
    const double fileTarget = printingTemp.toDouble();
    const double need = c_printNeedTemp;
    const int nozzle = m_queries.nozzleCurrentTemp();
    const bool nozzleReached =
        fileTarget > need ? nozzle >= static_cast<int>(fileTarget) - 2 : nozzle >= need - 2;
    const int bedTarget = platformTemp.trimmed().toInt();
    const bool bedReached = bedTarget < 1 || m_queries.platformCurrentTemp() >= bedTarget - 2;
    return nozzleReached && bedReached;
}

void PrintEngine::slo_setXYZAFromPause() {
    replaySavedPosition();
}

PrintEngine::Outcome PrintEngine::replaySavedPosition() {
    const struct {
        const char* log;
        const QString& code;
    } replay[] = {{"return x from serialObject: ", m_setX},
                  {"return y from serialObject: ", m_setY},
                  {"return z from serialObject: ", m_setZ},
                  {"reset A from serialObject:", m_setE}};
    for (const auto& step : replay) {
        if (step.code.isEmpty()) continue;  // never saved in this job
        LOG_DEBUG() << step.log << '"' + step.code + '"';
        const Outcome sent = deliver(step.code, nullptr, true);
        if (sent != Outcome::Done) return sent;
    }
    return Outcome::Done;
}

QStringList PrintEngine::jobModeCodes() const {
    QStringList codes;
    if (m_moves.relativeMoves()) codes << "G91";
    // The extruder's mode is named whatever "G91" does to it.
    if (m_moves.relativeExtrusion())
        codes << "M83";
    else if (m_moves.relativeMoves())
        codes << board::kAbsoluteExtrusion;
    return codes;
}

PrintEngine::Outcome PrintEngine::restoreModes() {
    if (!m_madeAbsolute) return Outcome::Done;
    m_madeAbsolute = false;
    for (const QString& code : jobModeCodes()) {
        const Outcome sent = deliver(code, nullptr, true);
        if (sent != Outcome::Done) return sent;
    }
    return Outcome::Done;
}
