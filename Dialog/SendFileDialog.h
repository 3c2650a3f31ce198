#pragma once
#include <QDialog>
#include <QString>

#include "Dialog/OverlayForm.h"

// The overlay shown while the slicer uploads a file; only the main window opens and closes it and
// keeps its own pointer to it.
class SendFileDialog : public QDialog {
    Q_OBJECT

public:
    explicit SendFileDialog(QString text, QWidget* parent = nullptr);

private:
    OverlayForm form;
    QString text;
};
