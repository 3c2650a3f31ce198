#pragma once
#include <QDialog>
#include <QString>

#include "Dialog/OverlayForm.h"

// A full-screen overlay with one line of text that stays on top and takes every tap while it is
// shown; whoever opened it closes it and nulls instOneLableDialog.
class OneLableDialog : public QDialog {
    Q_OBJECT

public:
    explicit OneLableDialog(QString text, QWidget* parent = nullptr);
    ~OneLableDialog() override;

    void setLabelText(QString text);

    // The open overlay, or null.
    static OneLableDialog* instOneLableDialog;

private:
    OverlayForm form;
    QString text;
};
