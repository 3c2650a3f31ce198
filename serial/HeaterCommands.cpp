// Heater targets from the pages and the job, and the targets the engine keeps.
#include <QDebug>
#include <mutex>

#include "serial/BoardCommands.h"
#include "serial/PrintEngine.h"
#include "tools/LogSite.h"

QString PrintEngine::platformTemp() const {
    std::lock_guard<std::mutex> lock(m_textMutex);
    return m_platformTemp;
}

bool PrintEngine::Heating(int temp) {
    // Set before the command goes out: heatUp compares the nozzle with this value, not with what
    // the board answered.
    c_printNeedTemp = temp;
    const QString code = board::nozzleTargetCode(temp);
    LOG_DEBUG() << '"' + code + '"';
    return deliverFromPage(code);
}

bool PrintEngine::HeatingPlatform(int temp) {
    {
        // The lock covers only the stored text and is released before the delivery, so readers of
        // platformTemp do not wait for the board.
        std::lock_guard<std::mutex> lock(m_textMutex);
        m_platformTemp = QString::number(temp);
    }
    const QString code = board::bedTargetCode(temp);
    LOG_DEBUG() << '"' + code + '"';
    return deliverFromPage(code);
}

bool PrintEngine::HeatingQuentaII(int temp0, int platform) {
    // A target the user changed during the job survives a pause and a resume.
    if (platformTempAdjusted) platform = adjustedPlatformTemp;
    if (nozzleTempAdjusted) temp0 = adjustedNozzleTemp;
    const QString bed = board::bedTargetCode(platform);
    LOG_DEBUG() << '"' + bed + '"';
    // The result is kept instead of returned, so the nozzle command goes out even when the bed
    // command failed.
    const bool bedSent = deliverFromPage(bed);
    c_printNeedTemp = temp0;
    const QString nozzle = board::nozzleTargetCode(temp0);
    LOG_DEBUG() << "send temp:" << temp0 << '"' + nozzle + '"';
    const bool nozzleSent = deliverFromPage(nozzle);
    {
        std::lock_guard<std::mutex> lock(m_textMutex);
        m_platformTemp = QString::number(platform);
    }
    return bedSent && nozzleSent;
}

bool PrintEngine::stopQuentaIIHeating() {
    // Two separate calls: joined by && directly, a failed bed command would leave the nozzle
    // heating.
    const bool bedOff = deliverFromPage(board::bedTargetCode(0));
    const bool nozzleOff = deliverFromPage(board::nozzleTargetCode(0));
    return bedOff && nozzleOff;
}

// The bed keeps its target, and c_printNeedTemp stays as it was, so a later preHeat still asks for
// that temperature.
bool PrintEngine::stopHeating() {
    return deliverFromPage(board::nozzleTargetCode(0));
}
