/*
 * Builds the three directory paths once, at construction, and creates whichever of them does not
 * exist yet.
 */
#include "tools/PathManager.h"

#include <QCoreApplication>
#include <QDir>

PathManager::PathManager() {
    initPath();
}

void PathManager::initPath() {
    const QString separator = QDir::separator();
    appDir = QCoreApplication::applicationDirPath();
    // With appDir "/a/bin" this is "/a/bin/../"; the ".." stays in the paths.
    const QString base = appDir + separator + ".." + separator;
    confDir = base + "conf" + separator;
    logDir = base + "log" + separator;
    testDir = base + "test" + separator;
    makeDir(confDir);
    makeDir(testDir);
    makeDir(logDir);
}

void PathManager::makeDir(const QString& path) {
    if (!QDir(path).exists()) QDir().mkdir(path);
}
