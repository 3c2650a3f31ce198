// Names from the update server, package folders and the checks of archives and unpacked packages.
#include <gtest/gtest.h>

#include "UpdateManager/UpdatePackages.h"
#include "tests/support/TempRoot.h"

using namespace updatepackages;
using rvupserver::ControlPackage;

// The version also names a folder, so the match is strict: exactly three parts, digits only, with
// no sign, no surrounding blanks and no slash. The number of digits is not limited to one, as
// 123.45.6789 shows.
TEST(UpdatePackages, VersionNamesAreThreeRunsOfDigits) {
    for (const char* good : {"1.0.0", "1.10.0", "0.0.0", "123.45.6789"})
        EXPECT_TRUE(isVersionName(good)) << good;
    for (const char* bad : {"", "1.2", "1.2.3.4", "1.2.3a", "a.1.2", "1..2", ".1.2", "1.2.", "1/2.3",
                            " 1.2.3", "1.2.3 ", "-1.2.3", "1.2.+3", "../1.2"})
        EXPECT_FALSE(isVersionName(bad)) << bad;
}

TEST(UpdatePackages, ArchiveNamesThatWouldClashOrAreUnprintableAreRefused) {
    struct Case {
        const char* url;
        bool safe;
    } cases[] = {
        {"https://h/p/control-2.0.0.tgz", true},
        {"https://h/p/pkg.tar.gz?sig=1", true},
        {"https://h/p/", false},
        {"https://h/p/.", false},
        {"https://h/p/..", false},
        {"https://h/p/temp", false},
        {"https://h/p/2.0.0", false},
        {"https://h/p/a\nb.tgz", false},
        {"https://h/p/a\rb.tgz", false},
        {"https://h/p/a\x01"
         "b.tgz",
         false},
        {"https://h/p/a\x7f", false},
        {"", false},
    };
    // The two functions are tested together: archiveName takes the last part of the address
    // without its query, so pkg.tar.gz?sig=1 is judged as pkg.tar.gz, and isSafeArchiveName then
    // decides. An empty address gives a name that is refused.
    for (const Case& c : cases) EXPECT_EQ(isSafeArchiveName(archiveName(c.url)), c.safe) << c.url;
}

TEST(UpdatePackages, EachKindHasItsFolderUnderTheProgramFolder) {
    // The root has to exist before the calls, because the folders are expected below its path.
    testsupport::TempRoot root;
    EXPECT_EQ(kindDir(rvupserver::KernelPackage), root.path() + "/opt/PROGRAM/kernel");
    EXPECT_EQ(kindDir(rvupserver::SoftwarePackage), root.path() + "/opt/PROGRAM/software");
    EXPECT_EQ(archivePath(ControlPackage, "https://h/x/c.tgz"), root.path() + "/opt/PROGRAM/control/c.tgz");
    EXPECT_EQ(unpackDir(ControlPackage), root.path() + "/opt/PROGRAM/control/temp");
    EXPECT_EQ(installScript(ControlPackage, "2.0.0"), root.path() + "/opt/PROGRAM/control/2.0.0/run.sh");
}

TEST(UpdatePackages, FileMd5IsLowerCaseHexOrEmptyWhenUnreadable) {
    testsupport::TempRoot root;
    root.write("/f", "abc");
    EXPECT_EQ(fileMd5(root.file("/f")), "900150983cd24fb0d6963f7d28e17f72");
    // 12,295 bytes, which is no multiple of 4096, so the file has to be read to its end in more
    // than a single block of that size. Only the digest's length is compared.
    root.write("/big", std::string(4096 * 3 + 7, 'z'));
    EXPECT_EQ(fileMd5(root.file("/big")).size(), 32u);
    // An empty text cannot equal a real digest of 32 characters, so an unreadable file never
    // passes for a matching one.
    EXPECT_EQ(fileMd5(root.file("/missing")), "");
}

TEST(UpdatePackages, TheListMustNameSafePathsThatMatchAndCoverTheScript) {
    // Every file written below holds "abc", so this one digest fits all of them and each case
    // differs only in its list.
    const std::string abc = "900150983cd24fb0d6963f7d28e17f72";  // "abc"
    struct Case {
        const char* what;
        std::string list;  // "" = no list at all
        bool script;
        ListCheck expected;
    } cases[] = {
        {"all match", abc + "  a\n" + abc + "  ./sub/b\n" + abc + "  run.sh\n", true, ListCheck::Passed},
        {"blank lines and spaces", "\n  " + abc + "   a  \n\n", false, ListCheck::Passed},
        {"no list", "", false, ListCheck::NoList},
        {"names nothing", "\n \n", false, ListCheck::Empty},
        {"digest without path", abc + "\n", false, ListCheck::BadLine},
        {"absolute path", abc + "  /etc/passwd\n", false, ListCheck::BadLine},
        {"climbs out", abc + "  sub/../../a\n", false, ListCheck::BadLine},
        {"differs", "00000000000000000000000000000000  a\n", false, ListCheck::Mismatch},
        {"upper-case digest", "900150983CD24FB0D6963F7D28E17F72  a\n", false, ListCheck::Mismatch},
        {"missing file", abc + "  a\n" + abc + "  nothere\n", false, ListCheck::Mismatch},
        {"script not listed", abc + "  a\n", true, ListCheck::ScriptUncovered},
    };
    for (const Case& c : cases) {
        // A new root for each case, so that a list or script from the case before cannot influence
        // the result.
        testsupport::TempRoot root;
        root.write("/pkg/a", "abc");
        root.write("/pkg/sub/b", "abc");
        // The list has to cover run.sh only when the package contains it: the list naming just "a"
        // gives ScriptUncovered with the script present, while the blank-lines case passes without
        // one.
        if (c.script) root.write("/pkg/run.sh", "abc");
        if (!c.list.empty()) root.write("/pkg/md5sum.list", c.list);
        EXPECT_EQ(checkMd5List(root.file("/pkg")), c.expected) << c.what;
    }
}
