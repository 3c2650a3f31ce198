/*
 * Shows one line of 14-pixel text in an overlay and records it in instOneLableDialog; setLabelText
 * replaces the text in place, without a new overlay.
 */
#include "Dialog/OneLableDialog.h"

#include "Execute/PageLife.h"

OneLableDialog* OneLableDialog::instOneLableDialog = nullptr;

OneLableDialog::OneLableDialog(QString text, QWidget* parent) : QDialog(parent), text(text) {
    form.setupUi(this, "OneLableDialog", 14);
    instOneLableDialog = this;
    form.label->setText(text);
}

OneLableDialog::~OneLableDialog() {
    forgetInstance(instOneLableDialog, this);
}

void OneLableDialog::setLabelText(QString text) {
    this->text = text;
    form.label->setText(text);
}
