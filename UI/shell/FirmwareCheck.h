#pragma once
// Whether the motion board's firmware runs, and its repair through the in-application programming
// tool of the newest installed control package when it does not.
#include <QString>
#include <chrono>

class SerialObject;

enum class FirmwareState {
    Runs,              // the board answered
    RepairImpossible,  // no tool or no firmware file: the problem text is on screen
    RepairFailed,      // the tool failed or hung, or the board stays silent: the problem text is on screen
    Repaired,          // the board answers again and "Repair is complete" is on screen
};

// True when the reply is the board's own answer line, beginning with "ok" (with or without the
// slot count).
bool boardAnswered(const QString& reply);

// Programming the board takes well under a minute; a tool still running after this has hung.
constexpr std::chrono::milliseconds kRepairTimeLimit = std::chrono::minutes(3);

// Asks the board ("M112", twice at most); when it does not answer, offers and runs the repair
// (the tool is stopped after repairTimeLimit), asks the board again and leaves the result on
// screen.
FirmwareState checkAndRepairFirmware(SerialObject& serial,
                                     std::chrono::milliseconds repairTimeLimit = kRepairTimeLimit);

// Returns when the board's firmware runs on the process's link; otherwise repairs it and halts
// until the printer is switched off.
void checkSerialFirmware();
