/*
 * Drops the configuration first, then the resume counters; it keeps no state itself.
 */
#include "tests/support/ProgramStores.h"

#include "Config/Config.h"
#include "Files/ResumePrintConfigSaveFile.h"

namespace testsupport {

void restartProgramStores() {
    Config::resetInstance();
    FILESNAMESPACE::resetResumePrintConfigSaveFile();
}

}  // namespace testsupport
