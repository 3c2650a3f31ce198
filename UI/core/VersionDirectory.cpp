#include "UI/core/VersionDirectory.h"

#include <QDir>
#include <QRegularExpression>
#include <array>

namespace {

using Version = std::array<qulonglong, 3>;

bool parseVersion(const QString& name, Version& out) {
    static const QRegularExpression form("^([0-9]+)\\.([0-9]+)\\.([0-9]+)$");
    const QRegularExpressionMatch m = form.match(name);
    if (!m.hasMatch()) return false;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        out[i] = m.captured(i + 1).toULongLong(&ok);
        if (!ok) return false;
    }
    return true;
}

}  // namespace

QString newestVersionName(const QString& dir) {
    QString newest;
    Version newestVersion{};
    const QStringList names =
        QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        Version v;
        if (!parseVersion(name, v)) continue;
        if (newest.isEmpty() || v > newestVersion) {
            newest = name;
            newestVersion = v;
        }
    }
    return newest.isEmpty() ? QString("1.0.0") : newest;
}
