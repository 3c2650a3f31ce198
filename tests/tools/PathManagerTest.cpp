#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempRoot.h"
#include "tools/PathManager.h"
#include "tools/ProcessRunner.h"

namespace fs = std::filesystem;

namespace {

// Puts a copy of the probe program at fixedPath under the root and runs it.
tools::ProcessResult runProbeAt(const testsupport::TempRoot& root, const std::string& fixedPath,
                                const std::string& argument = "") {
    fs::create_directories(fs::path(root.file(fixedPath)).parent_path());
    fs::copy_file(PATH_MANAGER_PROBE, root.file(fixedPath));
    tools::ProcessOptions options;
    options.captureOutput = true;
    return tools::runProcess(testsupport::targetCommand({root.file(fixedPath), argument}), options);
}

}  // namespace

TEST(PathManager, DirectoriesLieOneLevelAboveTheApplicationAndAreCreated) {
    testsupport::TempRoot root;
    const std::string app = root.file("/opt/PROGRAM/bin");
    auto r = runProbeAt(root, "/opt/PROGRAM/bin/probe");
    ASSERT_TRUE(r.ok()) << r.output;
    EXPECT_NE(r.output.find("appDir=" + app + "\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("confDir=" + app + "/../conf/\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("logDir=" + app + "/../log/\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("testDir=" + app + "/../test/\n"), std::string::npos) << r.output;
    for (const char* dir : {"/opt/PROGRAM/conf", "/opt/PROGRAM/log", "/opt/PROGRAM/test"})
        EXPECT_TRUE(fs::is_directory(root.file(dir))) << dir;
}

TEST(PathManager, ExistingDirectoriesAndTheirContentsAreKept) {
    testsupport::TempRoot root;
    root.write("/opt/PROGRAM/conf/sysDateForFile.conf", "41");
    auto r = runProbeAt(root, "/opt/PROGRAM/bin/probe");
    ASSERT_TRUE(r.ok()) << r.output;
    EXPECT_EQ(root.read("/opt/PROGRAM/conf/sysDateForFile.conf"), "41");
}

TEST(PathManager, SecondAccessReturnsTheSameInstanceAndCreatesNothing) {
    testsupport::TempRoot root;
    auto r = runProbeAt(root, "/opt/PROGRAM/bin/probe", "--second-access");
    ASSERT_TRUE(r.ok()) << r.output;
    EXPECT_NE(r.output.find("same=1\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("testDirAgain=0\n"), std::string::npos) << r.output;
}
