/*
 * Holds two tables that turn a state number into its reported word, so the order of entries
 * matters.
 */
#include "wifiDevice/MachineState.h"

const char* const kMachineStatusNames[kStateNameCount] = {
    "READY", "PAUSED",       "BUILDING",         "BUILDING_FROM_SD",
    "ERROR", "CANCEL_BUILD", "BUILDING_ONBOARD", "HEAT_SHUTDOWN",
};

const char* const kMoveModeNames[kStateNameCount] = {
    "READY", "PAUSED", "MOVING", "DELAY", "HOMING", "WAIT_ON_TOOL", "WAIT_ON_PLATFORM", "WAIT_ON_BUTTON",
};
