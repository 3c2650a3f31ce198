/*
 * Writes shell scripts that stand in for system tools and reads back how they were run. Each run
 * appends its arguments to a log named after the tool, and fakeToolCalls splits that log into
 * lines. After writing a script the code waits until no child process holds it open for writing,
 * since it could not be executed before then.
 */
#include "tests/support/FakeTools.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace testsupport {
namespace {

// Single quotes keep the shell from expanding anything. A quote inside closes the string, adds an
// escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// Whether the file descriptor (as "/proc/<pid>/fdinfo/<fd>" describes it) is open for writing.
bool openForWriting(const std::string& fdInfo) {
    // The file holds pairs such as "flags: 0100001", in octal. Masked with O_ACCMODE that leaves
    // 1, write-only. If the process has gone, nothing is read and the answer is false.
    std::ifstream info(fdInfo);
    std::string key;
    for (std::string value; info >> key >> value;)
        if (key == "flags:") return (std::stol(value, nullptr, 8) & O_ACCMODE) != O_RDONLY;
    return false;
}

// Whether the process holds the file open for writing (a run of the file only reads it).
bool holdsForWriting(long pid, const struct stat& file) {
    const std::string process = "/proc/" + std::to_string(pid);
    DIR* dir = ::opendir((process + "/fd").c_str());
    if (!dir) return false;
    bool held = false;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st {};
        const std::string fd = process + "/fd/" + entry->d_name;
        // stat follows the link to the open file, and device and inode identify it whatever path
        // it was opened by.
        if (entry->d_name[0] != '.' && ::stat(fd.c_str(), &st) == 0 && st.st_dev == file.st_dev &&
            st.st_ino == file.st_ino && openForWriting(process + "/fdinfo/" + entry->d_name))
            held = true;
    }
    ::closedir(dir);
    return held;
}

bool aChildHolds(const struct stat& file) {
    // Linux lists children under the thread that forked them, so every thread of this process has
    // to be looked at.
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks) return false;
    bool held = false;
    while (const dirent* task = ::readdir(tasks)) {
        if (task->d_name[0] == '.') continue;
        std::ifstream children(std::string("/proc/self/task/") + task->d_name + "/children");
        for (long pid; children >> pid;) held = held || holdsForWriting(pid, file);
    }
    ::closedir(tasks);
    return held;
}

// A child that another thread forked while the script was open for writing holds it so until its
// exec, and the script cannot run meanwhile ("Text file busy"): wait until no child holds it so.
void waitUntilNoChildHolds(const std::string& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // After five seconds it gives up without an error, and the test goes on.
    while (aChildHolds(file) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void writeScript(const std::string& path, const std::string& logPath, const FakeTool& tool) {
    std::ostringstream script;
    script << "#!/bin/sh\n"
           << "echo \"$*\" >> " << shellQuote(logPath) << "\n";
    // The call is logged before the sleep, so a run that is killed while it waits is still
    // recorded.
    if (tool.sleepSeconds > 0) script << "sleep " << tool.sleepSeconds << "\n";
    // With '%s' the output is printed as it is, percent signs and backslashes included, and no
    // line end is added.
    if (!tool.output.empty()) script << "printf '%s' " << shellQuote(tool.output) << "\n";
    script << "exit " << tool.exitStatus << "\n";
    writeFile(path, script.str());
    ::chmod(path.c_str(), 0755);
    waitUntilNoChildHolds(path);
}

std::string callLog(const TempRoot& root, const std::string& name) {
    // Only the last part of the path counts: "/sbin/iwlist" logs to "iwlist.log", the same file as
    // a fake named "iwlist" on PATH.
    return root.path() + "/.fakecalls/" + std::filesystem::path(name).filename().string() + ".log";
}

}  // namespace

void installFakeTool(const TempRoot& root, const FakeTool& tool) {
    makeDirs(root.path() + "/.fakecalls");
    writeScript(root.fakeBinDir() + "/" + tool.name, callLog(root, tool.name), tool);
}

void installFakeToolAt(const TempRoot& root, const std::string& fixedPath, const FakeTool& tool) {
    makeDirs(root.path() + "/.fakecalls");
    writeScript(root.file(fixedPath), callLog(root, fixedPath), tool);
}

std::vector<std::string> fakeToolCalls(const TempRoot& root, const std::string& name) {
    std::vector<std::string> lines;
    std::istringstream in(readFile(callLog(root, name)));
    // A run without arguments leaves an empty line and still counts as a call; an argument that
    // contains a line end would count as several.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace testsupport
