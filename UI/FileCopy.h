#pragma once
// Copying a print file between the storages in 4096-byte blocks, with a cancel that any thread may
// ask for; and the checked copy that printing a USB file makes into internal storage.
#include <QString>
#include <mutex>
#include <string>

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
    };

    // Copies src to dst, which is created (mode 0664) when missing and never truncated: the
    // callers remove an old target first. The copy is on storage when it returns Copied.
    int copy(const std::string& src, const std::string& dst);

    // The copy before printing a USB file: up to attempts copies, each into a fresh dst, until the
    // MD5 digests of src and dst, both read back as the copy goes, are equal. A failed attempt's
    // dst is removed; so is dst after a cancel.
    int copyAndVerify(const std::string& src, const std::string& dst, int attempts);

    // Asks a copy under way (on any thread) to stop after its current block; reset() before a new
    // copy.
    void cancel();
    void reset();
    bool cancelled() const;

private:
    class Follower;
    int copyBlocks(const std::string& src, const std::string& dst, Follower* source, Follower* copy);

    mutable std::mutex copyMutex;
    bool cancelCopyFile = false;
};
