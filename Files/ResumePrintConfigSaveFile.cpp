#include "Files/ResumePrintConfigSaveFile.h"

#include <QDebug>

#include "tools/Paths.h"

namespace FILESNAMESPACE {

namespace {
const char* const kModule = "Files/ResumePrintConfigSaveFile";
}

CResumePrintConfigSaveFile::CResumePrintConfigSaveFile()
    : m_printFile(paths::resumePrintFile()), m_buildFile(paths::resumeBuildFile()) {
    qCritical() << "CResumePrintConfigSaveFile";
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
    qCritical().noquote() << kModule << __FUNCTION__ << "ResumePrintNumber:" << line;
    return line;
}

int CResumePrintConfigSaveFile::getResumeBuildTime() {
    const int seconds = m_buildFile.load();
    qCritical().noquote() << kModule << __FUNCTION__ << "ResumePrintNumber:" << seconds;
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
