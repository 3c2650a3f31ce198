/*
 * Fetches the serial link once, when the holder is first asked for, and keeps the pointer for
 * later callers. If that fails, the constructor catches the exception, leaves the link null and
 * passes the error text to the installed notice. A notice therefore has to be installed before the
 * first ExecuteGetSerialObject() call to hear of a failure.
 */
#include "Execute/ExecuteGetSerialObject.h"

#include <QDebug>
#include <mutex>
#include <stdexcept>

#include "serial/BoardCommands.h"
#include "serial/SerialObject.h"
#include "serial/StartupErrors.h"
#include "tools/LogSite.h"

namespace {

std::mutex noticeMutex;
// A local static is made on first use, so a notice can be installed even during static
// initialisation.
StartupFailureNotice& notice() {
    static StartupFailureNotice installed;
    return installed;
}

void tellStartupFailure(const QString& error) {
    LOG_CRITICAL() << "the motion-board link cannot be had:" << error;
    // Copied under the lock but called after its release, so that a notice may itself call
    // setStartupFailureNotice without a deadlock.
    StartupFailureNotice shown;
    {
        std::lock_guard<std::mutex> lock(noticeMutex);
        shown = notice();
    }
    if (shown) shown(error);
}

}  // namespace

void setStartupFailureNotice(StartupFailureNotice installed) {
    std::lock_guard<std::mutex> lock(noticeMutex);
    notice() = std::move(installed);
}

CExecuteGetSerialObject::CExecuteGetSerialObject() {
    LOG_CRITICAL();
    try {
        getSerialObject();
    } catch (const std::exception& e) {
        m_serial = nullptr;
        tellStartupFailure(QString::fromUtf8(e.what()));
    } catch (...) {
        m_serial = nullptr;
        tellStartupFailure(startupErrorText(InitSerialUnknownError));
    }
}

CExecuteGetSerialObject::~CExecuteGetSerialObject() {
    LOG_CRITICAL();
}

void CExecuteGetSerialObject::getSerialObject() {
    // A null link becomes an exception here, so that the constructor handles both kinds of failure
    // in one place.
    m_serial = SerialObject::getInstance("", board::kBufferRoomLine);
    if (!m_serial) throw std::runtime_error(startupErrorText(InitSerialError).toStdString());
}

CExecuteGetSerialObject* ExecuteGetSerialObject() {
    // The constructor runs once; later calls return the same holder and do not repeat the notice.
    static CExecuteGetSerialObject holder;
    return &holder;
}
