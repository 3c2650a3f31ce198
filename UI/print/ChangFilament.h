#pragma once
#include "UI/shell/Page.h"

class PageTimer;
class SerialObject;
namespace Ui {
class ChangFilament;
}

// The filament change in the middle of a print: once the paused head has parked, the nozzle heats
// to 230 degrees, the old filament is pulled out, and after the user's OK the new one is fed. Back
// switches the nozzle off and gives the print page its buttons again; the print resumes there.
class ChangFilament : public Page {
    Q_OBJECT
public:
    explicit ChangFilament(QWidget* parent = nullptr);
    ~ChangFilament() override;

    // The open page, null when none; the constructor sets it, the destructor clears it.
    static ChangFilament* instHandle;

    // The print page's filament-change pause has parked the head.
    void pause_success();

protected:
    void retranslate() override;

private slots:
    void showCheckProgress();
    void on_ok_clicked();
    void on_back_clicked();

private:
    // The unload: 0 waiting for the park, 1 heating, 2 start, 3 pushing, 4 pulling, 8 done.
    enum UnloadStep {
        WaitForPark = 0,
        UnloadHeating = 1,
        UnloadStart = 2,
        Pushing = 3,
        Pulling = 4,
        Unloaded = 8
    };
    // The load: 6 idle, 0 heating, 3 start, 4 fast feed, 5 slow feed.
    enum LoadStep { LoadHeating = 0, LoadStart = 3, FastFeed = 4, SlowFeed = 5, LoadIdle = 6 };

    bool unloadTick();
    void performFilamentFeedingProcess();
    void showTemperature();

    Ui::ChangFilament* ui;
    SerialObject* serial = nullptr;
    PageTimer* checkTimer;
    int extruderSetTemp = 230;
    int unloadStep = UnloadHeating;
    int loadStep = LoadIdle;
    int currentTemp = 0;
    bool waitPause = false;
};
