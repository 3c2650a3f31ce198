/*
 * Folders named like versions are created below a temporary root, and the name that
 * newestVersionName picks among them is compared with the expected one. Names are compared number
 * by number, so 1.10.0 is newer than 1.9.10, and names that are not three usable numbers are
 * passed over. Where nothing is left to choose from, the answer is 1.0.0, which therefore does not
 * prove that such a folder exists.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <vector>

#include "UI/core/VersionDirectory.h"
#include "tests/support/TempRoot.h"

namespace {

struct VersionCase {
    // Folder names to create; an empty list leaves the control folder itself missing unless
    // another step creates it.
    std::vector<std::string> folders;
    const char* newest;
};

class NewestVersionTest : public testing::TestWithParam<VersionCase> {};

TEST_P(NewestVersionTest, ComparesThreeNumbersInOrder) {
    testsupport::TempRoot root;
    for (const std::string& name : GetParam().folders) root.mkdirs("/opt/PROGRAM/control/" + name);
    EXPECT_EQ(newestVersionName(QString::fromStdString(root.file("/opt/PROGRAM/control"))).toStdString(),
              GetParam().newest);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, NewestVersionTest,
    testing::Values(VersionCase{{"1.2.3", "1.10.0", "junk"}, "1.10.0"},
                    VersionCase{{"1.2.3", "1.10.0", "2.0.0"}, "2.0.0"},
                    VersionCase{{"1.9.0", "1.10.0"}, "1.10.0"},
                    VersionCase{{"1.9.9", "1.10.0", "1.9.10"}, "1.10.0"},
                    // Below 1.0.0 too: an installed 0.x version is what is reported.
                    VersionCase{{"0.9.0"}, "0.9.0"}, VersionCase{{"0.10.5"}, "0.10.5"},
                    VersionCase{{"0.10.5", "0.9.9"}, "0.10.5"},
                    VersionCase{{"0.10.5", "1.2.3", "1.10.0", "2.0.0"}, "2.0.0"},
                    VersionCase{{"0.10.5", "1.2.3", "1.10.0"}, "1.10.0"},
                    VersionCase{{"0.10.5", "1.2.3"}, "1.2.3"}, VersionCase{{"0.0.0"}, "0.0.0"},
                    VersionCase{{}, "1.0.0"}, VersionCase{{"junk", "1.2"}, "1.0.0"},
                    // Only three decimal numbers count.
                    VersionCase{{"1.2", "1.2.3.4", "3.x.0", "a.b.c", "4.0.0-rc", "1.2.4"}, "1.2.4"},
                    VersionCase{{"99999999999999999999.0.0", "1.1.0"}, "1.1.0"}),
    [](const testing::TestParamInfo<VersionCase>& info) { return "Case" + std::to_string(info.index); });

TEST(NewestVersion, IsOneZeroZeroForAMissingFolder) {
    testsupport::TempRoot root;
    EXPECT_EQ(newestVersionName(QString::fromStdString(root.file("/nothing"))), "1.0.0");
}

TEST(NewestVersion, IgnoresFilesNamedLikeVersions) {
    testsupport::TempRoot root;
    // The file carries the higher number, so it would win over the folder 1.5.0 if files were
    // counted.
    root.write("/control/3.0.0", "");
    root.mkdirs("/control/1.5.0");
    EXPECT_EQ(newestVersionName(QString::fromStdString(root.file("/control"))), "1.5.0");
}

}  // namespace
