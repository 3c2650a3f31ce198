#pragma once
#include <QDialog>
#include <QString>
#include <memory>

class Ui_TwoButtonDialog;

// A question with an accept and a refuse button. Run it with exec(): 1 when OK was tapped, 0 when
// Back was tapped or somebody else closed it. exec() deletes the dialog before it returns, so the
// opener uses only its result (or a QPointer) afterwards.
class TwoButtonDialog : public QDialog {
    Q_OBJECT

public:
    // Empty okText or cancelText keep "OK" and "Back".
    TwoButtonDialog(QString title, QString text, QString okText, QString cancelText,
                    QWidget* parent = nullptr);
    ~TwoButtonDialog() override;

    // The open question, or null.
    static TwoButtonDialog* instTwoButtonDialog;

private slots:
    void on_ok_clicked();
    void on_cancel_clicked();

private:
    std::unique_ptr<Ui_TwoButtonDialog> ui;
    QString title;
    QString text;
    QString okText;
    QString cancelText;
};
