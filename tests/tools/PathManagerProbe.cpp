// Run from a copy placed in a test root: PathManager works from the directory of the running
// program, so the test needs a program of its own there.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "tools/PathManager.h"
#include "tools/Singleton.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PathManager* first = Singleton<PathManager>::getInstance();
    std::printf("appDir=%s\nconfDir=%s\nlogDir=%s\ntestDir=%s\n", qPrintable(first->appDir),
                qPrintable(first->confDir), qPrintable(first->logDir), qPrintable(first->testDir));

    if (argc < 2 || QString(argv[1]) != "--second-access") return 0;
    // A second access must neither make another instance nor create the directories again.
    QDir(first->testDir).removeRecursively();
    PathManager* second = Singleton<PathManager>::getInstance();
    std::printf("same=%d\ntestDirAgain=%d\n", first == second, QDir(first->testDir).exists());
    return 0;
}
