#include "UI/Preheat.h"

#include <QtDebug>

#include "UI/Page.h"

Preheat* Preheat::instPreheat = nullptr;

namespace {
const char* const kModule = "UI/preheat";
}

Preheat::Preheat(QWidget* parent) : QDialog(parent) {
    qCritical() << kModule << __func__;
    page::setUp(this);
}

Preheat::~Preheat() {
    qCritical() << kModule << __func__;
    instPreheat = nullptr;
}
