/*
 * Filters Qt messages by severity and appends them to a size-limited file. onShowMsg hands a
 * message to saveLog, which opens the file if needed, rotates it when full and writes one
 * formatted line. The public methods take the mutex and the Unlocked helpers expect it held; as it
 * is not recursive, a public method must not call another. Errors go to stderr, since reporting
 * them through Qt's logging would lead back into this handler.
 */
#include "tools/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

// Until changed, only critical and fatal messages are written.
int Log::logType = 2;
Log* logFlag = nullptr;

namespace {

std::string oldFileName(const std::string& path, int number) {
    return path + "." + std::to_string(number);
}

bool fileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Here path serves only the error text; the rename uses from and to.
int renameFile(const std::string& from, const std::string& to, const std::string& path) {
    if (::rename(from.c_str(), to.c_str()) == 0) return 0;
    int err = errno;
    std::fprintf(stderr, "rename file %s failed: %s\n", path.c_str(), std::strerror(err));
    return -err;
}

}  // namespace

int Log::logTypeFromArgument(const std::string& argument) {
    if (argument == "-1") return 0;
    if (argument == "-2") return 1;
    if (argument == "-3") return 2;
    if (argument == "-4") return 3;
    return 2;
}

// Qt numbers QtInfoMsg 4, above fatal, so comparing the raw values would let info lines pass every
// threshold.
int Log::severity(QtMsgType type) {
    switch (type) {
        case QtDebugMsg:
        case QtInfoMsg:
            return 0;
        case QtWarningMsg:
            return 1;
        case QtCriticalMsg:
            return 2;
        case QtFatalMsg:
            return 3;
    }
    return static_cast<int>(type);
}

const char* Log::levelTag(QtMsgType type) {
    switch (type) {
        case QtDebugMsg:
            return " <DEBUG> ";
        case QtWarningMsg:
            return " <WARNING> ";
        case QtCriticalMsg:
            return " <CRITICAL> ";
        case QtFatalMsg:
            return " <FATAL> ";
        case QtInfoMsg:
            return " <INFO> ";
    }
    return " <UNKNOWN> ";
}

// The time is printed as given, without conversion, so the caller must pass UTC.
QByteArray Log::formatLine(QtMsgType type, const QString& text, const QDateTime& utcTime) {
    QString line = utcTime.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz"));
    line += QLatin1String(levelTag(type));
    line += text;
    line += QLatin1Char('\n');
    return line.toUtf8();
}

Log::Log(const char* directory, const char* name, int maxSize, int maxFiles)
    : directory(directory), name(name), maxSize(maxSize), maxFiles(maxFiles) {
    // The parameters hide the members of the same name, hence this->; adding "/" to the bare
    // pointers would not compile.
    path = this->directory + "/" + this->name;
}

// Takes no lock, so no other thread may still be using the log.
Log::~Log() {
    closeUnlocked();
}

int Log::openLog() {
    std::lock_guard<std::mutex> hold(mutex);
    return openUnlocked();
}

int Log::closeLog() {
    std::lock_guard<std::mutex> hold(mutex);
    return closeUnlocked();
}

int Log::getFileSize() {
    std::lock_guard<std::mutex> hold(mutex);
    return fileSizeUnlocked();
}

int Log::shiftFiles() {
    std::lock_guard<std::mutex> hold(mutex);
    return shiftUnlocked();
}

int Log::saveLog(QtMsgType type, const QString& text) {
    std::lock_guard<std::mutex> hold(mutex);
    int r = openUnlocked();
    if (r != 0) return r;
    int size = fileSizeUnlocked();
    if (size < 0) return size;
    // The size is checked before the line is added, so the file can pass maxSize by one line: with
    // a limit of 1000, a file of 990 bytes still takes an 80-byte line, and the next message
    // rotates it.
    if (size >= maxSize) {
        closeUnlocked();
        r = shiftUnlocked();
        if (r != 0) {
            std::fprintf(stderr, "shiftFiles failed\n");
            return r;
        }
        r = openUnlocked();
        if (r != 0) return r;
    }
    return writeAll(formatLine(type, text, QDateTime::currentDateTimeUtc()));
}

int Log::openUnlocked() {
    // An open file is kept, so saveLog can call this for every line.
    if (fd != -1) return 0;
    // Close-on-exec: the tools the program runs have no business with the log.
    fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd != -1) return 0;
    int err = errno;
    std::fprintf(stderr, "open log failed: %s\n", std::strerror(err));
    return -err;
}

int Log::closeUnlocked() {
    if (fd != -1) ::close(fd);
    fd = -1;
    return 0;
}

int Log::fileSizeUnlocked() {
    if (fd == -1) return 0;
    struct stat st;
    if (::fstat(fd, &st) == 0) return static_cast<int>(st.st_size);
    int err = errno;
    std::fprintf(stderr, "get file size failed: %s\n", std::strerror(err));
    return -err;
}

// Works from the oldest down so that no rename overwrites a file still needed. With maxFiles 3,
// path.3 is deleted, path.2 becomes path.3, path.1 becomes path.2 and the current file becomes
// path.1. Gaps in the numbers are skipped.
int Log::shiftUnlocked() {
    for (int n = maxFiles; n >= 1; --n) {
        std::string old = oldFileName(path, n);
        if (!fileExists(old)) continue;
        if (n == maxFiles) {
            if (::unlink(old.c_str()) != 0) {
                int err = errno;
                std::fprintf(stderr, "unlink file failed: %s\n", std::strerror(err));
                return -err;
            }
        } else {
            int r = renameFile(old, oldFileName(path, n + 1), path);
            // Stops before the current file is moved; renaming it now could overwrite path.1.
            if (r != 0) return r;
        }
    }
    // An open descriptor follows its file through a rename, so later lines would land in path.1.
    closeUnlocked();
    return renameFile(path, oldFileName(path, 1), path);
}

// A short write would leave half a line; the rest follows until the line is whole or fails.
int Log::writeAll(const QByteArray& line) {
    const char* data = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0) {
            // Interrupted before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            int err = errno;
            std::fprintf(stderr, "write to log failed: %s\n", std::strerror(err));
            return -err;
        }
        data += n;
        left -= n;
    }
    return 0;
}

void onShowMsg(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Filtered before the lock is taken, so dropped messages cost no waiting.
    if (Log::severity(type) < Log::logType) return;
    if (!logFlag) {
        std::fprintf(stderr, "log not open\n");
        return;
    }
    int r = logFlag->saveLog(type, message);
    // saveLog returns negated error numbers, so the sign is turned back for strerror.
    if (r != 0) std::fprintf(stderr, "write log error: %s\n", std::strerror(-r));
}
