#pragma once
#include <QDialog>
#include <QString>
#include <memory>

class Ui_ProgressDialog;

// A bar from 0 to 100 percent with a Cancel button, for the file copiers. A copier calls
// setValue(0), setMax(file size), then setValue(bytes so far) after each block; Cancel closes the
// dialog, which the copier notices by finding instProgressDialog null.
class ProgressDialog : public QDialog {
    Q_OBJECT

public:
    ProgressDialog(QString title, QString label, QWidget* parent = nullptr);
    ~ProgressDialog() override;

    // The value that means 100 percent; 64-bit, as a file's size may be.
    void setMax(qint64 max);
    // Below max: value/max in percent, truncated; a result below 1 leaves the bar as it is.
    // At max: 100. Above max: 1. The bar repaints at once, even inside a busy copy loop.
    void setValue(qint64 value);
    void setLabelText(QString text);

    // The open progress dialog, or null.
    static ProgressDialog* instProgressDialog;

private slots:
    void on_ok_clicked();

private:
    std::unique_ptr<Ui_ProgressDialog> ui;
    qint64 max = 1;
};
