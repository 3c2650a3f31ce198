#include "UI/StatusReplies.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr int kEndstopMinLength = 35;
constexpr int kEndstopStart = 3;
constexpr int kEndstopLength = 32;
constexpr int kEPart = 8;

bool partAsInt(const QStringList& parts, int index, int& out) {
    if (index >= parts.size()) return false;
    bool ok = false;
    const int value = parts.at(index).trimmed().toInt(&ok);
    if (ok) out = value;
    return ok;
}

}  // namespace

bool parseTemperatureReply(const QString& reply, Temperatures& out) {
    if (!reply.startsWith('T')) return false;
    static const QRegularExpression separators("[ :/]");
    const QStringList parts = reply.split(separators, Qt::SkipEmptyParts);
    Temperatures read;
    if (!partAsInt(parts, 1, read.nozzle) || !partAsInt(parts, 2, read.nozzleTarget) ||
        !partAsInt(parts, 4, read.platform) || !partAsInt(parts, 5, read.platformTarget))
        return false;
    if (read.nozzleTarget < 1) read.nozzleTarget = 0;
    out = read;
    return true;
}

bool endstopTextFromReply(const QString& reply, QString& text) {
    if (reply.size() < kEndstopMinLength) return false;
    text = reply.mid(kEndstopStart, kEndstopLength);
    return true;
}

float positionFromReply(const QString& reply, int part) {
    static const QRegularExpression separators("[ :]");
    const QStringList parts = reply.split(separators, Qt::SkipEmptyParts);
    if (parts.size() <= part) return 0;
    bool ok = false;
    const float value = parts.at(part).trimmed().toFloat(&ok);
    return ok ? value : 0;
}

float ePositionFromReply(const QString& reply) {
    return positionFromReply(reply, kEPart);
}
