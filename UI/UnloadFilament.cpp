#include "UI/UnloadFilament.h"

#include <QtDebug>

#include "UI/Page.h"
#include "tools/LogSite.h"

UnloadFilament* UnloadFilament::instUnloadFilament = nullptr;

UnloadFilament::UnloadFilament(QWidget* parent) : QWidget(parent) {
    LOG_CRITICAL();
    page::setUp(this);
    instUnloadFilament = this;
}

UnloadFilament::~UnloadFilament() {
    LOG_CRITICAL();
    instUnloadFilament = nullptr;
}
