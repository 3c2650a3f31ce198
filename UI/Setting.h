#pragma once
#include "UI/Page.h"

namespace Ui {
class Setting;
}

class Setting : public Page {
    Q_OBJECT
public:
    explicit Setting(QWidget* parent = nullptr);
    ~Setting() override;

    // The open page, null when none; the opener sets it, the destructor clears it.
    static Setting* instSetting;

private slots:
    void on_back_clicked();

private:
    Ui::Setting* ui;
};
