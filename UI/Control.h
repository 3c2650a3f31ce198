#pragma once
#include "UI/Page.h"

namespace Ui {
class Control;
}

class Control : public Page {
    Q_OBJECT
public:
    explicit Control(QWidget* parent = nullptr);
    ~Control() override;

    // The open page, null when none; the opener sets it, the destructor clears it.
    static Control* instControl;

private slots:
    void on_back_clicked();

private:
    Ui::Control* ui;
};
