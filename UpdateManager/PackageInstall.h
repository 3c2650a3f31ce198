#pragma once
// The steps that install one downloaded package, each through the system's own tools run as
// argument vectors: unpack into the kind's "temp" folder, move it to the version folder, run its
// script. Each says plainly whether it worked.
#include <string>

#include "rvupserver/UpdateTypes.h"

namespace packageinstall {

// Empties the unpack folder and unpacks archive into it with tar; false when tar is missing or
// does not exit with 0.
bool unpack(rvupserver::PackageType type, const std::string& archive);

// Removes a folder with everything in it ("rm -rf"); true when it is gone.
bool removeTree(const std::string& dir);

// Replaces the version folder by the unpack folder.
bool moveToVersionDir(rvupserver::PackageType type, const std::string& version);

// Runs the version folder's "run.sh", when there is one, and waits for it; true when there is
// none or it exited with 0.
bool runScript(rvupserver::PackageType type, const std::string& version);

}  // namespace packageinstall
