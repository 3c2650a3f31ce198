#include "Dialog/OverlayForm.h"

#include "Dialog/DialogForm.h"

using namespace dialogform;

void OverlayForm::setupUi(QDialog* dialog, const char* objectName, const char* labelStyle) {
    dialog->setObjectName(QString::fromLatin1(objectName));
    setupScreenWindow(dialog, dimStyle, Qt::WindowStaysOnTopHint);
    widget = addBox(dialog, overlayBoxRect);
    label = addLabel(widget, "label", QRect(5, 5, 290, 60), labelStyle, true);
}
