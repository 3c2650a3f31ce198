/*
 * Turns a copier's byte counts into a percentage on the bar. setMax only stores the total, so the
 * bar moves at the next setValue, which divides by it.
 */
#include "Dialog/ProgressDialog.h"

#include <QDebug>

#include "Dialog/ProgressDialogForm.h"
#include "Execute/OneTimesClicked.h"
#include "Execute/PageLife.h"
#include "tools/LogSite.h"

ProgressDialog* ProgressDialog::instProgressDialog = nullptr;

ProgressDialog::ProgressDialog(QString title, QString label, QWidget* parent)
    : QDialog(parent), ui(new Ui_ProgressDialog) {
    ui->setupUi(this);
    instProgressDialog = this;
    ui->title->setText(title);
    ui->label->setText(label);
    ui->progressBar->setRange(0, 100);
    // max is still 1 here, so the bar starts at 1 percent.
    ui->progressBar->setValue(max);
    ui->progressBar->setVisible(true);
}

ProgressDialog::~ProgressDialog() {
    forgetInstance(instProgressDialog, this);
}

void ProgressDialog::setMax(qint64 max) {
    LOG_CRITICAL() << "setMax" << max;
    this->max = max;
}

void ProgressDialog::setValue(qint64 value) {
    int percent;
    if (max > value) {
        // Compared before the conversion, so that no quotient out of int range is converted.
        const float share = static_cast<float>(value) / static_cast<float>(max) * 100.0f;
        // With max 2000, value 15 gives 0.75 and the bar stays as it is; value 399 gives 19.95,
        // shown as 19.
        if (share < 1.0f) return;
        percent = static_cast<int>(share);
    } else if (value == max) {
        // An empty file, with max and value both 0, lands here, so nothing is divided by zero.
        percent = 100;
    } else {
        percent = 1;
    }
    ui->progressBar->setValue(percent);
    ui->progressBar->repaint();
}

void ProgressDialog::setLabelText(QString text) {
    ui->label->setText(text);
}

void ProgressDialog::on_ok_clicked() {
    if (passTapGuard(this)) close();
}
