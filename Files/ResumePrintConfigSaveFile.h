#pragma once
// The two counters of power-off resume: the resume line of the file being printed and the elapsed
// print time of that job, each a record file of one decimal integer (see ResumeCounterFile for how
// a store stays cheap enough for every streamed line and still survives a power cut).
#include "Files/ResumeCounterFile.h"

namespace FILESNAMESPACE {

class CResumePrintConfigSaveFile {
public:
    // Binds the records of the current root and creates each missing one holding "0".
    CResumePrintConfigSaveFile();

    void setResumePrintNumber(int line);
    void setResumeBuildTime(int seconds);
    int getResumePrintNumber();
    int getResumeBuildTime();

    // Waits until both records hold what was stored so far; for the ends of streaming (pause,
    // quit, end of job), when the latest line must not wait for the next timed write.
    void flush();

private:
    ResumeCounterFile m_printFile;
    ResumeCounterFile m_buildFile;
};

// The program's one counter store, made on first use.
CResumePrintConfigSaveFile* ResumePrintConfigSaveFile();

// For tests, which give each test a root of its own: destroys the store made before, once what it
// holds is written (nobody may still use it), so that the next ResumePrintConfigSaveFile() makes one
// for the then current root.
void resetResumePrintConfigSaveFile();

}  // namespace FILESNAMESPACE
