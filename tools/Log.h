#pragma once
// The process log: one file that grows by whole lines and rotates into numbered old files
// (path.1 newest .. path.maxFiles oldest) once it reaches maxSize. Its own failures go to stderr.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <mutex>
#include <string>

class Log {
public:
    // The lowest severity onShowMsg writes: 0 debug, 1 warning, 2 critical, 3 fatal.
    static int logType;

    // "-1" gives 0, "-2" 1, "-3" 2, "-4" 3; anything else 2.
    static int logTypeFromArgument(const std::string& argument);

    // The severity compared with logType. QtInfoMsg, which sits between debug and warning,
    // counts as debug; types outside Qt's known ones count as their own value.
    static int severity(QtMsgType type);

    // " <DEBUG> ", " <WARNING> ", " <CRITICAL> ", " <FATAL> ", " <INFO> " for QtInfoMsg,
    // " <UNKNOWN> " for anything else.
    static const char* levelTag(QtMsgType type);

    // "yyyy.MM.dd hh:mm:ss.zzz" of utcTime, the level tag, the text and a line feed, in UTF-8.
    static QByteArray formatLine(QtMsgType type, const QString& text, const QDateTime& utcTime);

    // Opens nothing; path is directory + "/" + name.
    Log(const char* directory, const char* name, int maxSize, int maxFiles);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Each returns 0 or the negated error number, and holds the log's lock for its whole run.
    int openLog();
    int closeLog();
    int getFileSize();  // the open file's size; 0 while closed
    int shiftFiles();
    int saveLog(QtMsgType type, const QString& text);

private:
    int openUnlocked();
    int closeUnlocked();
    int fileSizeUnlocked();
    int shiftUnlocked();
    int writeAll(const QByteArray& line);

    std::string directory;
    std::string name;
    int maxSize;
    int maxFiles;
    int fd = -1;
    std::string path;
    // One line at a time, rotation included, so no thread writes to a descriptor being closed.
    std::mutex mutex;
};

// The one process log, created by main; null until then.
extern Log* logFlag;

// The Qt message handler: passes messages at or above Log::logType to logFlag.
void onShowMsg(QtMsgType type, const QMessageLogContext& context, const QString& message);
