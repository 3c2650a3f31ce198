#pragma once
// A fresh PRINTER_ROOT per test, so tests run in parallel and leave nothing behind, and each test
// has a configuration and resume counters of its own, whether the tests run one per process (as
// under ctest) or all in one.
#include <string>

namespace testsupport {

class TempRoot {
public:
    // Creates the folder and points PRINTER_ROOT (and the fake-tool folder on PATH) at it; the
    // program's stores are made anew for it on their next use (see ProgramStores.h). The folder
    // holds a "ping" that reaches nothing, so no test pings the internet.
    TempRoot();
    // Drops the program's stores, restores PRINTER_ROOT and PATH and removes the folder.
    ~TempRoot();
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    const std::string& path() const { return root_; }
    // root + fixedPath, e.g. file("/data/x.gcode").
    std::string file(const std::string& fixedPath) const { return root_ + fixedPath; }

    // Writes a file (making its folders); fixedPath is a system path like "/etc/MAC".
    void write(const std::string& fixedPath, const std::string& contents) const;
    std::string read(const std::string& fixedPath) const;
    bool exists(const std::string& fixedPath) const;
    void mkdirs(const std::string& fixedPath) const;

    // The folder put first on PATH for fake tools.
    std::string fakeBinDir() const { return root_ + "/.fakebin"; }

private:
    std::string root_;
    std::string savedRoot_;
    bool hadRoot_ = false;
    std::string savedPath_;
};

// Puts the interface font where the program loads it from under the root, as
// scripts/install-font.sh does for the run command; throws std::runtime_error when it cannot.
void installInterfaceFont(const TempRoot& root);

// Reads a whole file; empty when it cannot be read.
std::string readFile(const std::string& path);
// Writes a whole file, making its folders.
void writeFile(const std::string& path, const std::string& contents);
// mkdir -p.
void makeDirs(const std::string& path);
// Dates a file's last modification, in seconds since 1970 UTC, as another system would (touch):
// also a moment that a 32-bit time_t cannot hold. False when it could not be set.
bool setModificationTime(const std::string& path, long long seconds);

}  // namespace testsupport
