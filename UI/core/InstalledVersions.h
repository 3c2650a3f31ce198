#pragma once
// What is installed, as the update check reports it: the serial number, the newest kernel, control
// and library versions under "/opt/PROGRAM/" and the program's own version.
#include "UpdateManager/CurrentVersion.h"

current_version installedVersions();
