/*
 * Fills the overlay form with the given text at 18 pixels.
 */
#include "Dialog/SendFileDialog.h"

SendFileDialog::SendFileDialog(QString text, QWidget* parent) : QDialog(parent), text(text) {
    form.setupUi(this, "SendFileDialog", 18);
    form.label->setText(text);
}
