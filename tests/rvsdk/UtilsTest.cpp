/*
 * Checks string helpers, a thread check, killing processes by name and running external tools. The
 * string tests are mostly tables of input and expected output, with bytes above 127 mixed in to
 * show that only ASCII is treated specially. The process tests combine real child processes with a
 * made-up /proc below a temporary root, and the tool tests run fake programs installed there. The
 * root object has to exist before the helper under test is called.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "rvsdk/src/Utils.h"
#include "tests/support/FakeTools.h"
#include "tests/support/TempRoot.h"

using rvsdk::Utils;
using Words = std::vector<std::string>;

extern char** environ;

TEST(RvsdkUtils, TrimRemovesCLocaleWhiteSpaceOnly) {
    struct Case {
        std::string text, left, right, both;
    } cases[] = {
        {"", "", "", ""},
        {" \t\n\v\f\r", "", "", ""},
        {"  a b  ", "a b  ", "  a b", "a b"},
        {"\r\nM105 ok\r\n", "M105 ok\r\n", "\r\nM105 ok", "M105 ok"},
        // 0xA0 and 0x85 are blanks in some single-byte locales, and bytes of UTF-8 text here.
        {" \xC3\xA0\xC2\xA0 ", "\xC3\xA0\xC2\xA0 ", " \xC3\xA0\xC2\xA0", "\xC3\xA0\xC2\xA0"},
        {"\x85x\xA0", "\x85x\xA0", "\x85x\xA0", "\x85x\xA0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::leftTrim(c.text), c.left) << c.text;
        EXPECT_EQ(Utils::rightTrim(c.text), c.right) << c.text;
        EXPECT_EQ(Utils::trim(c.text), c.both) << c.text;
    }
}

TEST(RvsdkUtils, CaseChangesTouchAsciiLettersOnly) {
    const std::string mixed = "Fil\xC3\xA9_\xC3\x89t\xC3\xA9.GCode \xFF\x80 z";
    EXPECT_EQ(Utils::toUpper(mixed), "FIL\xC3\xA9_\xC3\x89T\xC3\xA9.GCODE \xFF\x80 Z");
    EXPECT_EQ(Utils::toLower(mixed), "fil\xC3\xA9_\xC3\x89t\xC3\xA9.gcode \xFF\x80 z");
    // Every byte above 127 stays as it is, whatever the locale says.
    std::string high;
    // Builds all 128 byte values from 0x80 to 0xFF; none may change in either direction.
    for (int b = 128; b < 256; ++b) high += static_cast<char>(b);
    EXPECT_EQ(Utils::toUpper(high), high);
    EXPECT_EQ(Utils::toLower(high), high);
}

TEST(RvsdkUtils, SplitGivesTheWordsWithoutEmptyOnes) {
    EXPECT_EQ(Utils::split("/dev/sda1   /media vfat  rw,relatime 0 0   "),
              (Words{"/dev/sda1", "/media", "vfat", "rw,relatime", "0", "0"}));
    EXPECT_EQ(Utils::split(" \t \n"), Words{});
    EXPECT_EQ(Utils::split(""), Words{});
    // The bytes C2 A0 are a no-break space in UTF-8. It does not separate words and stays at the
    // front of the second one.
    EXPECT_EQ(Utils::split("\xC3\xA9t\xC3\xA9 \xC2\xA0x"), (Words{"\xC3\xA9t\xC3\xA9", "\xC2\xA0x"}));
}

TEST(RvsdkUtils, SplitAtARegexTrimsPiecesAndKeepsEmptyOnesOnRequest) {
    EXPECT_EQ(Utils::split("a, b,,c ,", ",", false), (Words{"a", "b", "c"}));
    // Keeping empty pieces shows both places they come from: the two adjacent commas and the comma
    // at the very end.
    EXPECT_EQ(Utils::split("a, b,,c ,", ",", true), (Words{"a", "b", "", "c", ""}));
    // The pattern takes a run of blanks and slashes as one separator, so " /" leaves no empty
    // piece between the temperatures.
    EXPECT_EQ(Utils::split("T:210.0 /215.0 B:60", "[ /]+", false), (Words{"T:210.0", "215.0", "B:60"}));
    EXPECT_EQ(Utils::split("no separator", ";", false), Words{"no separator"});
    // Empty text still counts as one empty piece, which is dropped or kept like any other.
    EXPECT_EQ(Utils::split("", ";", false), Words{});
    EXPECT_EQ(Utils::split("", ";", true), Words{""});
    EXPECT_EQ(Utils::split("a(b", "(", false), Words{});  // not a regular expression
}

TEST(RvsdkUtils, CombineJoinsWithOneSlash) {
    // An empty directory becomes "./", a slash already there is not doubled, and an empty name
    // adds no slash to a directory.
    struct Case {
        const char* directory;
        const char* name;
        const char* joined;
    } cases[] = {
        {"", "a.gx", "./a.gx"},
        {"/media/", "a.gx", "/media/a.gx"},
        {"/media", "a.gx", "/media/a.gx"},
        {"/media", "", "/media"},
        {"", "", "./"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::combine(c.directory, c.name), c.joined);
}

TEST(RvsdkUtils, StartAndEndIgnoreAsciiCaseOnlyWhenAsked) {
    // An empty part matches at both ends of any text, and a part longer than the text matches at
    // neither.
    struct Case {
        std::string text, part;
        bool caseSensitive, starts, ends;
    } cases[] = {
        {"", "", false, true, true},
        {"abc", "", false, true, true},
        {".gcode", ".gcode", false, true, true},
        {"gcode", ".gcode", false, false, false},  // one shorter: nothing before the text is read
        {"MODEL.GCODE", ".gcode", false, false, true},
        {"MODEL.GCODE", ".gcode", true, false, false},
        {"PREfix.gx", "pre", false, true, false},
        {"PREfix.gx", "pre", true, false, false},
        {"pr", "pre", false, false, false},
        // Bytes above 127 match only themselves.
        {"\xC3\xA9t\xC3\xA9.gx", "\xC3\xA9", false, true, false},
        {"\xC3\x89T\xC3\x89.GX", "\xC3\xA9t", false, false, false},
        {"x\xE9", "\xC9", false, false, false},
        {"caf\xC3\xA9.GX", "\xC3\xA9.gx", false, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::startWith(c.text, c.part, c.caseSensitive), c.starts) << c.text << " / " << c.part;
        EXPECT_EQ(Utils::endWith(c.text, c.part, c.caseSensitive), c.ends) << c.text << " / " << c.part;
    }
}

TEST(RvsdkUtils, ThreadExistence) {
    EXPECT_FALSE(Utils::isThreadExists(0));
    EXPECT_TRUE(Utils::isThreadExists(pthread_self()));
}

namespace {

// Returns the pid of a real child, or -1 if it could not be started. The sleep ends by itself
// after 30 seconds, so a test that stops early leaves no lasting process; the caller has to reap
// it.
pid_t startSleeper() {
    pid_t pid = -1;
    // The argument vector takes pointers to non-const char, so the words are kept in writable
    // arrays.
    char sleep[] = "sleep";
    char seconds[] = "30";
    char* argv[] = {sleep, seconds, nullptr};
    if (posix_spawnp(&pid, "sleep", nullptr, nullptr, argv, environ) != 0) return -1;
    return pid;
}

// Writes the process table entry the way the kernel shows it.
void listProcess(const testsupport::TempRoot& root, pid_t pid, const std::string& name) {
    // The name stands behind "Name:" and a tab on the first line; the further lines are there so
    // that the name has to end at its newline.
    root.write("/proc/" + std::to_string(pid) + "/status", "Name:\t" + name + "\nUmask:\t0022\nState:\tS\n");
}

}  // namespace

TEST(RvsdkUtils, KillallKillsEveryProcessOfThatNameOnly) {
    testsupport::TempRoot root;
    const pid_t first = startSleeper();
    const pid_t second = startSleeper();
    const pid_t other = startSleeper();
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    ASSERT_GT(other, 0);
    listProcess(root, first, "wpa_supplicant");
    listProcess(root, second, "wpa_supplicant");
    // The wanted name is only a prefix of this one, so the match has to cover the whole name.
    listProcess(root, other, "wpa_supplicant2");
    // Carries the wanted name in a directory that is not a number, so it must not be taken for a
    // process to kill; the uptime file is another entry that is no process.
    root.write("/proc/self/status", "Name:\twpa_supplicant\n");
    root.write("/proc/uptime", "1.0 1.0\n");

    EXPECT_EQ(Utils::killall("wpa_supplicant"), 0);
    for (pid_t pid : {first, second}) {
        int status = 0;
        // Waits for the child to end and reaps it, so the status shows which signal ended it.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    int status = 0;
    EXPECT_EQ(waitpid(other, &status, WNOHANG), 0);  // still running
    // The survivor is ended and reaped here, so that the test leaves no process behind.
    kill(other, SIGKILL);
    waitpid(other, &status, 0);
}

TEST(RvsdkUtils, KillallReportsAFailedKillAndAnUnreadableTable) {
    testsupport::TempRoot root;
    testing::internal::CaptureStderr();
    // The temporary root has no /proc yet, so opening the directory fails and the errno value
    // comes back negated.
    EXPECT_EQ(Utils::killall("udhcpc"), -ENOENT);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("]: Utils: opendir '/proc' error, No such file"),
              std::string::npos);

    // A pid that no process has: the kill fails, the scan goes on.
    listProcess(root, 999999999, "udhcpc");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Utils::killall("udhcpc"), -ESRCH);
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("Utils: kill SIGKILL udhcpc error, No such process\n"),
        std::string::npos);
}

TEST(RvsdkUtils, SystemRunsTheToolAndTellsOnlyZeroStatusAsSuccess) {
    testsupport::TempRoot root;
    testsupport::installFakeTool(root, {"good", "lots of output\n", 0});
    testsupport::installFakeTool(root, {"bad", "", 3});
    // An empty command has nothing to run and counts as success.
    EXPECT_EQ(Utils::system({}), 0);
    // The semicolon must reach the tool as an ordinary argument and not end a shell command. The
    // record joins arguments with blanks, hence "a b ;".
    EXPECT_EQ(Utils::system({"good", "a b", ";"}), 0);
    EXPECT_EQ(testsupport::fakeToolCalls(root, "good"), Words{"a b ;"});
    testing::internal::CaptureStderr();
    EXPECT_EQ(Utils::system({"bad", "x"}), -1);
    // 768 is the raw wait status, which holds the exit code in its second byte: 3 * 256 = 768. The
    // caller only sees -1; the code itself appears in the message.
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "system: cmd (bad x) return status (768), return value(3)\n"),
              std::string::npos);
    testing::internal::CaptureStderr();
    // A tool that cannot be found gives the same -1 as one that fails, and only the message tells
    // them apart.
    EXPECT_EQ(Utils::system({"no-such-tool-anywhere"}), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("system: popen error"), std::string::npos);
}
