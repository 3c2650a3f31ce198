/*
 * Builds a dimmed, topmost dialog with one text in a box; the caller chooses the object name and
 * the font size.
 */
#include "Dialog/OverlayForm.h"

#include "Dialog/DialogForm.h"

using namespace dialogform;

void OverlayForm::setupUi(QDialog* dialog, const char* objectName, int fontPx) {
    dialog->setObjectName(QString::fromLatin1(objectName));
    setupDimmedScreen(dialog, look::kDimAlpha, Qt::WindowStaysOnTopHint);
    widget = addBox(dialog, look::overlayBoxRect);
    label = addLabel(widget, "label", QRect(5, 5, 290, 60), plainLabelStyle(fontPx), true);
}
