#pragma once
// The machine states (MachineStatus) and motion states (MoveMode) that the slicer server reports,
// as the main window keeps them in machineStatus and moveMode, and their names, indexed by value.

enum class MachineStatus {
    Ready = 0,
    Paused = 1,
    Building = 2,
    BuildingFromSd = 3,  // a printing page exists
    Error = 4,
    CancelBuild = 5,
    BuildingOnboard = 6,
    HeatShutdown = 7,
};

enum class MoveMode {
    Ready = 0,
    Paused = 1,  // a print is paused
    Moving = 2,  // a print is starting, running or resuming
    Delay = 3,
    Homing = 4,
    WaitOnTool = 5,
    WaitOnPlatform = 6,
    WaitOnButton = 7,
};

constexpr int kStateNameCount = 8;
extern const char* const kMachineStatusNames[kStateNameCount];
extern const char* const kMoveModeNames[kStateNameCount];
