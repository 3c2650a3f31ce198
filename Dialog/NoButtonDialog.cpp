/*
 * Fills the busy notice's form with title and text and records the newest notice in
 * instNoButtonDialog.
 */
#include "Dialog/NoButtonDialog.h"

#include "Dialog/NoButtonDialogForm.h"

NoButtonDialog* NoButtonDialog::instNoButtonDialog = nullptr;

NoButtonDialog::NoButtonDialog(QString title, QString text, QWidget* parent)
    : QDialog(parent), ui(new Ui_NoButtonDialog), title(title), text(text) {
    ui->setupUi(this);
    instNoButtonDialog = this;
    ui->title->setText(title);
    ui->label->setText(text);
}

NoButtonDialog::~NoButtonDialog() {
    // A newer notice keeps its record.
    if (instNoButtonDialog == this) instNoButtonDialog = nullptr;
}
