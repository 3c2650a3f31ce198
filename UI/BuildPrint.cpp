#include "UI/BuildPrint.h"

#include <QtDebug>

#include "UI/Page.h"
#include "tools/LogSite.h"

BuildPrint* BuildPrint::instBuildPrint = nullptr;

BuildPrint::BuildPrint(QString path, QWidget* parent) : QDialog(parent), printFilePath(path) {
    LOG_CRITICAL();
    page::setUp(this);
}

BuildPrint::~BuildPrint() {
    LOG_CRITICAL();
    instBuildPrint = nullptr;
}
