/*
 * Gives a test its own file tree by creating a temporary folder and pointing PRINTER_ROOT and PATH
 * at it, then undoes this on destruction. The member functions put the root before a system path
 * and leave the work to the free file helpers. The environment and the program's stores belong to
 * the whole process, so roots alive together must end in reverse order of their creation.
 */
#include "tests/support/TempRoot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/ProgramStores.h"
#include "tools/ProcessRunner.h"

namespace fs = std::filesystem;

namespace testsupport {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void makeDirs(const std::string& path) {
    fs::create_directories(path);
}

void installInterfaceFont(const TempRoot& root) {
    tools::ProcessOptions options;
    options.captureOutput = true;
    const tools::ProcessResult installed =
        tools::runProcess({"bash", INSTALL_FONT_SCRIPT, root.path()}, options);
    if (!installed.ok())
        throw std::runtime_error("the interface font could not be installed: " + installed.output);
}

bool setModificationTime(const std::string& path, long long seconds) {
    // The "@" makes touch read a count of seconds since 1970: 4102444800, the start of 2100, is
    // beyond a signed 32-bit number.
    return tools::runProcess({"touch", "-m", "-d", "@" + std::to_string(seconds), path}).ok();
}

void writeFile(const std::string& path, const std::string& contents) {
    makeDirs(fs::path(path).parent_path().string());
    // Close-on-exec: a child that another thread starts meanwhile must not keep the file open for
    // writing, or a fake tool written here could not be run while that child lives ("text busy").
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot write " + path);
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        // The signal came before any byte was written, so the same piece is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write " + path);
        }
        // write may take less than it was offered: 4096 of 10000 bytes leaves 5904 for the next
        // round.
        done += static_cast<size_t>(n);
    }
    // Some file systems report a failed write only on close.
    if (::close(fd) != 0) throw std::runtime_error("cannot write " + path);
}

TempRoot::TempRoot() {
    std::string base = (fs::temp_directory_path() / "printer-root-XXXXXX").string();
    // mkdtemp replaces the X's inside base, so the folder's real name is known only after this
    // call.
    if (!::mkdtemp(base.data())) throw std::runtime_error("mkdtemp failed");
    root_ = base;
    if (const char* r = std::getenv("PRINTER_ROOT")) {
        // Tells an empty variable from an unset one, so that the destructor can restore either.
        hadRoot_ = true;
        savedRoot_ = r;
    }
    const char* p = std::getenv("PATH");
    savedPath_ = p ? p : "/usr/bin:/bin";
    makeDirs(fakeBinDir());
    // The program pings public resolvers once a station has an address: never from a test. This
    // stand-in loses every packet; a test that wants the internet reached installs its own.
    const std::string ping = fakeBinDir() + "/ping";
    writeFile(ping, "#!/bin/sh\necho '5 packets transmitted, 0 received, 100% packet loss'\nexit 1\n");
    ::chmod(ping.c_str(), 0755);
    ::setenv("PRINTER_ROOT", root_.c_str(), 1);
    ::setenv("PATH", (fakeBinDir() + ":" + savedPath_).c_str(), 1);
    restartProgramStores();
}

TempRoot::~TempRoot() {
    // Comes while the folder exists and PRINTER_ROOT still names it, because dropping the stores
    // first writes out what the resume counters hold.
    restartProgramStores();
    if (hadRoot_)
        ::setenv("PRINTER_ROOT", savedRoot_.c_str(), 1);
    else
        ::unsetenv("PRINTER_ROOT");
    ::setenv("PATH", savedPath_.c_str(), 1);
    std::error_code ec;
    // The error_code form reports failure without throwing, as a destructor needs; whatever cannot
    // be removed stays behind.
    fs::remove_all(root_, ec);
}

void TempRoot::write(const std::string& fixedPath, const std::string& contents) const {
    writeFile(file(fixedPath), contents);
}

std::string TempRoot::read(const std::string& fixedPath) const {
    return readFile(file(fixedPath));
}

bool TempRoot::exists(const std::string& fixedPath) const {
    return fs::exists(file(fixedPath));
}

void TempRoot::mkdirs(const std::string& fixedPath) const {
    makeDirs(file(fixedPath));
}

}  // namespace testsupport
