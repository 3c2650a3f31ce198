/*
 * Shows a notice whose text and button caption can be replaced while it is open, and records the
 * newest one in instOneButtonDialog.
 */
#include "Dialog/OneButtonDialog.h"

#include "Dialog/OneButtonDialogForm.h"
#include "Execute/OneTimesClicked.h"
#include "Execute/PageLife.h"

OneButtonDialog* OneButtonDialog::instOneButtonDialog = nullptr;

OneButtonDialog::OneButtonDialog(QString title, QString text, QString buttonText, QWidget* parent)
    : QDialog(parent), ui(new Ui_OneButtonDialog), title(title), text(text), buttonText(buttonText) {
    ui->setupUi(this);
    instOneButtonDialog = this;
    ui->title->setText(title);
    ui->label->setText(text);
    if (!buttonText.isEmpty()) ui->ok->setText(buttonText);
}

OneButtonDialog::~OneButtonDialog() {
    forgetInstance(instOneButtonDialog, this);
}

void OneButtonDialog::setLabelText(QString text) {
    this->text = text;
    ui->label->setText(text);
}

// An empty text blanks the button here, unlike in the constructor.
void OneButtonDialog::setBtnText(QString text) {
    buttonText = text;
    ui->ok->setText(text);
}

void OneButtonDialog::on_ok_clicked() {
    // False also when events delivered by the guard closed or deleted this dialog, so close() runs
    // only on a living one.
    if (passTapGuard(this)) close();
}
