#include "wifiDevice/UploadWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "tools/DurableFile.h"
#include "wifiDevice/UploadFrame.h"

namespace slicer {
namespace {

// 64 frames: few enough writes that the file system's work per write hardly counts, small enough
// for the board's memory (two chunks live at a time).
constexpr size_t kChunkSize = 64 * kFramePayloadMax;

}  // namespace

UploadWriter::UploadWriter(int fd) : fd(fd) {
    filling.reserve(kChunkSize);
    try {
        thread = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // Without a thread of its own the writer still works: each chunk is written by the caller.
    }
}

UploadWriter::~UploadWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
    if (fd >= 0) ::close(fd);
}

int UploadWriter::error() const {
    std::lock_guard<std::mutex> lock(mutex);
    return failure;
}

bool UploadWriter::append(const unsigned char* data, uint32_t length) {
    filling.insert(filling.end(), data, data + length);
    // Handed over once the next payload might not fit.
    if (filling.size() + kFramePayloadMax <= kChunkSize) return error() == 0;
    return handOver();
}

bool UploadWriter::idle(std::unique_lock<std::mutex>& lock) {
    changed.wait(lock, [this] { return pending.empty(); });
    return failure == 0;
}

bool UploadWriter::handOver() {
    std::unique_lock<std::mutex> lock(mutex);
    if (!idle(lock)) return false;
    pending.swap(filling);
    if (!thread.joinable()) {
        lock.unlock();
        writeChunk();
        lock.lock();
        pending.clear();
    }
    changed.notify_all();
    return failure == 0;
}

bool UploadWriter::finish() {
    if (!filling.empty() && !handOver()) return false;
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (!idle(lock)) return false;
    }
    int err = tools::syncFile(fd) ? 0 : errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    fd = -1;
    if (err == 0) return true;
    std::lock_guard<std::mutex> lock(mutex);
    failure = err;
    return false;
}

void UploadWriter::run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return !pending.empty() || stopping; });
        if (stopping) return;
        lock.unlock();
        writeChunk();
        lock.lock();
        pending.clear();
        changed.notify_all();
    }
}

void UploadWriter::writeChunk() {
    if (!tools::writeAll(fd, pending.data(), pending.size())) {
        const int err = errno;
        std::lock_guard<std::mutex> lock(mutex);
        if (!failure) failure = err;
        return;
    }
    // Storage starts taking this chunk now, while the next one arrives.
    ::sync_file_range(fd, written, static_cast<off_t>(pending.size()), SYNC_FILE_RANGE_WRITE);
    written += static_cast<long long>(pending.size());
}

}  // namespace slicer
