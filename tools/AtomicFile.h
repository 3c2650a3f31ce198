#pragma once
// The one way this program rewrites a small record (configuration, resume records): a power cut at
// any moment leaves either the whole old contents or the whole new contents, never an empty or half
// file. The bytes go to a temporary file in the same folder, which is synced and renamed over the
// record; the folder is synced so the rename itself survives.
#include <functional>
#include <optional>
#include <string>

namespace tools {

// Replaces the file at path by bytes. False (and a logged reason) when the record could not be
// replaced durably; the old contents then stay in place unless the rename was already done.
bool writeFileAtomically(const std::string& path, const std::string& bytes);

// The whole contents of a record file; nothing when it is missing, no regular file or unreadable.
std::optional<std::string> readRecordFile(const std::string& path);

// The temporary file a write goes through; one per record, reused by the next write.
std::string atomicWriteTempPath(const std::string& path);

// The steps of a write, in order.
enum class AtomicWriteStep { TempOpened, TempWritten, TempSynced, Renamed, FolderSynced };

// Lets tests cut the power: the hook runs after each step, and when it returns false the write
// stops right there, leaving the files as they are, and reports failure. Empty hook: no cut.
void setAtomicWriteStepHook(std::function<bool(AtomicWriteStep)> hook);

}  // namespace tools
