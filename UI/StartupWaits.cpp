#include "UI/StartupWaits.h"

#include <cstdlib>

bool startupBenchmarkRun() {
    return std::getenv("PRINTER_STARTUP_BENCH") != nullptr;
}

StartupWaits startupWaits() {
    if (startupBenchmarkRun()) return {std::chrono::milliseconds(0), std::chrono::milliseconds(0)};
    return {};
}
