#include "UI/UnloadFilament.h"

#include <QtDebug>

#include "UI/Page.h"

UnloadFilament* UnloadFilament::instUnloadFilament = nullptr;

namespace {
const char* const kModule = "UI/unloadfilament";
}

UnloadFilament::UnloadFilament(QWidget* parent) : QWidget(parent) {
    qCritical() << kModule << __func__;
    page::setUp(this);
    instUnloadFilament = this;
}

UnloadFilament::~UnloadFilament() {
    qCritical() << kModule << __func__;
    instUnloadFilament = nullptr;
}
