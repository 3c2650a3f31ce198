#include "UI/Preheat.h"

#include <QtDebug>

#include "tools/LogSite.h"

Preheat* Preheat::instPreheat = nullptr;

Preheat::Preheat(QWidget* parent) : Page(parent) {
    LOG_CRITICAL();
}

Preheat::~Preheat() {
    LOG_CRITICAL();
    instPreheat = nullptr;
}
