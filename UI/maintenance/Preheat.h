#pragma once
#include "UI/shell/Page.h"

class PageTimer;
class QLabel;
class QProgressBar;
class QToolButton;
class SerialObject;
namespace Ui {
class Preheat;
}

// The preheat page: a nozzle and a platform set point, each heater switched on and off by
// itself. Once a heater comes within 3 degrees of its target, a tune plays and 600 s later the
// heaters this page switched on go off again.
class Preheat : public Page {
    Q_OBJECT
public:
    explicit Preheat(QWidget* parent = nullptr);
    ~Preheat() override;

    // A print starts: the page stops its timers (so its switch-off never reaches the print) and
    // closes; the heaters keep their targets, which the print takes over.
    void closeForPrint();

    // The open page, null when none; the opener sets it, the destructor clears it.
    static Preheat* instPreheat;
    // Set points, kept from one opening of the page to the next.
    static int extruderSetTemp;  // 20..260
    static int platformSetTemp;  // 20..110
    // 1 while this page has the heater off, 0 while it heats.
    static int preheatButtonExtruderState;
    static int preheatButtonPlatformState;

protected:
    void retranslate() override;

private slots:
    void on_back_clicked();
    void on_extruderTempMinus_pressed();
    void on_extruderTempMinus_released();
    void on_extruderTempPlus_pressed();
    void on_extruderTempPlus_released();
    void on_platformTempMinus_pressed();
    void on_platformTempMinus_released();
    void on_platformTempPlus_pressed();
    void on_platformTempPlus_released();
    void on_nozzleStart_pressed();
    void on_plateStart_pressed();
    void displayExtruderAndPlatformTempValue();
    void showExtruderOrPlatformTemp();

private:
    // One heater with its widgets, its statics and its command.
    struct Heater {
        int& setTemp;
        int& state;
        int lowest, highest;
        bool (SerialObject::*setTarget)(int);
        QLabel* setPointLabel = nullptr;
        QToolButton* minus = nullptr;
        QToolButton* plus = nullptr;
        QToolButton* startButton = nullptr;
        QProgressBar* progress = nullptr;
        QLabel* current = nullptr;
        QLabel* target = nullptr;
    };

    void startRepeat(int mode);
    void stopRepeat();
    // Holding an arrow: one degree a step; at a bound the arrow pointing past it greys out.
    void stepSetPoint(Heater& heater, int step);
    void toggle(Heater& heater);
    void showIdle(Heater& heater, const char* buttonText);
    void showHeating(Heater& heater, int current, int target);
    void showSetPoints();

    Ui::Preheat* ui;
    SerialObject* serial = nullptr;
    int holdMode = kHoldNothing;
    PageTimer* repeatTimer;
    PageTimer* tickTimer;
    bool targetReached = false;
    int reachedSeconds = 0;
    Heater nozzle;
    Heater platform;

    static constexpr int kHoldNothing = 4;
};
