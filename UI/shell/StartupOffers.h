#pragma once
// What the main window offers once it is up (MainWindow::startMachineSide, artMachine,
// checkBLtouch, powerOffResumePrint): the serial-number file brought in line with the
// configuration, the bed-probe check and the offer to resume a print a power cut interrupted.
#include <QString>
#include <string>

#include "Files/printdetail_config.h"

namespace startupoffers {

// The configured number that stands for "no serial number yet".
inline constexpr char kPlaceholderSerialNumber[] = "123456";

// Rewrites the serial-number file as number, "true", "0", "0", "0" unless its second line is
// already "true" or the number is empty or the placeholder; a missing file is created. False when
// the file cannot be read or written.
bool syncSerialNumberFile(const std::string& configuredNumber);

// The adjustments a resumed job takes from the print-detail record. Values outside what the
// in-print parameters allow are a damaged record and give the neutral value: speed 100 outside
// 50..300, Z offset 0 outside -1.00..1.00 mm, platform 60 and nozzle 210 outside 1..300 °C.
struct RestoredAdjustments {
    int speed = 100;
    int zOffset = 0;  // hundredths of a millimetre
    int platform = 60;
    int nozzle = 210;
};
RestoredAdjustments restoredAdjustments(const _printcfg_t& saved);

}  // namespace startupoffers
