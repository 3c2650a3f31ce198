#pragma once
#include <QPointer>
#include <QWidget>
#include <chrono>

class PageTimer;
class SerialObject;
class TwoButtonDialog;
namespace Ui {
class UnloadFilament;
}

// The filament unload page: heats the nozzle to 230 degrees, pushes 10 mm, retracts 1200 mm
// fast and ends with the heaters off and Back. A step machine on a 1-s tick of the GUI thread,
// with the load page's over-temperature stop.
class UnloadFilament : public QWidget {
    Q_OBJECT
public:
    explicit UnloadFilament(QWidget* parent = nullptr);
    ~UnloadFilament() override;

    // One step: 0 go on, 1 stopped (over-temperature, or moves that did not end), -1 finished.
    int performChangeFilamentProcess();

    // A print starts: the motion stopped, the heaters and motors switched off now, and the page
    // closes.
    void closeForPrint();

    // The open page, null when none: set from the start of the constructor to the destructor
    // (the print page reads it), also by the opener.
    static UnloadFilament* instUnloadFilament;
    // The unload temperature in degrees.
    static int extruderSetTemp;

signals:
    void sig_preheatCompleted();
    void sig_unloadFilamentCompleted();
    void sig_abnormalTemperature();
    void sig_closePage();

private slots:
    void showCheckProgress();
    void on_close_pressed();
    void on_back_clicked();
    void preheatCompleted();
    void unloadFilamentCompleted();
    void abnormalTemperature();
    void closePage();
    void closeOperation();

private:
    enum Step { Heating, Start, Pushing, Retracting, Done };

    // The moves sent last have had their time and not ended.
    bool movesOverdue() const;
    void stopOnFault(QString (*message)());
    void retranslate();
    void safeStop();

    Ui::UnloadFilament* ui;
    SerialObject* serial = nullptr;
    int step = Heating;
    int currentTemp = 0;
    bool abnormal = false;  // stopped on a fault: over-temperature, or moves that did not end
    bool closing = false;
    PageTimer* timer;
    std::chrono::steady_clock::time_point movesSince;  // when the step's moves were sent
    QPointer<TwoButtonDialog> question;                // the open "cancel unload?" question
    bool stopped = false;
};
