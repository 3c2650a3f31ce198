#pragma once
// The settings page: the lamp, buzzer and filament-sensor switches, and the openers of the
// language, Wi-Fi, update, factory-reset and probing pages.
#include "UI/shell/Page.h"

class SerialObject;
class QToolButton;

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

    // Paints the switches from the configuration, sends the lamp's state to the board and hides
    // Calibration when no bed probe answered at start-up.
    void initView();

public slots:
    // The nine button texts in the current language; switches and visibility stay as they are.
    void updateDisplayLabel();

protected:
    void retranslate() override;

private slots:
    void on_showSetLight_clicked();
    void on_showBuzzerStatus_clicked();
    void on_showFilamentDetect_clicked();
    void on_showLanguage_clicked();
    void on_showWifi_clicked();
    void on_showUpgrade_clicked();
    void on_showFactorySetting_clicked();
    void on_showExtruderCalibration_clicked();
    void on_back_clicked();

private:
    void paintLight();
    void paintBuzzer();
    void paintFilamentDetect();
    void sendLight();

    Ui::Setting* ui;
    SerialObject* serial;
    bool buzzerOn = false;
    bool filamentDetectOn = false;
    bool lightOn = false;
};
