/*
 * Builds a one-button notice on the given dialog: the dimmed screen first, then a box on it, then
 * the labels and the button inside that box.
 */
#include "Dialog/OneButtonDialogForm.h"

#include <QCoreApplication>

#include "Dialog/DialogForm.h"

using namespace dialogform;

void Ui_OneButtonDialog::setupUi(QDialog* dialog) {
    dialog->setObjectName(QStringLiteral("OneButtonDialog"));
    setupDimmedScreen(dialog, look::kDimAlpha);
    widget = addBox(dialog, look::messageBoxRect);
    label = addLabel(widget, "label", QRect(10, 10, 201, 61), transparentLabelStyleOneLine(), true);
    title = addLabel(widget, "title", QRect(70, 8, 0, 0), transparentLabelStyleOneLine(), false);
    ok = addButton(widget, "ok", QRect(70, 85, 91, 32), QCoreApplication::translate("OneButtonDialog", "OK"));
    // Slots are matched by the children's object names, so this comes after the last child.
    QMetaObject::connectSlotsByName(dialog);
}
