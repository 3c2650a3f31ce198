#include "UI/Update.h"

#include <QtDebug>

#include "UI/Page.h"

Update* Update::instUpdate = nullptr;

namespace {
const char* const kModule = "UI/update";
}

Update::Update(bool installWithoutAsking, QWidget* parent)
    : QDialog(parent), installWithoutAsking(installWithoutAsking) {
    qCritical() << kModule << __func__;
    page::setUp(this);
}

Update::~Update() {
    qCritical() << kModule << __func__;
    instUpdate = nullptr;
}
