/*
 * Closes a dialog through the tap guard, holding a QPointer that nulls on deletion.
 */
#include "Dialog/GuardedClose.h"

#include <QPointer>

#include "Execute/OneTimesClicked.h"

void closeOnGuardedTap(QDialog* dialog, bool accepted) {
    QPointer<QDialog> alive(dialog);
    if (!passTapGuard() || !alive) return;
    if (accepted) dialog->accept();
    dialog->close();
}
