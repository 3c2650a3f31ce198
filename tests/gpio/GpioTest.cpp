/*
 * Checks the gpio functions against ordinary files laid out like the Linux sysfs GPIO tree. The
 * fixture creates the two control files, a test adds a line's files where it needs an exported
 * line, and the outcome is judged by the return code and the text left in the files. Nothing here
 * acts as the kernel: a number written to export does not make a line appear, so tests call
 * exportLine() themselves.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

#include "gpio/Gpio.h"
#include "tests/support/TempRoot.h"

namespace {

const std::string kGpio = "/sys/class/gpio";

// A stand-in sysfs tree: the control files, and a line exported with the given files.
class GpioTest : public ::testing::Test {
protected:
    void SetUp() override {
        root.write(kGpio + "/export", "");
        root.write(kGpio + "/unexport", "");
    }
    void exportLine(unsigned pin, const std::string& direction = "in", const std::string& value = "0") {
        root.write(line(pin) + "/direction", direction);
        root.write(line(pin) + "/edge", "none");
        root.write(line(pin) + "/value", value);
    }
    static std::string line(unsigned pin) { return kGpio + "/gpio" + std::to_string(pin); }

    testsupport::TempRoot root;
};

TEST_F(GpioTest, ExportWritesTheNumberOnlyForALineNotYetExported) {
    EXPECT_EQ(gpio_export(131), 0);
    EXPECT_EQ(root.read(kGpio + "/export"), "131");

    root.write(kGpio + "/export", "");
    exportLine(137);
    EXPECT_EQ(gpio_export(137), 0);
    EXPECT_EQ(root.read(kGpio + "/export"), "");
}

TEST_F(GpioTest, ExportWithoutSysfsGivesTheOpenError) {
    // The newer, empty root takes the place of the fixture's tree, so there is no export file to
    // open.
    testsupport::TempRoot bare;
    EXPECT_EQ(gpio_export(131), -ENOENT);
}

TEST_F(GpioTest, UnexportWritesTheNumberOnlyForAnExportedLine) {
    EXPECT_EQ(gpio_unexport(131), 0);
    EXPECT_EQ(root.read(kGpio + "/unexport"), "");

    exportLine(131);
    EXPECT_EQ(gpio_unexport(131), 0);
    EXPECT_EQ(root.read(kGpio + "/unexport"), "131");
}

TEST_F(GpioTest, SettersWriteExactlyTheAllowedTextsWithoutLineFeed) {
    exportLine(131, "out", "1");
    struct Case {
        std::function<int()> set;
        std::string file, expected;
    } cases[] = {
        {[] { return gpio_set_direction(131, "in"); }, "direction", "in"},
        {[] { return gpio_set_direction(131, "out"); }, "direction", "out"},
        {[] { return gpio_set_edge(131, "falling"); }, "edge", "falling"},
        {[] { return gpio_set_edge(131, "rising"); }, "edge", "rising"},
        {[] { return gpio_set_value(131, 0); }, "value", "0"},
        {[] { return gpio_set_value(131, 1); }, "value", "1"},
    };
    // The cases run in order and each changes its file's text, so a setter that wrote nothing
    // would be caught. These are regular files, so writing "in" over "out" without truncating
    // would leave "int".
    for (const Case& c : cases) {
        EXPECT_EQ(c.set(), 0) << c.expected;
        EXPECT_EQ(root.read(line(131) + "/" + c.file), c.expected);
    }
}

TEST_F(GpioTest, ArgumentsOutsideTheAllowedSetWriteNothing) {
    exportLine(137, "in", "1");
    // Matching is exact and case-sensitive, and "both" and "none" are refused although Linux sysfs
    // knows them as edges.
    for (const char* edge : {"both", "none", "", "Falling"})
        EXPECT_EQ(gpio_set_edge(137, edge), -EINVAL) << edge;
    for (const char* direction : {"high", "", "IN"})
        EXPECT_EQ(gpio_set_direction(137, direction), -EINVAL) << direction;
    EXPECT_EQ(gpio_set_value(137, 2), -EINVAL);
    EXPECT_EQ(root.read(line(137) + "/edge"), "none");
    EXPECT_EQ(root.read(line(137) + "/direction"), "in");
    EXPECT_EQ(root.read(line(137) + "/value"), "1");
}

TEST_F(GpioTest, ALineNotExportedFailsWithEexist) {
    unsigned value = 7;
    EXPECT_EQ(gpio_set_direction(131, "in"), -EEXIST);
    EXPECT_EQ(gpio_set_edge(131, "falling"), -EEXIST);
    EXPECT_EQ(gpio_set_value(131, 1), -EEXIST);
    EXPECT_EQ(gpio_get_value(131, &value), -EEXIST);
    // The 7 put in beforehand shows that a failed read does not touch the output.
    EXPECT_EQ(value, 7u);
    EXPECT_LT(gpio_open(131, O_RDONLY), 0);
}

TEST_F(GpioTest, AnyCharacterButZeroReadsAsOne) {
    struct Case {
        std::string text;
        unsigned expected;
    } cases[] = {{"0", 0}, {"1", 1}, {"1\n", 1}, {"0\n", 0}, {"x", 1}, {"7", 1}};
    exportLine(131);
    for (const Case& c : cases) {
        root.write(line(131) + "/value", c.text);
        // Starting from 9, which no case expects, exposes a call that returns 0 without storing a
        // level.
        unsigned value = 9;
        EXPECT_EQ(gpio_get_value(131, &value), 0) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

TEST_F(GpioTest, AnEmptyValueFileIsAFailureAndLeavesTheValue) {
    exportLine(131, "in", "");
    unsigned value = 9;
    EXPECT_LT(gpio_get_value(131, &value), 0);
    EXPECT_EQ(value, 9u);
}

TEST_F(GpioTest, AKeptDescriptorReadsTheLevelAfreshEachTime) {
    exportLine(131, "in", "1");
    const int fd = gpio_open(131, O_RDONLY);
    ASSERT_GE(fd, 0);
    unsigned value = 0;
    EXPECT_EQ(gpio_read(fd, &value), 0);
    EXPECT_EQ(value, 1u);
    root.write(line(131) + "/value", "0");
    // The first read moved the file offset to the end, so this one gets a level only if reading
    // starts again at offset 0.
    EXPECT_EQ(gpio_read(fd, &value), 0);
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(gpio_close(fd), 0);
    EXPECT_LT(gpio_read(fd, &value), 0);
}

TEST_F(GpioTest, AKeptDescriptorWritesFromTheStart) {
    exportLine(137, "out", "0");
    const int fd = gpio_open(137, O_RDWR);
    ASSERT_GE(fd, 0);
    // Here 5 is written as 1, whereas gpio_set_value() refuses 2. The 0 written next must replace
    // that character; appended, it would give 10.
    EXPECT_EQ(gpio_write(fd, 5), 0);
    EXPECT_EQ(root.read(line(137) + "/value"), "1");
    EXPECT_EQ(gpio_write(fd, 0), 0);
    EXPECT_EQ(root.read(line(137) + "/value"), "0");
    gpio_close(fd);
}

TEST_F(GpioTest, CloseOfNoDescriptorIsHarmless) {
    EXPECT_EQ(gpio_close(-1), 0);
}

TEST_F(GpioTest, OutMakesTheLineAnOutputAndDrivesIt) {
    exportLine(137, "in", "1");
    EXPECT_EQ(gpio_out(137, 0), 0);
    EXPECT_EQ(root.read(line(137) + "/direction"), "out");
    EXPECT_EQ(root.read(line(137) + "/value"), "0");
    // The line was already exported, so gpio_out() must not write its number again.
    EXPECT_EQ(root.read(kGpio + "/export"), "");
}

}  // namespace
