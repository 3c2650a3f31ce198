#include "UI/Update.h"

#include <QtDebug>

#include "tools/LogSite.h"

Update* Update::instUpdate = nullptr;

Update::Update(bool installWithoutAsking, QWidget* parent)
    : Page(parent), installWithoutAsking(installWithoutAsking) {
    LOG_CRITICAL();
}

Update::~Update() {
    LOG_CRITICAL();
    instUpdate = nullptr;
}
