#pragma once
#include <QDialog>

namespace Ui {
class Setting;
}

class Setting : public QDialog {
    Q_OBJECT
public:
    explicit Setting(QWidget* parent = nullptr);
    ~Setting() override;

    // The open page, null when none; the opener sets it, the destructor clears it.
    static Setting* instSetting;

private slots:
    void on_back_clicked();
    void on_back_pressed();
    void on_back_released();

private:
    Ui::Setting* ui;
};
