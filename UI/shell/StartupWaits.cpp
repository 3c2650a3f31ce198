#include "UI/shell/StartupWaits.h"

#include "tools/Environment.h"

StartupWaits startupWaits() {
    if (environment::startupBenchmarkRun())
        return {std::chrono::milliseconds(0), std::chrono::milliseconds(0)};
    return {};
}
