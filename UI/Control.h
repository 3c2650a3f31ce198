#pragma once
#include <QDialog>

namespace Ui {
class Control;
}

class Control : public QDialog {
    Q_OBJECT
public:
    explicit Control(QWidget* parent = nullptr);
    ~Control() override;

    // The open page, null when none; the opener sets it, the destructor clears it.
    static Control* instControl;

private slots:
    void on_back_clicked();
    void on_back_pressed();
    void on_back_released();

private:
    Ui::Control* ui;
};
