/*
 * Collects Qt log messages in one buffer shared by the whole process, guarded by a mutex because
 * any thread may log. Construction empties the buffer and puts the capturing handler in place;
 * destruction puts the earlier one back. Captures must not nest, or the capturing handler would
 * become its own predecessor.
 */
#include "tests/support/LogCapture.h"

#include <QString>
#include <mutex>
#include <utility>

namespace testsupport {
namespace {

std::mutex logMutex;
std::vector<std::pair<QtMsgType, std::string>> logLines;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    {
        std::lock_guard<std::mutex> lock(logMutex);
        logLines.emplace_back(type, text.toStdString());
    }
    if (type != QtDebugMsg && previousHandler) previousHandler(type, context, text);
}

}  // namespace

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(logMutex);
    logLines.clear();
    // Swapped under the lock: a message from another thread waits in captureMessage until
    // previousHandler is set.
    previousHandler = qInstallMessageHandler(captureMessage);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previousHandler);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(logMutex);
    std::vector<std::string> out;
    for (const auto& line : logLines) out.push_back(line.second);
    return out;
}

bool LogCapture::contains(const std::string& text) const {
    // lines() takes the lock itself, so holding it here would deadlock.
    for (const std::string& line : lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::contains(QtMsgType level, const std::string& text) const {
    std::lock_guard<std::mutex> lock(logMutex);
    for (const auto& line : logLines)
        if (line.first == level && line.second.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace testsupport
