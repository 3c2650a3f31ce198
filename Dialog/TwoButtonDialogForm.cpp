/*
 * Builds the question box on the given dialog: the question above, the two buttons side by side
 * below it. Both button texts are translated defaults that TwoButtonDialog may replace.
 */
#include "Dialog/TwoButtonDialogForm.h"

#include <QCoreApplication>

#include "Dialog/DialogForm.h"

using namespace dialogform;

void Ui_TwoButtonDialog::setupUi(QDialog* dialog) {
    dialog->setObjectName(QStringLiteral("TwoButtonDialog"));
    // Questions have a dimming constant of their own, apart from kDimAlpha.
    setupDimmedScreen(dialog, look::kQuestionDimAlpha);
    widget = addBox(dialog, look::messageBoxRect);
    title = addLabel(widget, "title", QRect(11, 2, 0, 0), transparentLabelStyleOneLine(), false);
    label = addLabel(widget, "label", QRect(8, 12, 201, 61), transparentLabelStyle(), true);
    // OK covers x 24 to 103 and Back starts at 116, which leaves 12 pixels between them.
    ok = addButton(widget, "ok", QRect(24, 85, 80, 32), QCoreApplication::translate("TwoButtonDialog", "OK"));
    cancel = addButton(widget, "cancel", QRect(116, 85, 91, 32),
                       QCoreApplication::translate("TwoButtonDialog", "Back"));
    // Needs both buttons in place, since the slots are found by the names "ok" and "cancel".
    QMetaObject::connectSlotsByName(dialog);
}
