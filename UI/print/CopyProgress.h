#pragma once
// The progress dialog of a copy that a page runs through a CopyWorker: it follows the copy's bytes
// and its label, and closing it (its Cancel, or anybody closing the dialogs) cancels the copy.
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

#include "UI/core/FileCopy.h"

class CopyWorker;
class ProgressDialog;
class QTimer;

class CopyProgress : public QObject {
    Q_OBJECT
public:
    // The label for where the copy stands.
    using Label = std::function<QString(const FileCopy::Progress&)>;

    CopyProgress(CopyWorker* worker, Label label, QObject* parent = nullptr);
    ~CopyProgress() override;

    // Shows the open progress dialog, or a new one, with label, at 0.
    void open(const QString& label);
    // Closes the dialog without cancelling (the copy has ended).
    void close();

private:
    void follow();

    CopyWorker* worker;
    Label label;
    QPointer<ProgressDialog> dialog;
    QTimer* timer;
    int shownFile = 0;
    std::int64_t shownSize = 0;
};
