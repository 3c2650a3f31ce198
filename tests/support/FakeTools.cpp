/*
 * Writes shell scripts that stand in for system tools and reads back how they were run. Both
 * install functions make the log folder first, because the script's append cannot create it.
 * fakeToolCalls finds the same log through callLog.
 */
#include "tests/support/FakeTools.h"

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

namespace testsupport {
namespace {

// Inside single quotes only the quote itself is special, so each one closes the string, adds an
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

void writeScript(const std::string& path, const std::string& logPath, const FakeTool& tool) {
    std::ostringstream script;
    script << "#!/bin/sh\n"
           << "echo \"$*\" >> " << shellQuote(logPath) << "\n";
    if (tool.sleepSeconds > 0) script << "sleep " << tool.sleepSeconds << "\n";
    // With '%s' percent signs and backslashes in the output stay as they are, and no line end is
    // added.
    if (!tool.output.empty()) script << "printf '%s' " << shellQuote(tool.output) << "\n";
    script << "exit " << tool.exitStatus << "\n";
    writeFile(path, script.str());
    ::chmod(path.c_str(), 0755);
}

// Only the last path part counts, so "/sbin/iwlist" and "iwlist" share iwlist.log.
std::string callLog(const TempRoot& root, const std::string& name) {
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
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace testsupport
