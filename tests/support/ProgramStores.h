#pragma once
// The stores the program makes on first use and keeps for the whole run: the configuration
// (Config::getInstance, getConfigFile) and the power-off resume counters (ResumePrintConfigSaveFile).

namespace testsupport {

// Drops both, the counters once what they hold is written, so that their next use makes them anew
// from the files of the current root, as a restart of the program would. Nothing may still hold a
// pointer to them. TempRoot calls it when it starts and when it ends, so each test has stores of
// its own root; a test calls it itself to restart the program within one root.
void restartProgramStores();

}  // namespace testsupport
