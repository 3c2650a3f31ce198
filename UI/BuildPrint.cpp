/*
 * Stores the job's path when the page is built and withdraws instBuildPrint when it is destroyed.
 */
#include "UI/BuildPrint.h"

#include <QtDebug>

#include "tools/LogSite.h"

BuildPrint* BuildPrint::instBuildPrint = nullptr;

BuildPrint::BuildPrint(QString path, QWidget* parent) : Page(parent), printFilePath(path) {
    LOG_CRITICAL();
}

BuildPrint::~BuildPrint() {
    LOG_CRITICAL();
    instBuildPrint = nullptr;
}
