#pragma once
// One counter record of power-off resume: a file holding one decimal integer and nothing else.
//
// The print engine stores the resume line after every line it streams, hundreds to thousands of
// times a second, so a store must not wait for the storage. A store only puts the value in memory
// and returns; a writer thread of the record writes the latest value with the atomic writer (a
// temporary file, synced, renamed over the record, the folder synced), at once when it was idle and
// then at most once per flush interval, and on flush() and destruction. Values stored between two
// writes are superseded, never written.
//
// What this guarantees after a power cut at any moment: the file holds the whole text of one value
// that was stored (the rename is atomic, an in-place overwrite of "999" by "1000" would not be), and
// that value was stored at most one flush interval plus one write before the cut. The record is
// never ahead of what was stored. In this process a load returns the latest stored value at once,
// whether or not it is on the storage yet.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

class ResumeCounterFile {
public:
    static constexpr std::chrono::milliseconds flushInterval{250};

    explicit ResumeCounterFile(std::string path);
    // Writes what is still pending.
    ~ResumeCounterFile();
    ResumeCounterFile(const ResumeCounterFile&) = delete;
    ResumeCounterFile& operator=(const ResumeCounterFile&) = delete;

    // Creates the record holding "0" when there is none.
    void createIfMissing();
    // Returns at once; the value reaches the file within a flush interval.
    void store(int value);
    // The value stored last in this process while it is not yet written, else the file's (0 when
    // the file is missing or holds no number).
    int load();
    // Returns once every value stored before the call is written (or its write failed).
    void flush();

private:
    void writeLoop();
    void write(int value);

    const std::string m_path;
    std::mutex m_mutex;
    std::condition_variable m_workAvailable;  // to the writer thread
    std::condition_variable m_writeDone;      // to flush()
    int m_value = 0;
    uint64_t m_storeCount = 0;    // stores so far
    uint64_t m_takenCount = 0;    // the store the writer took last
    uint64_t m_writtenCount = 0;  // the store whose write is done
    bool m_urgent = false;
    bool m_stop = false;
    bool m_failing = false;  // writer thread only: the last write failed
    std::thread m_writer;
};
