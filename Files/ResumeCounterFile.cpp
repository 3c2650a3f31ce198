/*
 * Passes counter values from storing threads to one writer thread through three counts under a
 * single mutex. A store raises the store count, the writer copies that count when it takes the
 * value, and publishes it as written once the write has returned. Taken differing from stored
 * means work is waiting; written differing from stored means the file may lag behind memory. The
 * file is written with the mutex released, so a store does not wait for the storage.
 */
#include "Files/ResumeCounterFile.h"

#include <QDebug>
#include <filesystem>

#include "Files/RecordText.h"
#include "tools/AtomicFile.h"
#include "tools/LogSite.h"

// m_writer is the last member declared, so the thread starts only after the mutex, conditions and
// counts it uses exist.
ResumeCounterFile::ResumeCounterFile(std::string path)
    : m_path(std::move(path)), m_writer(&ResumeCounterFile::writeLoop, this) {}

ResumeCounterFile::~ResumeCounterFile() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_workAvailable.notify_one();
    // The loop exits only with nothing pending, so joining also waits for the last value's write.
    m_writer.join();
}

void ResumeCounterFile::createIfMissing() {
    std::error_code ec;
    if (!std::filesystem::exists(m_path, ec)) tools::writeFileAtomically(m_path, "0");
}

void ResumeCounterFile::store(int value) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_value = value;
    // Only an idle writer needs waking; a busy one looks again before it sleeps.
    const bool writerIdle = m_takenCount == m_storeCount;
    ++m_storeCount;
    lock.unlock();
    if (writerIdle) m_workAvailable.notify_one();
}

int ResumeCounterFile::load() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Compares the written count, not the taken one: during a write the file may still hold
        // the older number.
        if (m_writtenCount != m_storeCount) return m_value;
    }
    const auto lines = readRecordLines(m_path, 1);
    if (!lines || lines->empty()) return 0;
    return parseRecordNumber(lines->front()).value_or(0);
}

void ResumeCounterFile::flush() {
    std::unique_lock<std::mutex> lock(m_mutex);
    const uint64_t target = m_storeCount;
    if (m_writtenCount >= target) return;
    m_urgent = true;
    m_workAvailable.notify_one();
    m_writeDone.wait(lock, [&] { return m_writtenCount >= target; });
}

void ResumeCounterFile::writeLoop() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point nextWrite = Clock::now();
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_workAvailable.wait(lock, [&] { return m_stop || m_takenCount != m_storeCount; });
        if (m_takenCount == m_storeCount) return;  // stopping with nothing pending
        // If a write starts at 0 ms and 7, 8 and 9 are stored at 10, 20 and 30 ms, the next write
        // starts at about 250 ms and holds only 9.
        m_workAvailable.wait_until(lock, nextWrite, [&] { return m_stop || m_urgent; });
        m_urgent = false;
        const int value = m_value;
        const uint64_t taken = m_storeCount;
        m_takenCount = taken;
        lock.unlock();
        nextWrite = Clock::now() + flushInterval;
        write(value);
        lock.lock();
        // Advanced after a failed write too, otherwise flush() would wait forever on broken
        // storage.
        m_writtenCount = taken;
        m_writeDone.notify_all();
    }
}

void ResumeCounterFile::write(int value) {
    const bool ok = tools::writeFileAtomically(m_path, std::to_string(value));
    // One line per run of failures, not one per write.
    if (!ok && !m_failing) LOG_CRITICAL() << "cannot store" << QString::fromStdString(m_path);
    if (ok && m_failing) LOG_CRITICAL() << "stored again" << QString::fromStdString(m_path);
    m_failing = !ok;
}
