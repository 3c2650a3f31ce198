#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/TempRoot.h"
#include "tools/Paths.h"

TEST(Paths, WithoutRootEveryPathIsAsWritten) {
    ::unsetenv("PRINTER_ROOT");
    EXPECT_EQ(paths::configFile(), "/opt/PROGRAM/config/config.json");
    EXPECT_EQ(paths::motionBoardTty(), "/dev/ttyS2");
    EXPECT_EQ(paths::procMounts(), "/proc/mounts");
}

TEST(Paths, RootPutsEveryPathUnderIt) {
    testsupport::TempRoot root;
    EXPECT_EQ(paths::configFile(), root.path() + "/opt/PROGRAM/config/config.json");
    EXPECT_EQ(paths::gpioDir(), root.path() + "/sys/class/gpio");
    EXPECT_EQ(paths::resolve("/etc/MAC"), root.path() + "/etc/MAC");
}

TEST(Paths, TrailingSlashesOfTheRootDoNotDoubleUp) {
    ::setenv("PRINTER_ROOT", "/tmp/x//", 1);
    EXPECT_EQ(paths::dataDir(), "/tmp/x/data");
    ::setenv("PRINTER_ROOT", "/", 1);
    EXPECT_EQ(paths::dataDir(), "/data");
    ::unsetenv("PRINTER_ROOT");
}

TEST(Paths, IsUnderComparesWholeFolderNames) {
    struct Case {
        const char* path;
        const char* folder;
        bool under;
    } cases[] = {
        {"/r/media/a.gcode", "/r/media", true},
        {"/r/media", "/r/media", true},
        {"/r/mediax/a.gcode", "/r/media", false},
        {"/r/data/a", "/r/data/", true},
        {"/data/a", "/r/data", false},
    };
    for (const auto& c : cases) EXPECT_EQ(paths::isUnder(c.path, c.folder), c.under) << c.path;
}
