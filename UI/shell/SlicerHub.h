#pragma once
// The machine as the slicer server sees it: the main window's hub state, temperatures and print
// page. Called from the server's client thread. Whether a print page is open, and its file, are
// handed over by the GUI thread (when the slicer opens the page, and at each status refresh), since
// the page itself may close at any moment.
#include <QString>
#include <mutex>

#include "wifiDevice/SlicerMachine.h"

class MainWindow;

class SlicerHub : public SlicerMachine {
public:
    explicit SlicerHub(MainWindow& window) : window(window) {}

    bool controlHeld() const override;
    MachineStatus machineStatus() const override;
    MoveMode moveMode() const override;
    QString endstopText() const override;
    int nozzleTemp() const override;
    int nozzleTarget() const override;
    int platformTemp() const override;
    int platformTarget() const override;
    bool printPageOpen() const override;
    float printProgress() const override;
    QString printingFile() const override;

    // GUI thread: whether a print page is open, and its file.
    void followPrintPage();

private:
    MainWindow& window;
    mutable std::mutex printingMutex;
    bool printPage = false;
    QString printing;
};
