/*
 * Splits the board's reply lines into fields and turns single fields into values, keeping no state
 * between calls. Readers of numbers and of the endstop text report a failure apart from the value.
 * The yes-or-no readers fall back on an empty field when the reply is too short.
 */
#include "serial/BoardReplies.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "serial/BoardQueries.h"

namespace board {

namespace {

constexpr int kEndstopMinLength = 35;
constexpr int kEndstopStart = 3;
constexpr int kEndstopLength = 32;

// The field in whole degrees into out; out is left as it was when the field is missing or no
// number.
void readDegrees(const QStringList& parts, int index, int& out) {
    if (index >= parts.size()) return;
    if (const std::optional<int> degrees = wholeDegrees(parts.at(index))) out = *degrees;
}

}  // namespace

bool parseTemperatureReply(const QString& reply, Temperatures& out) {
    if (!reply.startsWith('T')) return false;
    static const QRegularExpression separators("[ :/]");
    // "T0:25/215 B:60/100" gives T0, 25, 215, B, 60, 100, hence the indices below.
    const QStringList parts = reply.split(separators, Qt::SkipEmptyParts);
    readDegrees(parts, 1, out.nozzle);
    readDegrees(parts, 2, out.nozzleTarget);
    readDegrees(parts, 4, out.platform);
    readDegrees(parts, 5, out.platformTarget);
    if (out.nozzleTarget < 1) out.nozzleTarget = 0;
    return true;
}

bool endstopTextFromReply(const QString& reply, QString& text) {
    if (reply.size() < kEndstopMinLength) return false;
    text = reply.mid(kEndstopStart, kEndstopLength);
    return true;
}

std::optional<float> positionFromReply(const QString& reply, int part) {
    static const QRegularExpression separators("[ :]");
    const QStringList parts = reply.split(separators, Qt::SkipEmptyParts);
    if (!reply.startsWith("ok") || parts.size() <= part) return std::nullopt;
    bool ok = false;
    const float value = parts.at(part).trimmed().toFloat(&ok);
    // toFloat accepts "nan" and "inf" as numbers, so ok alone is not enough.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<float> ePositionFromReply(const QString& reply) {
    return positionFromReply(reply, kEPart);
}

bool motionFinished(const QString& reply) {
    // A doubled blank makes field 1 empty, which reads as still moving.
    return reply.split(' ').value(1).trimmed() == "F";
}

bool filamentPresent(const QString& reply) {
    if (reply.contains("Fail")) return true;
    return reply.split(' ').value(1).trimmed() == "T";
}

bool probeInAnswer(const QString& reply) {
    // Empty parts are skipped here, so extra blanks do not shift the word, unlike in
    // motionFinished.
    return reply.split(' ', Qt::SkipEmptyParts).value(1).trimmed() == "T";
}

QString boardVersion(const QString& reply) {
    const QString field = reply.split(' ').value(1).trimmed();
    // A negative count makes right() return the whole field; a two-character field gives an empty
    // version.
    return field.right(field.size() - 2);
}

}  // namespace board
