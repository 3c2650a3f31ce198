#pragma once
#include <QDialog>
#include <QString>
#include <memory>

class Ui_OneButtonDialog;

// A notice with one button that closes it. A notice raised while one is open reuses it through
// setLabelText instead of stacking a second dialog.
class OneButtonDialog : public QDialog {
    Q_OBJECT

public:
    // An empty buttonText keeps "OK".
    OneButtonDialog(QString title, QString text, QString buttonText, QWidget* parent = nullptr);
    ~OneButtonDialog() override;

    void setLabelText(QString text);
    void setBtnText(QString text);

    // The open notice, or null.
    static OneButtonDialog* instOneButtonDialog;

private slots:
    void on_ok_clicked();

private:
    std::unique_ptr<Ui_OneButtonDialog> ui;
    QString title;
    QString text;
    QString buttonText;
};
