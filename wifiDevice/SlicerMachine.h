#pragma once
// What the slicer job server reads of the machine and the screens. The main window provides it
// (its hub state, temperatures and the print page); every call comes from the server's client
// thread, so each must be safe to call from there.
#include <QString>

#include "wifiDevice/MachineState.h"

class SlicerMachine {
public:
    virtual ~SlicerMachine() = default;

    // A slicer client took control with "M601" and has not released it.
    virtual bool controlHeld() const = 0;
    virtual MachineStatus machineStatus() const = 0;
    virtual MoveMode moveMode() const = 0;
    // The motion board's end-stop text; empty until it was read.
    virtual QString endstopText() const = 0;
    // Whole degrees Celsius from the last status refresh.
    virtual int nozzleTemp() const = 0;
    virtual int nozzleTarget() const = 0;
    virtual int platformTemp() const = 0;
    virtual int platformTarget() const = 0;
    // A print page exists (a job is starting, running or stopping).
    virtual bool printPageOpen() const = 0;
    // The running job's progress, 0 to 1.
    virtual float printProgress() const = 0;
    // The real path of the file the print page prints; empty when none.
    virtual QString printingFile() const = 0;
};
