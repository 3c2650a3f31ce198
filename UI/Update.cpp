#include "UI/Update.h"

#include <QtDebug>

#include "UI/Page.h"
#include "tools/LogSite.h"

Update* Update::instUpdate = nullptr;

Update::Update(bool installWithoutAsking, QWidget* parent)
    : QDialog(parent), installWithoutAsking(installWithoutAsking) {
    LOG_CRITICAL();
    page::setUp(this);
}

Update::~Update() {
    LOG_CRITICAL();
    instUpdate = nullptr;
}
