#pragma once
// The process log copied onto the USB disk as "/media/log", the folder with its rotated files.
// No shell: the files are copied here, each through a temporary name on the disk and a rename, so
// nothing on the disk (a link named like a log file, or "log" itself a link) leads the copy out
// of "/media/log"; everything is synced before success is reported.
namespace logexport {

enum class Result {
    Exported,  // every log file is on the disk and synced
    NoDisk,    // nothing mounted on "/media": nothing was written
    Failed,    // the copy did not complete (logged)
};

// usbMounted: the main window's view; the mount table must agree before anything is written.
Result exportLog(bool usbMounted);

}  // namespace logexport
