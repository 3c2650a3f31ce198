#pragma once
// Whether the motion board's firmware runs, and its repair through the in-application programming
// tool of the newest installed control package when it does not.
#include <QString>

enum class FirmwareState {
    Runs,              // the board answered
    RepairImpossible,  // no tool or no firmware file: the problem text is on screen
    RepairFailed,      // the tool failed or hung: the problem text is on screen
    Repaired,          // "Repair is complete" is on screen
};

// True when the reply is the board's own answer line, beginning with "ok".
bool boardAnswered(const QString& reply);

// Asks the board ("M112", twice at most); when it stays silent, offers and runs the repair and
// leaves its result on screen.
FirmwareState checkAndRepairFirmware();

// Returns when the board's firmware runs; otherwise repairs it and halts until the printer is
// switched off.
void checkSerialFirmware();
