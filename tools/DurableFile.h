#pragma once
// The pieces of a write that has to survive a power cut, shared by the record writer, the file
// copier, the slicer upload and the log export: the bytes go to a hidden file beside the target,
// which is synced and then takes the target's name, and the folder is synced so the new name
// survives too.
#include <cstddef>
#include <string>

namespace tools {

// Writes all size bytes, going on after a signal; false (errno set) when a write fails or writes
// nothing.
bool writeAll(int fd, const void* data, std::size_t size);

// Syncs an open file, going on after a signal; false (errno set) when it could not.
bool syncFile(int fd);

// The hidden file beside path that a write goes through: ".<name><suffix>" in path's folder.
std::string hiddenSiblingPath(const std::string& path, const char* suffix);

// The folder that holds path ("." for a bare name).
std::string folderOf(const std::string& path);

// Syncs a folder, so that a name just given in it survives; false (and a logged reason) when it
// could not.
bool syncFolder(const std::string& folder);

}  // namespace tools
