// Uses the tap guard, leaves it armed, then destroys the application object: the guard must go
// with it (not outlive it as a static), a later application starts with a free guard, and the
// process must end cleanly.
#include <QApplication>
#include <QPointer>
#include <cstdio>

#include "Execute/OneTimesClicked.h"

int main(int argc, char** argv) {
    // Offscreen unless another platform is set, as in the other widget tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QPointer<COneTimesClicked> guard;
    {
        QApplication app(argc, argv);
        guard = OneTimesClicked();
        guard->setOneTimesClicked(nullptr, QStringLiteral("TOOLBUTTON_R25_STYLE"));
        if (!guard->isHasClicked()) {
            std::fprintf(stderr, "guard not armed\n");
            return 1;
        }
    }
    if (guard) {
        std::fprintf(stderr, "guard outlived the application object\n");
        return 1;
    }
    // A later application object gets a guard of its own, free, not the armed one of before.
    QApplication app(argc, argv);
    if (OneTimesClicked()->isHasClicked()) {
        std::fprintf(stderr, "new guard starts armed\n");
        return 1;
    }
    return 0;
}
