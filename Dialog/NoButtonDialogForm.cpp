/*
 * Lays out the busy notice: a box on the dimmed screen, with the title above the text inside it.
 */
#include "Dialog/NoButtonDialogForm.h"

#include "Dialog/DialogForm.h"

using namespace dialogform;

void Ui_NoButtonDialog::setupUi(QDialog* dialog) {
    dialog->setObjectName(QStringLiteral("NoButtonDialog"));
    setupDimmedScreen(dialog, look::kDimAlpha);
    widget = addBox(dialog, look::messageBoxRect);
    label = addLabel(widget, "label", QRect(5, 60, 211, 71), plainLabelStyle(14), true);
    // Ends at y 51, above the text at 60.
    title = addLabel(widget, "title", QRect(5, 10, 211, 41), plainLabelStyle(14), true);
}
