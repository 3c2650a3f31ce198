#pragma once
// The writer of a file being received: the client thread hands it each good payload and goes on
// reading and acknowledging frames while a thread of the writer's own puts the bytes into the file.
// Payloads gather into chunks; each chunk is written whole and sent on its way to storage at once,
// so that the sync at the end has little left to do.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace slicer {

class UploadWriter {
public:
    // Takes the open file; it is closed by finish() or, at the latest, by the destructor.
    explicit UploadWriter(int fd);
    // What was not finished is dropped: a chunk being written ends, then the thread is joined.
    ~UploadWriter();
    UploadWriter(const UploadWriter&) = delete;
    UploadWriter& operator=(const UploadWriter&) = delete;

    // False once a write has failed: what was handed over cannot all reach the file.
    bool append(const unsigned char* data, uint32_t length);
    // Every byte handed over written, on storage and the file closed: true; false on any failure.
    bool finish();
    // The system's error number of the first failure; 0 when none.
    int error() const;

private:
    void run();
    // Hands the gathered bytes to the thread once it has written the last chunk.
    bool handOver();
    // Waits until the thread has nothing left to write; false once a write has failed.
    bool idle(std::unique_lock<std::mutex>& lock);
    void writeChunk();

    int fd;
    long long written = 0;               // writer thread only
    std::vector<unsigned char> filling;  // client thread only
    std::vector<unsigned char> pending;  // the thread's, while not empty
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    int failure = 0;
    std::thread thread;
};

}  // namespace slicer
