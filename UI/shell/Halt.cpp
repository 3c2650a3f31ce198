#include "UI/shell/Halt.h"

#include <QEventLoop>

void haltUntilRestart() {
    // An event loop, so the message keeps being painted (a display may attach later).
    QEventLoop loop;
    for (;;) loop.exec();
}
