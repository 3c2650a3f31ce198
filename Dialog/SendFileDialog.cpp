#include "Dialog/SendFileDialog.h"

SendFileDialog::SendFileDialog(QString text, QWidget* parent) : QDialog(parent), text(text) {
    form.setupUi(this, "SendFileDialog", "font:18px;\ncolor:#000000;");
    form.label->setText(text);
}
