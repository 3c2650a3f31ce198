// The process log as the command line sets it up. Each test runs in a process of its own, so the
// message handler and the threshold of one never reach another.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QtDebug>
#include <string>
#include <vector>

#include "UI/shell/Startup.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/TempRoot.h"

namespace {

using testing::HasSubstr;
using testing::Not;

int openLogWith(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return openProcessLog(static_cast<int>(argv.size()), argv.data());
}

void logOneOfEachLevel() {
    qDebug("debug-line");
    qWarning("warning-line");
    qCritical("critical-line");
}

class StartupLog : public shelltest::OwnProcessTest {
protected:
    StartupLog() {
        if (ranElsewhere()) return;
        root.mkdirs("/opt/PROGRAM/log");
    }
    std::string logFile(const std::string& name) const { return root.read("/opt/PROGRAM/log/" + name); }
    testsupport::TempRoot root;
};

TEST_F(StartupLog, DebugThresholdWithCaptureWritesEveryLevel) {
    ASSERT_EQ(openLogWith({"/usr/bin/printer-ui", "-1", "-D"}), 0);
    logOneOfEachLevel();
    const std::string log = logFile("printer-ui.log");
    EXPECT_THAT(log, HasSubstr(" <DEBUG> debug-line\n"));
    EXPECT_THAT(log, HasSubstr(" <WARNING> warning-line\n"));
    EXPECT_THAT(log, HasSubstr(" <CRITICAL> critical-line\n"));
}

TEST_F(StartupLog, WarningThresholdLeavesDebugOut) {
    ASSERT_EQ(openLogWith({"./printer-ui", "-2", "-D"}), 0);
    logOneOfEachLevel();
    const std::string log = logFile("printer-ui.log");
    EXPECT_THAT(log, Not(HasSubstr("debug-line")));
    EXPECT_THAT(log, HasSubstr(" <WARNING> warning-line\n"));
    EXPECT_THAT(log, HasSubstr(" <CRITICAL> critical-line\n"));
}

TEST_F(StartupLog, WithoutArgumentsTheLogIsCreatedAndStaysEmpty) {
    ASSERT_EQ(openLogWith({"/opt/PROGRAM/printer-ui"}), 0);
    logOneOfEachLevel();
    EXPECT_TRUE(root.exists("/opt/PROGRAM/log/printer-ui.log"));
    EXPECT_EQ(logFile("printer-ui.log"), "");
}

TEST_F(StartupLog, AProgramPathWithoutSlashNamesTheLogWhole) {
    ASSERT_EQ(openLogWith({"printer", "-3", "-D"}), 0);
    qCritical("critical-line");
    EXPECT_THAT(logFile("printer.log"), HasSubstr("critical-line"));
}

TEST(StartupLogFolder, AMissingLogFolderEndsTheProgramWithMinusOne) {
    testsupport::TempRoot root;
    QProcess program;
    program.start(PRINTER_UI_BINARY, {"-1", "-D"});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 255);
    EXPECT_THAT(program.readAllStandardError().toStdString(),
                HasSubstr("open log error: No such file or directory\n"));
}

}  // namespace
