// Power-off resume: a job armed with the line it had reached skips the file up to there,
// following its moves, fan and nozzle lines, then replays the position and streams on.
#include <QDebug>
#include <mutex>

#include "serial/BoardCommands.h"
#include "serial/GcodeLine.h"
#include "serial/PrintEngine.h"
#include "serial/ResumeLine.h"
#include "tools/LogSite.h"

using board::number;
using text::contains;

void PrintEngine::setPoweroffResumePrint(int line) {
    LOG_CRITICAL() << "resumeSaveLine: " << line;
    m_resumeSaveLine = line;
    m_powerOffResume = true;
}

void PrintEngine::setPoweroffCancelPrint() {
    m_powerOffResume = false;
    m_resumeSaveLine = 0;
}

PrintEngine::Skip PrintEngine::skipForResume(std::string_view command, bool tooLong) {
    // The line where streaming goes on is followed by the pipeline itself, after the replay:
    // the replay puts the head where that line starts.
    if (resume::isResumePoint(command, m_row, m_resumeSaveLine)) {
        switch (replayResumePoint()) {
            case Outcome::Done:
                return Skip::ResumeHere;
            case Outcome::Quit:
                return Skip::Quit;
            case Outcome::Failed:
                return Skip::Failed;
        }
    }
    // Only what the reader kept of a longer line is known: nothing to follow.
    if (tooLong) return Skip::Skipped;
    if (command.size() <= gcode::kMaxCommandLength) m_moves.follow(command);
    QString code;
    if (contains(command, "M106")) code = text::of(command);
    if (contains(command, "M104") && contains(command, "T0")) {
        if (nozzleTempAdjusted) {
            code = board::nozzleTargetCode(adjustedNozzleTemp);
        } else if (const std::optional<board::Target> target = board::nozzleTargetOf(command)) {
            {
                std::lock_guard<std::mutex> lock(m_textMutex);
                m_printingTemp = target->text;
            }
            c_printNeedTemp = target->text.toDouble();
            code = board::nozzleTargetCode(target->text);
        }
    }
    if (code.isEmpty()) return Skip::Skipped;
    switch (deliver(code, nullptr, true)) {
        case Outcome::Done:
            return Skip::Skipped;
        case Outcome::Quit:
            return Skip::Quit;
        case Outcome::Failed:
            break;
    }
    return Skip::Failed;
}

PrintEngine::Outcome PrintEngine::replayResumePoint() {
    m_powerOffResume = false;
    m_resumeSaveLine = 0;
    const QString feed = " F" + number(m_moves.lastF());
    const double e = m_moves.fileE();
    auto saved = [&](const char* move, const MoveRewriter::Axis& axis) {
        return axis.known ? move + QString::fromStdString(axis.text) + feed : QString();
    };
    m_setX = saved("G1 X", m_moves.x());
    m_setY = saved("G1 Y", m_moves.y());
    m_setZ = saved("G1 Z", m_moves.fileZ());
    m_setE = "G92 E" + number(e);
    LOG_DEBUG() << "X: " << m_setX << "Y: " << m_setY << "Z: " << m_setZ << "E: " << m_setE;

    QStringList codes{m_setE, "G1 E" + number(e - 3) + " F2000"};
    if (m_moves.fileZ().known) codes << "G1 Z" + number(m_moves.fileZ().value + 5) + " F300";
    for (const QString& move : {m_setX, m_setY, m_setZ})
        if (!move.isEmpty()) codes << move;
    // The next extrusion gives 8 mm more than the file asks: 3 refill the retraction.
    codes << "G92 E" + number(e - 8);
    // The board starts absolute; a job in relative mode gets its modes back.
    codes << jobModeCodes();
    for (const QString& code : codes) {
        const Outcome sent = deliver(code, nullptr, true);
        if (sent != Outcome::Done) return sent;
    }
    m_moves.alignExtruder();
    if (m_moves.fileZ().known) m_moves.setBoardZ(m_moves.fileZ().value);
    return Outcome::Done;
}
