// Names from the update server, package folders and the checks of archives and unpacked packages.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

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

TEST(UpdatePackages, TheListMustNameSafePathsThatMatchAndCoverEveryFile) {
    const std::string abc = "900150983cd24fb0d6963f7d28e17f72";  // "abc"
    struct Case {
        const char* what;
        std::string list;  // "" = no list at all
        bool script;
        ListCheck expected;
    } cases[] = {
        {"all match", abc + "  a\n" + abc + "  ./sub/b\n" + abc + "  run.sh\n", true, ListCheck::Passed},
        {"blank lines and spaces", "\n  " + abc + "   a  \n\n" + abc + " sub/b\n", false, ListCheck::Passed},
        {"no list", "", false, ListCheck::NoList},
        {"names nothing", "\n \n", false, ListCheck::Empty},
        {"digest without path", abc + "\n", false, ListCheck::BadLine},
        {"absolute path", abc + "  /etc/passwd\n", false, ListCheck::BadLine},
        {"climbs out", abc + "  sub/../../a\n", false, ListCheck::BadLine},
        {"differs", "00000000000000000000000000000000  a\n", false, ListCheck::Mismatch},
        {"upper-case digest", "900150983CD24FB0D6963F7D28E17F72  a\n", false, ListCheck::Mismatch},
        {"missing file", abc + "  a\n" + abc + "  nothere\n", false, ListCheck::Mismatch},
        {"script not listed", abc + "  a\n" + abc + "  sub/b\n", true, ListCheck::Unlisted},
        {"a file not listed", abc + "  a\n", false, ListCheck::Unlisted},
        {"the list listing itself", abc + "  a\n" + abc + "  sub/b\n" + abc + "  md5sum.list\n", false,
         ListCheck::Mismatch},
    };
    for (const Case& c : cases) {
        testsupport::TempRoot root;
        root.write("/pkg/a", "abc");
        root.write("/pkg/sub/b", "abc");
        if (c.script) root.write("/pkg/run.sh", "abc");
        if (!c.list.empty()) root.write("/pkg/md5sum.list", c.list);
        EXPECT_EQ(checkMd5List(root.file("/pkg")), c.expected) << c.what;
    }
}

// Nothing but folders and regular files of their own, and nothing opened that is not one: a pipe
// or a link to a device would hold the reader for good.
TEST(UpdatePackages, AnUnpackedTreeHoldsOnlyFoldersAndPlainFiles) {
    namespace fs = std::filesystem;
    const std::string abc = "900150983cd24fb0d6963f7d28e17f72";  // "abc"
    struct Case {
        const char* what;
        std::function<void(const std::string& dir)> make;
        std::string listed;  // a further list line's path, with the digest of "abc"
    } cases[] = {
        {"a pipe", [](const std::string& d) { ::mkfifo((d + "/p").c_str(), 0644); }, "p"},
        {"a pipe nobody lists", [](const std::string& d) { ::mkfifo((d + "/sub/p").c_str(), 0644); }, ""},
        {"a link to a device", [](const std::string& d) { fs::create_symlink("/dev/zero", d + "/z"); }, "z"},
        {"a link to a listed file", [](const std::string& d) { fs::create_symlink("a", d + "/l"); }, "l"},
        {"a link to a folder", [](const std::string& d) { fs::create_directory_symlink("/etc", d + "/etc"); },
         "etc/hostname"},
        {"a dangling link", [](const std::string& d) { fs::create_symlink("/nothing/here", d + "/n"); }, ""},
        {"a hard link", [](const std::string& d) { fs::create_hard_link(d + "/a", d + "/h"); }, "h"},
        {"a socket",
         [](const std::string& d) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un a{};
             a.sun_family = AF_UNIX;
             std::snprintf(a.sun_path, sizeof a.sun_path, "%s/s", d.c_str());
             ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
             ::close(fd);
         },
         "s"},
    };
    for (const Case& c : cases) {
        testsupport::TempRoot root;
        root.write("/pkg/a", "abc");
        root.write("/pkg/sub/b", "abc");
        c.make(root.file("/pkg"));
        std::string list = abc + "  a\n" + abc + "  sub/b\n";
        if (!c.listed.empty()) list += abc + "  " + c.listed + "\n";
        root.write("/pkg/md5sum.list", list);
        EXPECT_EQ(checkMd5List(root.file("/pkg")), ListCheck::NotPlain) << c.what;
    }
    testsupport::TempRoot root;
    root.mkdirs("/pkg/empty/folder");
    root.write("/pkg/a", "abc");
    root.write("/pkg/md5sum.list", abc + "  a\n");
    EXPECT_EQ(checkMd5List(root.file("/pkg")), ListCheck::Passed);
    fs::create_symlink("a", root.file("/pkg/md5sum.list.link"));
    fs::remove(root.file("/pkg/md5sum.list"));
    fs::create_symlink("md5sum.list.link", root.file("/pkg/md5sum.list"));
    EXPECT_EQ(checkMd5List(root.file("/pkg")), ListCheck::NotPlain);
    EXPECT_EQ(checkMd5List(root.file("/missing")), ListCheck::Unreadable);
}

TEST(UpdatePackages, FileMd5OpensOnlyRegularFilesAndFollowsNoLink) {
    namespace fs = std::filesystem;
    testsupport::TempRoot root;
    root.write("/f", "abc");
    fs::create_symlink(root.file("/f"), root.file("/link"));
    fs::create_symlink("/dev/zero", root.file("/zero"));
    ::mkfifo(root.file("/fifo").c_str(), 0644);
    for (const char* name : {"/link", "/zero", "/fifo", ""}) EXPECT_EQ(fileMd5(root.file(name)), "") << name;
    EXPECT_EQ(fileMd5("/dev/zero"), "");
    EXPECT_EQ(fileMd5(root.file("/f")), "900150983cd24fb0d6963f7d28e17f72");
}
