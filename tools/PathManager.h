#pragma once
// The program's working directories "conf", "log" and "test", one level above the application's
// directory. Reached through Singleton<PathManager>.
#include <QString>

class PathManager {
public:
    PathManager();

    QString appDir;  // QCoreApplication::applicationDirPath(), no trailing separator
    // appDir, separator, "..", separator, the name, separator.
    QString confDir;
    QString logDir;
    QString testDir;

private:
    void initPath();
    // One level only: a missing parent makes it fail, silently.
    static void makeDir(const QString& path);
};
