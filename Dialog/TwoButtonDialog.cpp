/*
 * Asks a question and reports the answer through the dialog's result. Both button slots pass the
 * process-wide tap guard first, so a second tap within 100 ms is ignored.
 */
#include "Dialog/TwoButtonDialog.h"

#include "Dialog/TwoButtonDialogForm.h"
#include "Execute/OneTimesClicked.h"
#include "Execute/PageLife.h"

TwoButtonDialog* TwoButtonDialog::instTwoButtonDialog = nullptr;

TwoButtonDialog::TwoButtonDialog(QString title, QString text, QString okText, QString cancelText,
                                 QWidget* parent)
    : QDialog(parent),
      ui(new Ui_TwoButtonDialog),
      title(title),
      text(text),
      okText(okText),
      cancelText(cancelText) {
    ui->setupUi(this);
    instTwoButtonDialog = this;
    ui->title->setText(title);
    ui->label->setText(text);
    if (!okText.isEmpty()) ui->ok->setText(okText);
    if (!cancelText.isEmpty()) ui->cancel->setText(cancelText);
}

TwoButtonDialog::~TwoButtonDialog() {
    // A newer question may have taken the pointer; it stays reachable.
    forgetInstance(instTwoButtonDialog, this);
}

void TwoButtonDialog::on_ok_clicked() {
    // accept() is skipped when events delivered by the guard have already closed the dialog.
    if (passTapGuard(this)) accept();
}

void TwoButtonDialog::on_cancel_clicked() {
    // Closing a visible QDialog rejects it, so exec() returns 0.
    if (passTapGuard(this)) close();
}
