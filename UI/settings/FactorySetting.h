#pragma once
// The factory reset page: one confirmation, then the factory values, an empty internal storage,
// no saved Wi-Fi network and English.
#include "UI/shell/Page.h"

namespace Ui {
class FactorySetting;
}

class FactorySetting : public Page {
    Q_OBJECT
public:
    explicit FactorySetting(QWidget* parent = nullptr);
    ~FactorySetting() override;

    // The open page, null when none; the opener sets it, the destructor clears it.
    static FactorySetting* instFactorySetting;

signals:
    // The interface language was reloaded.
    void translatorChanged();

protected:
    void retranslate() override;

private slots:
    void on_start_stop_pressed();
    void on_back_clicked();

private:
    enum class Stage { Asking, Restored, Failed };
    void showTexts();

    Ui::FactorySetting* ui;
    int confirmState = 0;  // 1 once the confirmation was asked
    Stage stage = Stage::Asking;
};
