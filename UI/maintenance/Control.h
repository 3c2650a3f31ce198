#pragma once
#include "UI/shell/Page.h"

namespace Ui {
class Control;
}

// The maintenance menu behind the Control tab: one button for each maintenance page. It stays
// open beneath the page it opens.
class Control : public Page {
    Q_OBJECT
public:
    explicit Control(QWidget* parent = nullptr);
    ~Control() override;

    // The open page, null when none; the opener sets it, the destructor clears it.
    static Control* instControl;

protected:
    void retranslate() override;

private slots:
    void on_back_clicked();
    void on_showPreheat_clicked();
    void on_showManualControl_clicked();
    void on_showHome_clicked();
    void on_showLoad_clicked();
    void on_showUnload_clicked();
    void on_showLeveling_clicked();

private:
    void initView();

    Ui::Control* ui;
};
