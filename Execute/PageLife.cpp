#include "Execute/PageLife.h"

#include <QCoreApplication>

bool pageLives(const QPointer<QWidget>& page) {
    // Qt takes the delete-on-close attribute away as it closes a page and schedules its deletion;
    // a modal exec() takes it away too, for as long as the dialog is shown.
    return page && (page->testAttribute(Qt::WA_DeleteOnClose) || page->isVisible());
}

bool deliverPendingEvents(const QPointer<QWidget>& page) {
    QCoreApplication::processEvents();
    return pageLives(page);
}
