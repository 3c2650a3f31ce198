/*
 * Fills the busy notice's form and records the dialog in instNoButtonDialog; a newer notice takes
 * that record over, and the older one's destructor then leaves it.
 */
#include "Dialog/NoButtonDialog.h"

#include "Dialog/NoButtonDialogForm.h"
#include "Execute/PageLife.h"

NoButtonDialog* NoButtonDialog::instNoButtonDialog = nullptr;

NoButtonDialog::NoButtonDialog(QString title, QString text, QWidget* parent)
    : QDialog(parent), ui(new Ui_NoButtonDialog), title(title), text(text) {
    ui->setupUi(this);
    instNoButtonDialog = this;
    ui->title->setText(title);
    ui->label->setText(text);
}

NoButtonDialog::~NoButtonDialog() {
    forgetInstance(instNoButtonDialog, this);
}
