/*
 * Paints a dimmed picture of the windows under a dialog and keeps it until it goes out of date.
 * WindowStack reports a changed window; if that lies below the dialog, the picture is marked stale
 * and a repaint is requested. The paint event composes a stale picture anew and then copies out
 * the exposed part, so several changes before one paint cost one composition.
 */
#include "Dialog/ScreenBackdrop.h"

#include <QBrush>
#include <QColor>
#include <QDialog>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include "Dialog/WindowStack.h"
#include "Resource/Look.h"

ScreenBackdrop::ScreenBackdrop(QDialog* dialog, int dimAlpha) : QWidget(dialog), dimAlpha(dimAlpha) {
    setObjectName(QStringLiteral("backdrop"));
    setGeometry(dialog->rect());
    lower();
    // Tells Qt not to erase the widget first; paintEvent must therefore cover every exposed pixel,
    // which the full-size picture does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(WindowStack::instance(), &WindowStack::windowChanged, this, &ScreenBackdrop::windowChanged);
}

void ScreenBackdrop::windowChanged(QWidget* changed) {
    // A window above this one does not show through it, and a picture already stale will be
    // composed at the next paint anyway.
    if (stale || changed == window() || !WindowStack::instance()->isAbove(window(), changed)) return;
    stale = true;
    update();
}

void ScreenBackdrop::paintEvent(QPaintEvent* event) {
    if (stale || picture.size() != size()) compose();
    QPainter painter(this);
    painter.drawImage(event->rect(), picture, event->rect());
}

void ScreenBackdrop::compose() {
    // Cleared before the windows are rendered, so that a change reported meanwhile marks the
    // picture stale again.
    stale = false;
    picture = QImage(size(), QImage::Format_RGB32);
    QPainter painter(&picture);
    // Where no window lies, the page background rather than black.
    painter.fillRect(picture.rect(), QBrush(QPixmap(look::background())));

    const QRect screenArea(mapToGlobal(QPoint(0, 0)), size());
    const QList<QWidget*> below = WindowStack::instance()->windowsBelow(window());
    // What lies under the highest window that covers this one cannot be seen.
    int lowestSeen = 0;
    // Searches from the top down. If the middle one of three windows covers the area, lowestSeen
    // is 1 and window 0 is not drawn; if none covers it, drawing starts at 0.
    for (int i = below.size() - 1; i >= 0; --i) {
        if (below[i]->geometry().contains(screenArea)) {
            lowestSeen = i;
            break;
        }
    }
    for (int i = lowestSeen; i < below.size(); ++i) {
        // Global positions become positions in the picture: a window at (20, 30) over a backdrop
        // at (0, 0) is drawn at (20, 30).
        below[i]->render(&painter, below[i]->geometry().topLeft() - screenArea.topLeft(), QRegion(),
                         QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    // Comes last so that the black lies over all the windows drawn.
    painter.fillRect(picture.rect(), QColor(0, 0, 0, dimAlpha));
}
