#include "tests/Resource/GuiApplication.h"

#include <QGuiApplication>

void ensureGuiApplication() {
    static int argc = 1;
    static char name[] = "Resource_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt's platform down during static destruction is not safe.
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}
