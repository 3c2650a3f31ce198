// The in-print adjustments and heater targets that the GUI thread changes while a job runs.
#include <QDebug>
#include <mutex>

#include "serial/BoardCommands.h"
#include "serial/PrintEngine.h"
#include "tools/LogSite.h"

void PrintEngine::getPrintingAdjust(PrintingAdjust& out) {
    std::lock_guard<std::mutex> lock(m_adjustMutex);
    out = m_adjust;
}

void PrintEngine::setPrintingAdjust(PrintingAdjust value) {
    std::lock_guard<std::mutex> lock(m_adjustMutex);
    m_adjust = value;
}

void PrintEngine::resetPrintingAdjust() {
    setPrintingAdjust(PrintingAdjust{});
}

void PrintEngine::printingAdjustNozzleTemp(int temp) {
    nozzleTempAdjusted = true;
    adjustedNozzleTemp = temp;
    c_printNeedTemp = temp;
    const QString code = board::nozzleTargetCode(temp);
    {
        std::lock_guard<std::mutex> lock(m_textMutex);
        m_printingTemp = board::number(temp);
        m_nozzleTempCode = code;
    }
    m_nozzleTempChanged = true;
    routeTemperature(Heater::Nozzle, code);
}

void PrintEngine::printingAdjustPlatformTemp(int temp) {
    platformTempAdjusted = true;
    adjustedPlatformTemp = temp;
    const QString code = board::bedTargetCode(temp);
    {
        std::lock_guard<std::mutex> lock(m_textMutex);
        m_platformTemp = QString::number(temp);
        m_platformTempCode = code;
    }
    routeTemperature(Heater::Platform, code);
}

// While lines stream, the print thread sends the command after the next line; otherwise (no
// job yet, heating up, paused or reheating after a pause, whose wait targets the new value) at
// once.
void PrintEngine::routeTemperature(Heater heater, const QString& code) {
    const bool paused = m_printingPause || m_resting;
    if (m_streaming && !paused) {
        std::lock_guard<std::mutex> lock(m_textMutex);
        (heater == Heater::Nozzle ? m_nozzleTempCodePending : m_platformTempCodePending) = true;
        LOG_DEBUG() << "printing" << '"' + code + '"';
        return;
    }
    LOG_DEBUG() << (m_streaming ? "pause" : "ready") << '"' + code + '"';
    deliverFromPage(code);
}
