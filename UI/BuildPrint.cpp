#include "UI/BuildPrint.h"

#include <QtDebug>

#include "UI/Page.h"

BuildPrint* BuildPrint::instBuildPrint = nullptr;

namespace {
const char* const kModule = "UI/buildprint";
}

BuildPrint::BuildPrint(QString path, QWidget* parent) : QDialog(parent), printFilePath(path) {
    qCritical() << kModule << __func__;
    page::setUp(this);
}

BuildPrint::~BuildPrint() {
    qCritical() << kModule << __func__;
    instBuildPrint = nullptr;
}
