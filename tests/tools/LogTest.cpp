#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QRegularExpression>
#include <cerrno>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include "tests/support/TempRoot.h"
#include "tools/Log.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"

namespace {

constexpr int kMaxSize = 1024000;

std::string logDir() {
    return paths::logDir();
}

// A root whose log directory exists, and a process log in it as start-up makes one.
struct LogFixture {
    testsupport::TempRoot root;
    std::string dir;
    std::string path;

    explicit LogFixture(const std::string& name = "printer.log") {
        root.mkdirs("/opt/PROGRAM/log");
        dir = logDir();
        path = dir + "/" + name;
    }
};

QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

// "yyyy.MM.dd hh:mm:ss.zzz <TAG> text"
const QRegularExpression kLinePattern(QStringLiteral(
    "^\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} <(DEBUG|WARNING|CRITICAL|FATAL)> (.*)$"));

std::vector<std::string> linesOf(const std::string& contents) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < contents.size()) {
        size_t end = contents.find('\n', start);
        if (end == std::string::npos) end = contents.size();
        lines.push_back(contents.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Saved and restored around tests that change the handler's threshold or target.
struct HandlerState {
    int savedType = Log::logType;
    Log* savedFlag = logFlag;
    ~HandlerState() {
        Log::logType = savedType;
        logFlag = savedFlag;
    }
};

}  // namespace

TEST(Log, LineIsUtcStampLevelTagTextAndLineFeed) {
    EXPECT_EQ(Log::formatLine(QtWarningMsg, "abc", utc(2021, 3, 5, 12, 0, 0, 7)),
              QByteArray("2021.03.05 12:00:00.007 <WARNING> abc\n"));
    // Each field zero-padded, hours in 24-hour form.
    EXPECT_EQ(Log::formatLine(QtDebugMsg, "x", utc(1999, 12, 31, 23, 59, 9, 999)),
              QByteArray("1999.12.31 23:59:09.999 <DEBUG> x\n"));
}

TEST(Log, LevelTagPerMessageType) {
    struct Case {
        int type;
        const char* tag;
    } cases[] = {
        {QtDebugMsg, " <DEBUG> "}, {QtWarningMsg, " <WARNING> "}, {QtCriticalMsg, " <CRITICAL> "},
        {QtFatalMsg, " <FATAL> "}, {QtInfoMsg, " <INFO> "},       {7, " <UNKNOWN> "},
        {-1, " <UNKNOWN> "},
    };
    for (const auto& c : cases) EXPECT_STREQ(Log::levelTag(static_cast<QtMsgType>(c.type)), c.tag) << c.type;
}

TEST(Log, NonAsciiTextIsWrittenWholeInUtf8) {
    LogFixture f;
    Log log(f.dir.c_str(), "printer.log", kMaxSize, 9);
    const QString text = QString::fromUtf8("Düse 温度 ✓");
    ASSERT_EQ(log.saveLog(QtCriticalMsg, text), 0);
    const std::string contents = testsupport::readFile(f.path);
    const std::string tail = std::string(" <CRITICAL> ") + "Düse 温度 ✓" + "\n";
    ASSERT_GE(contents.size(), tail.size());
    EXPECT_EQ(contents.substr(contents.size() - tail.size()), tail);
}

TEST(Log, SavedLineCarriesTheCurrentUtcTime) {
    LogFixture f;
    Log log(f.dir.c_str(), "printer.log", kMaxSize, 9);
    const QDateTime before = QDateTime::currentDateTimeUtc();
    ASSERT_EQ(log.saveLog(QtDebugMsg, "hello"), 0);
    const QDateTime after = QDateTime::currentDateTimeUtc();

    const std::string contents = testsupport::readFile(f.path);
    ASSERT_EQ(contents.back(), '\n');
    const QString line = QString::fromStdString(contents.substr(0, contents.size() - 1));
    ASSERT_TRUE(kLinePattern.match(line).hasMatch()) << contents;
    QDateTime stamp = QDateTime::fromString(line.left(23), QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz"));
    stamp.setTimeSpec(Qt::UTC);
    EXPECT_LE(before.addMSecs(-1), stamp);
    EXPECT_GE(after, stamp);
    EXPECT_TRUE(line.endsWith(" <DEBUG> hello"));
}

TEST(Log, ThresholdFromTheFirstArgument) {
    struct Case {
        const char* argument;
        int logType;
    } cases[] = {{"-1", 0}, {"-2", 1}, {"-3", 2}, {"-4", 3}, {"", 2},
                 {"-5", 2}, {"-D", 2}, {"1", 2},  {"-1 ", 2}};
    for (const auto& c : cases) EXPECT_EQ(Log::logTypeFromArgument(c.argument), c.logType) << c.argument;
}

TEST(Log, HandlerWritesMessagesAtOrAboveTheThreshold) {
    HandlerState state;
    const QtMsgType types[] = {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg, QtFatalMsg};
    // Rows: logType 0..3; columns: the types above. Info ranks with debug.
    const bool written[4][5] = {
        {true, true, true, true, true},
        {false, false, true, true, true},
        {false, false, false, true, true},
        {false, false, false, false, true},
    };
    for (int threshold = 0; threshold < 4; ++threshold) {
        for (int t = 0; t < 5; ++t) {
            LogFixture f;
            Log log(f.dir.c_str(), "printer.log", kMaxSize, 9);
            logFlag = &log;
            Log::logType = threshold;
            onShowMsg(types[t], QMessageLogContext(), "message");
            EXPECT_EQ(testsupport::readFile(f.path).empty(), !written[threshold][t])
                << "threshold " << threshold << " type " << types[t];
        }
    }
}

TEST(Log, HandlerWithoutALogSaysSoOnStandardError) {
    HandlerState state;
    logFlag = nullptr;
    Log::logType = 0;
    testing::internal::CaptureStderr();
    onShowMsg(QtCriticalMsg, QMessageLogContext(), "lost");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "log not open\n");
}

TEST(Log, MissingDirectoryFailsEveryMessageAndGoesOn) {
    testsupport::TempRoot root;
    HandlerState state;
    Log log(logDir().c_str(), "printer.log", kMaxSize, 9);
    EXPECT_EQ(log.saveLog(QtCriticalMsg, "first"), -ENOENT);
    testing::internal::CaptureStderr();
    logFlag = &log;
    Log::logType = 0;
    onShowMsg(QtCriticalMsg, QMessageLogContext(), "second");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "open log failed: No such file or directory\nwrite log error: No such file or directory\n");

    // Once the directory is there, the next message opens the file.
    root.mkdirs("/opt/PROGRAM/log");
    EXPECT_EQ(log.saveLog(QtCriticalMsg, "third"), 0);
    EXPECT_NE(testsupport::readFile(logDir() + "/printer.log").find("third"), std::string::npos);
}

TEST(Log, OpenIsIdempotentAndCloseReopensInAppendMode) {
    LogFixture f;
    testsupport::writeFile(f.path, "kept\n");
    Log log(f.dir.c_str(), "printer.log", kMaxSize, 9);
    EXPECT_EQ(log.getFileSize(), 0);  // closed
    EXPECT_EQ(log.openLog(), 0);
    EXPECT_EQ(log.openLog(), 0);
    EXPECT_EQ(log.getFileSize(), 5);
    EXPECT_EQ(log.closeLog(), 0);
    EXPECT_EQ(log.saveLog(QtDebugMsg, "more"), 0);
    EXPECT_EQ(testsupport::readFile(f.path).substr(0, 5), "kept\n");
}

TEST(Log, NewFileGetsReadWriteForAllLessTheUmask) {
    LogFixture f;
    const mode_t saved = ::umask(022);
    Log log(f.dir.c_str(), "printer.log", kMaxSize, 9);
    const int r = log.openLog();
    ::umask(saved);
    ASSERT_EQ(r, 0);
    struct stat st;
    ASSERT_EQ(::stat(f.path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(Log, RotatesOnlyOnceTheFileHasReachedItsLimit) {
    struct Case {
        int existingSize;
        bool rotates;
    } cases[] = {{kMaxSize - 1, false}, {kMaxSize, true}, {kMaxSize + 100, true}};
    for (const auto& c : cases) {
        LogFixture f;
        const std::string existing(static_cast<size_t>(c.existingSize), 'x');
        testsupport::writeFile(f.path, existing);
        Log log(f.dir.c_str(), "printer.log", kMaxSize, 9);
        ASSERT_EQ(log.saveLog(QtCriticalMsg, "next"), 0);
        const std::string current = testsupport::readFile(f.path);
        if (c.rotates) {
            EXPECT_EQ(testsupport::readFile(f.path + ".1"), existing) << c.existingSize;
            EXPECT_TRUE(
                kLinePattern.match(QString::fromStdString(current.substr(0, current.size() - 1))).hasMatch());
            EXPECT_EQ(current.size(), std::string("2021.03.05 12:00:00.007 <CRITICAL> next\n").size());
        } else {
            EXPECT_FALSE(f.root.exists("/opt/PROGRAM/log/printer.log.1")) << c.existingSize;
            // The check comes before the line, so the file may pass the limit by one line.
            EXPECT_EQ(current.substr(0, existing.size()), existing);
            EXPECT_GT(current.size(), static_cast<size_t>(kMaxSize));
        }
    }
}

TEST(Log, RotationMovesEveryOldFileUpAndDropsTheOldest) {
    LogFixture f;
    for (int n = 1; n <= 9; ++n)
        testsupport::writeFile(f.path + "." + std::to_string(n), "old " + std::to_string(n));
    testsupport::writeFile(f.path, std::string(kMaxSize, 'c'));
    Log log(f.dir.c_str(), "printer.log", kMaxSize, 9);
    ASSERT_EQ(log.saveLog(QtWarningMsg, "fresh"), 0);

    EXPECT_EQ(testsupport::readFile(f.path + ".1"), std::string(kMaxSize, 'c'));
    for (int n = 2; n <= 9; ++n)
        EXPECT_EQ(testsupport::readFile(f.path + "." + std::to_string(n)), "old " + std::to_string(n - 1));
    EXPECT_FALSE(f.root.exists("/opt/PROGRAM/log/printer.log.10"));
    EXPECT_NE(testsupport::readFile(f.path).find(" <WARNING> fresh\n"), std::string::npos);
}

TEST(Log, RotationKeepsGapsInTheNumbering) {
    LogFixture f;
    testsupport::writeFile(f.path + ".1", "one");
    testsupport::writeFile(f.path + ".3", "three");
    testsupport::writeFile(f.path, "current");
    Log log(f.dir.c_str(), "printer.log", kMaxSize, 9);
    ASSERT_EQ(log.shiftFiles(), 0);

    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(f.dir))
        names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"printer.log.1", "printer.log.2", "printer.log.4"}));
    EXPECT_EQ(testsupport::readFile(f.path + ".1"), "current");
    EXPECT_EQ(testsupport::readFile(f.path + ".2"), "one");
    EXPECT_EQ(testsupport::readFile(f.path + ".4"), "three");
}

TEST(Log, ManyThreadsAcrossRotationsLeaveEveryLineWhole) {
    LogFixture f;
    constexpr int kThreads = 8;
    constexpr int kLines = 400;
    // Small files, so lines from all threads cross many rotations; enough old files to keep all.
    Log log(f.dir.c_str(), "printer.log", 4096, 200);
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([&log, t] {
            for (int i = 0; i < kLines; ++i) {
                const QString text =
                    QString("writer %1 line %2 ").arg(t).arg(i) + QString(i % 50, QChar('.'));
                ASSERT_EQ(log.saveLog(QtCriticalMsg, text), 0);
            }
        });
    }
    for (auto& w : writers) w.join();

    std::set<std::string> seen;
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(f.dir)) {
        ++files;
        const std::string contents = testsupport::readFile(e.path().string());
        ASSERT_FALSE(contents.empty());
        EXPECT_EQ(contents.back(), '\n') << e.path();
        for (const std::string& line : linesOf(contents)) {
            auto m = kLinePattern.match(QString::fromStdString(line));
            ASSERT_TRUE(m.hasMatch()) << line;
            const QStringList words = m.captured(2).split(' ');
            ASSERT_EQ(words.size(), 5) << line;
            EXPECT_EQ(words[4], QString(words[3].toInt() % 50, QChar('.'))) << line;
            EXPECT_TRUE(seen.insert(m.captured(2).toStdString()).second) << "twice: " << line;
        }
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kLines));
    EXPECT_GT(files, 20);
}

TEST(Log, LogSiteLinesStartWithTheModuleAndTheFunction) {
    EXPECT_EQ(logsite::module("UI/maintenance/Control.cpp"), QLatin1String("UI/maintenance/Control"));
    EXPECT_EQ(logsite::module("serial/Print.Engine.cpp"), QLatin1String("serial/Print.Engine"));
    EXPECT_EQ(logsite::module("Makefile"), QLatin1String("Makefile"));

    LogFixture f;
    Log log(f.dir.c_str(), "printer.log", kMaxSize, 9);
    logFlag = &log;
    Log::logType = 0;
    qInstallMessageHandler(onShowMsg);
    LOG_CRITICAL() << "text";
    qInstallMessageHandler(nullptr);
    logFlag = nullptr;
    // The build maps the source folder away, so the module is the path inside the repository.
    EXPECT_THAT(testsupport::readFile(f.path),
                testing::HasSubstr(" <CRITICAL> tests/tools/LogTest TestBody text\n"));
}
