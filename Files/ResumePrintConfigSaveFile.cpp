#include "Files/ResumePrintConfigSaveFile.h"

#include <QDebug>

#include "tools/LogSite.h"
#include "tools/Paths.h"

namespace FILESNAMESPACE {

CResumePrintConfigSaveFile::CResumePrintConfigSaveFile()
    : m_printFile(paths::resumePrintFile()), m_buildFile(paths::resumeBuildFile()) {
    LOG_CRITICAL();
    m_printFile.createIfMissing();
    m_buildFile.createIfMissing();
}

void CResumePrintConfigSaveFile::setResumePrintNumber(int line) {
    m_printFile.store(line);
}

void CResumePrintConfigSaveFile::setResumeBuildTime(int seconds) {
    m_buildFile.store(seconds);
}

int CResumePrintConfigSaveFile::getResumePrintNumber() {
    const int line = m_printFile.load();
    LOG_CRITICAL() << "ResumePrintNumber:" << line;
    return line;
}

int CResumePrintConfigSaveFile::getResumeBuildTime() {
    const int seconds = m_buildFile.load();
    LOG_CRITICAL() << "ResumePrintNumber:" << seconds;
    return seconds;
}

void CResumePrintConfigSaveFile::flush() {
    m_printFile.flush();
    m_buildFile.flush();
}

CResumePrintConfigSaveFile* ResumePrintConfigSaveFile() {
    static CResumePrintConfigSaveFile records;
    return &records;
}

}  // namespace FILESNAMESPACE
