#include "UI/Scanner.h"

#include <QtDebug>

#include "UI/Page.h"

namespace {
const char* const kModule = "UI/scanner";
}

Scanner::Scanner(QString device, QWidget* parent) : QWidget(parent), device(device) {
    qCritical() << kModule << __func__;
    page::setUp(this);
}

Scanner::~Scanner() {
    qCritical() << kModule << __func__;
}
