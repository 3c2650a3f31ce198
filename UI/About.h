#pragma once
#include "UI/Page.h"

namespace Ui {
class About;
}

class About : public Page {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);
    ~About() override;

    // The open page, null when none; the opener sets it, the destructor clears it.
    static About* instAbout;

private slots:
    void on_back_clicked();

private:
    Ui::About* ui;
};
