#pragma once
// One entry of a directory listing.
#include <string>

namespace rvsdk {

struct FileInfo {
    int type = 0;       // 2 directory, 1 anything else
    int size = 0;       // bytes, as the file system reports it
    int mtime = 0;      // last modification, seconds since the epoch
    std::string path;   // the listed directory, "/", the entry name
    std::string owner;  // user name; empty when the user id has no name
};

}  // namespace rvsdk
