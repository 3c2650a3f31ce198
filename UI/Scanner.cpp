#include "UI/Scanner.h"

#include <QtDebug>

#include "UI/Page.h"
#include "tools/LogSite.h"

Scanner::Scanner(QString device, QWidget* parent) : QWidget(parent), device(device) {
    LOG_CRITICAL();
    page::setUp(this);
}

Scanner::~Scanner() {
    LOG_CRITICAL();
}
