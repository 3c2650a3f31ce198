#include "Dialog/NoButtonDialogForm.h"

#include "Dialog/DialogForm.h"

using namespace dialogform;

namespace {
constexpr char busyLabelStyle[] = "font: 14px;\ncolor:rgb(0,0,0)";
}

void Ui_NoButtonDialog::setupUi(QDialog* dialog) {
    dialog->setObjectName(QStringLiteral("NoButtonDialog"));
    setupScreenWindow(dialog, dimStyle);
    widget = addBox(dialog, messageBoxRect);
    label = addLabel(widget, "label", QRect(5, 60, 211, 71), busyLabelStyle, true);
    title = addLabel(widget, "title", QRect(5, 10, 211, 41), busyLabelStyle, true);
}
