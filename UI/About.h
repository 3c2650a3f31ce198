#pragma once
#include <QDialog>

namespace Ui {
class About;
}

class About : public QDialog {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);
    ~About() override;

    // The open page, null when none; the opener sets it, the destructor clears it.
    static About* instAbout;

private slots:
    void on_back_clicked();
    void on_back_pressed();
    void on_back_released();

private:
    Ui::About* ui;
};
