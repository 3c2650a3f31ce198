#pragma once
// The check a print file passes before the printing page heats or moves anything: whether it is a
// ".gx" file, what its header says, the job's heater targets, and whether its size fits this
// machine's one extruder and 200 x 200 x 200 mm.
#include <QString>

struct PrintFileCheck {
    bool accepted = false;  // false refuses the file
    bool isGx = false;
    int timeUsed = 0;      // header of a ".gx" file, seconds
    int materialUsed = 0;  // header of a ".gx" file, millimetres
    int nozzleTemp = 0;    // first usable "M104", 0..260; 0 when none
    int platformTemp = 0;  // first "M140" up to the end of the scan, 0..110; 0 when none
    bool usable = true;    // false when a size or range line names the second tool "T1"
};

// Reads the file at path (on the calling thread) and judges it. The G-code of a ".gx" file is read
// from its header's G-code offset. A file that cannot be opened, or holds no G-code line, is
// refused.
PrintFileCheck checkPrintFile(const QString& path);
