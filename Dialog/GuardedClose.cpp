#include "Dialog/GuardedClose.h"

#include <QCoreApplication>
#include <QPointer>

#include "Execute/OneTimesClicked.h"

void closeOnGuardedTap(QDialog* dialog, bool accepted) {
    if (OneTimesClicked()->isHasClicked()) return;
    QPointer<QDialog> alive(dialog);
    OneTimesClicked()->setOneTimesClicked(nullptr, QStringLiteral("TOOLBUTTON_R25_STYLE"));
    QCoreApplication::processEvents();
    if (!alive) return;
    if (accepted) dialog->accept();
    dialog->close();
}
