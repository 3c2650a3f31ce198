#pragma once
// The fixed waits of the start-up sequence. The start-up benchmark leaves them out (environment
// variable PRINTER_STARTUP_BENCH) to measure the rest, and learns when the main window is first
// painted.
#include <chrono>

struct StartupWaits {
    std::chrono::milliseconds afterLinkReset{500};     // after "M112" and "M18"
    std::chrono::milliseconds afterStartupTune{4000};  // while the start-up tune plays
};

StartupWaits startupWaits();
