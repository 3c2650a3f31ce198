#include "UI/Preheat.h"

#include <QtDebug>

#include "UI/Page.h"
#include "tools/LogSite.h"

Preheat* Preheat::instPreheat = nullptr;

Preheat::Preheat(QWidget* parent) : QDialog(parent) {
    LOG_CRITICAL();
    page::setUp(this);
}

Preheat::~Preheat() {
    LOG_CRITICAL();
    instPreheat = nullptr;
}
