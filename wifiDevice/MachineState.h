#pragma once
// Names of the machine states (MachineStatus) and motion states (MoveMode) that the slicer server
// reports, indexed by the main window's machineStatus and moveMode.

constexpr int kStateNameCount = 8;
extern const char* const kMachineStatusNames[kStateNameCount];
extern const char* const kMoveModeNames[kStateNameCount];
