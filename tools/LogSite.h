#pragma once
// One form for every log line: the source module and the function first, then the text.
// The build maps the source folder away, so __FILE__ reads "UI/maintenance/Control.cpp" and the
// module "UI/maintenance/Control".
#include <QLatin1String>
#include <QtDebug>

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

}  // namespace logsite

#define LOG_DEBUG() qDebug().noquote() << ::logsite::module(__FILE__) << __func__
#define LOG_INFO() qInfo().noquote() << ::logsite::module(__FILE__) << __func__
#define LOG_WARNING() qWarning().noquote() << ::logsite::module(__FILE__) << __func__
#define LOG_CRITICAL() qCritical().noquote() << ::logsite::module(__FILE__) << __func__
