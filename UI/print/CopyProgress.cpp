#include "UI/print/CopyProgress.h"

#include <QTimer>

#include "Dialog/ProgressDialog.h"
#include "Execute/PageLife.h"
#include "UI/print/CopyWorker.h"

namespace {
// Often enough that the bar moves smoothly; the copy itself never waits for it.
constexpr int kFollowMs = 100;
}  // namespace

CopyProgress::CopyProgress(CopyWorker* worker, Label label, QObject* parent)
    : QObject(parent), worker(worker), label(std::move(label)), timer(new QTimer(this)) {
    timer->setInterval(kFollowMs);
    connect(timer, &QTimer::timeout, this, &CopyProgress::follow);
}

CopyProgress::~CopyProgress() {
    close();
}

void CopyProgress::open(const QString& text) {
    if (!ProgressDialog::instProgressDialog)
        ProgressDialog::instProgressDialog = new ProgressDialog("", text);
    dialog = ProgressDialog::instProgressDialog;
    dialog->setLabelText(text);
    dialog->setValue(0);
    shownFile = 0;
    // Hidden or closed by whoever, the copy stops at once.
    connect(dialog, &QDialog::finished, worker, &CopyWorker::cancel);
    connect(dialog, &QObject::destroyed, worker, &CopyWorker::cancel);
    dialog->show();
    timer->start();
}

void CopyProgress::close() {
    timer->stop();
    if (!dialog) return;
    dialog->disconnect(worker);
    forgetInstance(ProgressDialog::instProgressDialog, dialog.data());
    dialog->close();
    dialog = nullptr;
}

void CopyProgress::follow() {
    // Somebody else took the dialog over (closed it and forgot it): that is a cancel too.
    if (!dialog || ProgressDialog::instProgressDialog != dialog) {
        worker->cancel();
        return;
    }
    const FileCopy::Progress now = worker->progress();
    if (now.file == 0) return;
    // Each file from 0 to its own size.
    if (now.file != shownFile || now.size != shownSize) {
        shownFile = now.file;
        shownSize = now.size;
        dialog->setMax(now.size);
    }
    dialog->setValue(now.verifying ? now.size : now.done);
    dialog->setLabelText(label(now));
}
