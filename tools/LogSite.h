#pragma once
// One form for every log line: the source module and the function first, then the text.
// The build maps the source folder away, so __FILE__ reads "UI/maintenance/Control.cpp" and the
// module "UI/maintenance/Control".
#include <QLatin1String>
#include <QString>
#include <QtDebug>
#include <cstdio>

namespace logsite {

constexpr QLatin1String module(const char* file) {
    int length = 0;
    int dot = -1;
    for (const char* c = file; *c; ++c, ++length)
        if (*c == '.')
            dot = length;
        else if (*c == '/')
            dot = -1;
    return QLatin1String(file, dot >= 0 ? dot : length);
}

// A line printed on standard output, as the system's tools have always read it there, flushed at
// once and written to the log through log (a LOG_ macro's stream) too, so that nothing is lost
// when standard output is a pipe or nobody reads it.
inline void printAndLog(QDebug log, const QString& line) {
    std::fputs((line + '\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
    log << line;
}

}  // namespace logsite

#define LOG_DEBUG() qDebug().noquote() << ::logsite::module(__FILE__) << __func__
#define LOG_INFO() qInfo().noquote() << ::logsite::module(__FILE__) << __func__
#define LOG_WARNING() qWarning().noquote() << ::logsite::module(__FILE__) << __func__
#define LOG_CRITICAL() qCritical().noquote() << ::logsite::module(__FILE__) << __func__
