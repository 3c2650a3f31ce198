#pragma once
#include <QDialog>
#include <QString>
#include <memory>

class Ui_NoButtonDialog;

// A busy notice without a button: whoever opened it closes it.
class NoButtonDialog : public QDialog {
    Q_OBJECT

public:
    NoButtonDialog(QString title, QString text, QWidget* parent = nullptr);
    ~NoButtonDialog() override;

    // The open busy notice, or null.
    static NoButtonDialog* instNoButtonDialog;

private:
    std::unique_ptr<Ui_NoButtonDialog> ui;
    QString title;
    QString text;
};
