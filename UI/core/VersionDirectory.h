#pragma once
// Installed packages live in one folder per version "x.y.z" (three decimal numbers).
#include <QString>

// The newest version folder name in dir, compared as three numbers in order, starting from "1.0.0"
// (the result when dir is missing or holds nothing newer). Other names are ignored; of equal
// versions the first listed (by name, ignoring case) wins.
QString newestVersionName(const QString& dir);
