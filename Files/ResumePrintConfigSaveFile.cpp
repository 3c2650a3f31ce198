/*
 * Pairs the two resume counters in one object and hands out the single instance of it. Callers
 * normally reach it through an atomic pointer without locking, while a mutex guards its making and
 * destruction. A separate unique_ptr owns the object; the atomic pointer only mirrors it and is
 * cleared before the object goes.
 */
#include "Files/ResumePrintConfigSaveFile.h"

#include <QDebug>
#include <atomic>
#include <memory>
#include <mutex>

#include "tools/LogSite.h"
#include "tools/Paths.h"

namespace FILESNAMESPACE {

CResumePrintConfigSaveFile::CResumePrintConfigSaveFile()
    : m_printFile(paths::resumePrintFile()), m_buildFile(paths::resumeBuildFile()) {
    LOG_CRITICAL();
    m_printFile.createIfMissing();
    m_buildFile.createIfMissing();
}

void CResumePrintConfigSaveFile::setResumePrintNumber(int line) {
    m_printFile.store(line);
}

void CResumePrintConfigSaveFile::setResumeBuildTime(int seconds) {
    m_buildFile.store(seconds);
}

int CResumePrintConfigSaveFile::getResumePrintNumber() {
    const int line = m_printFile.load();
    LOG_CRITICAL() << "ResumePrintNumber:" << line;
    return line;
}

int CResumePrintConfigSaveFile::getResumeBuildTime() {
    const int seconds = m_buildFile.load();
    LOG_CRITICAL() << "ResumePrintNumber:" << seconds;
    return seconds;
}

void CResumePrintConfigSaveFile::flush() {
    m_printFile.flush();
    m_buildFile.flush();
}

namespace {

// The store is reached for every streamed line: after its making, a load of the pointer is all.
std::atomic<CResumePrintConfigSaveFile*> currentRecords{nullptr};

// A function-local static is built on the first call, so the order in which global objects are
// initialised does not matter.
std::mutex& recordsMutex() {
    static std::mutex m;
    return m;
}

std::unique_ptr<CResumePrintConfigSaveFile>& recordsStore() {
    static std::unique_ptr<CResumePrintConfigSaveFile> records;
    return records;
}

}  // namespace

CResumePrintConfigSaveFile* ResumePrintConfigSaveFile() {
    // Acquire pairs with the release store below: a thread that sees the pointer also sees the
    // finished object.
    if (CResumePrintConfigSaveFile* records = currentRecords.load(std::memory_order_acquire)) return records;
    std::lock_guard<std::mutex> lock(recordsMutex());
    // Two threads may both have read null above; the second to get the lock finds the store
    // already made.
    if (!recordsStore()) {
        recordsStore() = std::make_unique<CResumePrintConfigSaveFile>();
        currentRecords.store(recordsStore().get(), std::memory_order_release);
    }
    return recordsStore().get();
}

void resetResumePrintConfigSaveFile() {
    std::lock_guard<std::mutex> lock(recordsMutex());
    // Cleared first, so that a call arriving during the destruction goes to the mutex and waits
    // instead of taking the dying object.
    currentRecords.store(nullptr, std::memory_order_release);
    recordsStore().reset();
}

}  // namespace FILESNAMESPACE
