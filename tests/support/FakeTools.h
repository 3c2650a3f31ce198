#pragma once
// Fake system tools for tests: shell scripts placed first on PATH that record how they were run.
#include <string>
#include <vector>

#include "tests/support/TempRoot.h"

namespace testsupport {

struct FakeTool {
    std::string name;
    std::string output;  // printed on standard output
    int exitStatus = 0;
    double sleepSeconds = 0;  // how long it runs before answering
};

// Installs the fake on the root's fake-tool folder (first on PATH). Each run appends its
// arguments, one run a line with the arguments separated by single blanks, to calls(name).
void installFakeTool(const TempRoot& root, const FakeTool& tool);

// Installs a fake at a fixed absolute path of the system (e.g. "/sbin/iwlist") under the root.
void installFakeToolAt(const TempRoot& root, const std::string& fixedPath, const FakeTool& tool);

// The recorded runs of a fake, oldest first.
std::vector<std::string> fakeToolCalls(const TempRoot& root, const std::string& name);

}  // namespace testsupport
