#pragma once
// Installed packages live in one folder per version "x.y.z" (three decimal numbers).
#include <QString>

// The newest version folder name in dir, compared as three numbers in order (so 1.10.0 is newer
// than 1.9.9, and 0.10.5 is reported as it is); "1.0.0" when dir is missing or holds no version
// folder. Other names are ignored; of equal versions the first listed (by name, ignoring case)
// wins.
QString newestVersionName(const QString& dir);
