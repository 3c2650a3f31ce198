#pragma once
#include <QPointer>
#include <QWidget>

#include "Execute/ExecuteReturnHome.h"

class PageTimer;
class SerialObject;
class TwoButtonDialog;
namespace Ui {
class LoadFilament;
}

// The filament load page: heats the nozzle to 230 degrees while Z homes, then feeds filament fast
// and slowly until the user sees the new colour, and closes with the heaters off. A step machine
// on a 1-s tick of the GUI thread; above 290 degrees it stops the motion and the heaters at once.
class LoadFilament : public QWidget, public ReturnHomeListener {
    Q_OBJECT
public:
    explicit LoadFilament(QWidget* parent = nullptr);
    ~LoadFilament() override;

    void checkReturnHomeDone() override;
    void checkReturnHomeFailed() override;

    // One step of the procedure: 0 go on, 1 stopped (over-temperature or homing that gave up),
    // -1 finished.
    int performFilamentFeedingProcess();

    // A print starts: homing is left, the motion stopped, the heaters and motors switched off
    // now, and the page closes.
    void closeForPrint();

    // The open page, null when none; set by the constructor and the opener, cleared by the
    // destructor.
    static LoadFilament* instLoadFilament;
    // The load temperature in degrees.
    static int extruderSetTemp;

signals:
    void sig_abnormalTemperature();
    void sig_closePage();

private slots:
    void showCheckProgress();
    void on_close_pressed();
    void abnormalTemperature();
    void closePage();
    void closeOperation();

private:
    enum Step { Heating, WaitingForHoming, Start, FastLoading, SlowLoading, Finishing };

    // The procedure stops for good with a message; the button then closes the page.
    void stopOnFault(QString (*message)());
    void retranslate();
    void safeStop(bool heatersOff);

    Ui::LoadFilament* ui;
    SerialObject* serial = nullptr;
    int step = Heating;
    int currentTemp = 0;
    bool abnormal = false;  // stopped on a fault: over-temperature, or homing that gave up
    bool homeDone = false;
    bool closing = false;
    PageTimer* timer;
    int firstTick = 1;
    QPointer<TwoButtonDialog> question;  // the open "cancel load?" question
    bool stopped = false;
};
