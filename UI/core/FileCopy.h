#pragma once
// The one copier of print files between the storages: 4096-byte blocks, both files digested by MD5
// in the process as the copy goes, the copy on storage before it counts, a stop that any thread may
// ask for. The copy before printing, the file page's copy and the browser's selection all run it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class FileCopy {
public:
    // What a copy came to. Only Copied is a success.
    enum Result {
        Copied = 0,
        SourceUnreadable = -1,
        CannotOpen = -2,
        Cancelled = -3,
        WriteFailed = -4,
        Mismatch = -5,  // every attempt's copy differed from its source
        NoSpace = -6,   // the target's file system cannot hold what is copied
        DiskGone = -7,  // the USB disk went during the copy
    };

    struct Item {
        std::string src;
        std::string dst;
    };
    // Called with each target once it is copied, checked and on storage, in order, on a thread of
    // the copy's.
    using Stamp = std::function<void(const std::string& dst)>;

    // Where the copy stands, for a progress display; readable from any thread.
    struct Progress {
        int file = 0;  // from 1; 0 before the first
        int files = 0;
        std::int64_t done = 0;  // bytes of this file so far
        std::int64_t size = 0;  // this file's size
        bool verifying = false;
    };

    // Copies each item in order into a fresh dst (an older file of that name is replaced), up to
    // attempts times until the MD5 digests of src and dst are equal, and stamps it. Stops at the
    // first item that does not copy: its dst is removed, the copies before it stay.
    int copyAll(const std::vector<Item>& items, int attempts, const Stamp& stamp = {});
    int copyAndVerify(const std::string& src, const std::string& dst, int attempts);
    // How many items the last copyAll copied and checked.
    int copiedFiles() const { return copied.load(); }
    Progress progress() const;

    // Asks a copy under way (on any thread) to stop after its current block, as Cancelled or
    // DiskGone; reset() before a new copy.
    void cancel();
    void diskGone();
    void reset();
    bool cancelled() const;

    // The most the target's file system has to hold beyond what it holds now while the items are
    // copied in order: each copy replaces an older file of its name, and a missing source counts 0.
    static std::int64_t spaceNeeded(const std::vector<Item>& items);

private:
    class Follower;
    // The copy's blocks; a complete copy leaves its target open in kept.
    int copyBlocks(const std::string& src, const std::string& dst, Follower& source, Follower& copy,
                   int& kept);
    // Brings a checked copy to storage and stamps it; a copy that cannot be flushed is removed.
    int keep(int fd, const std::string& dst, const Stamp& stamp);
    int stopRequested() const;

    mutable std::mutex copyMutex;
    int stopReason = 0;  // 0, Cancelled or DiskGone
    std::atomic<int> copied{0};
    std::atomic<int> file{0};
    std::atomic<int> files{0};
    std::atomic<std::int64_t> done{0};
    std::atomic<std::int64_t> size{0};
    std::atomic<bool> verifying{false};
};
