// The USB disk's start-up search through fake disk tools.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UI/core/UsbDisk.h"
#include "tests/UI/support/UsbListings.h"
#include "tests/support/FakeTools.h"
#include "tests/support/TempRoot.h"

namespace {

using testing::ElementsAre;
using usbtest::kListing;
using usbtest::kMountedDf;

// The blank is what tells a device from a heading: "/dev/sda:" is followed by a colon and does not
// count, "/dev/sdb" followed by a tab does. In the fifth listing sdc12 is passed over because a
// second digit follows the first, and sdd3 is taken.
TEST(UsbDiskListing, TheFirstDiskOrPartitionFollowedByABlankCounts) {
    struct Case {
        const char* listing;
        const char* disk;
    } cases[] = {
        {kListing, "/dev/sda1"},
        {"Disk /dev/sda: 7.5 GiB\n", ""},
        {"Disk /dev/sdb: 2 GiB\n/dev/sdb\t2048 4096 c\n", "/dev/sdb"},
        {"Disk /dev/mmcblk0: 8 GiB\n/dev/mmcblk0p1 2048 4096 83 Linux\n", ""},
        {"/dev/sdc12 2048 4096 c W95\n/dev/sdd3 1 2 c\n", "/dev/sdd3"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(usbdisk::firstDiskInListing(c.listing), c.disk) << c.listing;
}

// A device line alone is not enough: the second output names /dev/vda1, but on the root folder.
TEST(UsbDiskListing, DfMustNameADeviceOnTheMediaFolder) {
    EXPECT_TRUE(usbdisk::dfShowsMediaMounted(kMountedDf));
    EXPECT_FALSE(
        usbdisk::dfShowsMediaMounted("Filesystem 1K-blocks Used Available Use% Mounted on\n"
                                     "/dev/vda1 81000000 1000 80000000 1% /\n"));
    EXPECT_FALSE(usbdisk::dfShowsMediaMounted(""));
}

class UsbStartupSearch : public testing::Test {
protected:
    // The search runs its tools one after the other, so all three are replaced. The tests vary the
    // outputs of fdisk and df; mount has none.
    void install(const char* fdisk, const char* df) {
        testsupport::installFakeTool(root, {"fdisk", fdisk});
        testsupport::installFakeTool(root, {"mount", ""});
        testsupport::installFakeTool(root, {"df", df});
    }
    testsupport::TempRoot root;
};

TEST_F(UsbStartupSearch, MountsTheListedPartitionOnTheMediaFolderWithoutAShell) {
    install(kListing, kMountedDf);
    EXPECT_TRUE(usbdisk::searchAndMount());
    EXPECT_THAT(testsupport::fakeToolCalls(root, "fdisk"), ElementsAre("-l"));
    // The options arrive as plain arguments, and both the device from the listing and the media
    // folder are taken below the test's root.
    EXPECT_THAT(testsupport::fakeToolCalls(root, "mount"),
                ElementsAre("-t vfat -o codepage=936,iocharset=utf8 " + root.file("/dev/sda1") + " " +
                            root.file("/media")));
    EXPECT_THAT(testsupport::fakeToolCalls(root, "df"), ElementsAre(root.file("/media")));
}

TEST_F(UsbStartupSearch, AFailedMountIsFoundByDf) {
    // Here mount is the same fake as in the successful search; df, which shows no media folder,
    // makes the difference.
    install(kListing, "Filesystem 1K-blocks Used Available Use% Mounted on\n/dev/vda1 8 1 7 1% /\n");
    EXPECT_FALSE(usbdisk::searchAndMount());
}

TEST_F(UsbStartupSearch, AListingWithOnlyTheDisksHeadingMountsNothing) {
    // df would report a mounted disk here, so the false result and the empty call lists show that
    // the search ends right after the listing.
    install("Disk /dev/sda: 7.5 GiB, 8053063680 bytes\n", kMountedDf);
    EXPECT_FALSE(usbdisk::searchAndMount());
    EXPECT_TRUE(testsupport::fakeToolCalls(root, "mount").empty());
    EXPECT_TRUE(testsupport::fakeToolCalls(root, "df").empty());
}

}  // namespace
