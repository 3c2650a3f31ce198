/*
 * Asks the board for its state over the link and turns the reply text into numbers and flags. A
 * temperature query stores its reply under the mutex, then updates the atomics that other threads
 * read without a lock. The motion test keeps nothing and judges two fresh replies.
 */
#include "serial/BoardQueries.h"

#include <QDebug>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <limits>

#include "serial/TextHelpers.h"
#include "tools/LogSite.h"

namespace {

int degreesOrZero(const QString& field) {
    return wholeDegrees(field).value_or(0);
}

// The nozzle temperature: between the first ":" and the blank after it.
int nozzleField(const QString& reply) {
    QByteArray source = reply.toLatin1();
    char field[15] = {};
    if (!pickStrEndStr(source.data(), ":", " ", field, sizeof field)) return 0;
    return degreesOrZero(QString::fromLatin1(field));
}

// The bed temperature: the fifth field of the reply split at blanks and colons.
int bedField(const QString& reply) {
    static const QRegularExpression separators("[ :]");
    const QStringList parts = reply.split(separators, Qt::SkipEmptyParts);
    // "T:25.3 /0.0 B:24.8 /0.0" splits into T, 25.3, /0.0, B and 24.8, so index 4 gives 24.
    return parts.size() > 4 ? degreesOrZero(parts[4]) : 0;
}

bool idleReply(const QString& reply) {
    return reply.size() > 3 && reply[3] == 'F';
}

}  // namespace

std::optional<int> wholeDegrees(const QString& field) {
    bool ok = false;
    const double value = field.trimmed().toDouble(&ok);
    // Converting NaN, an infinity or a value beyond int would be undefined, so these are refused
    // before the cast.
    if (!ok || !std::isfinite(value) || std::fabs(value) >= std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

QString BoardQueries::hostHeartCheckTemperature() {
    const QString reply = m_link.sendImmediate("M105").reply;
    // Taken only after the exchange, so a reader of the stored reply does not wait for the serial
    // link.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_temperatureReply = reply;
    m_lastQueryRead = reply.startsWith('T');
    if (!m_lastQueryRead) {
        LOG_DEBUG() << "Check temperature error: " << '"' + reply + '"';
        return reply;
    }
    m_nozzleCurrentTemp = nozzleField(reply);
    m_platformCurrentTemp = bedField(reply);
    return reply;
}

QString BoardQueries::temperatureReply() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_temperatureReply;
}

bool BoardQueries::isMoving() {
    const QString queue = m_link.sendImmediate("M122").reply;
    const QString motion = m_link.sendImmediate("M121").reply;
    // Both queries have been sent by now, whatever the first one answered.
    return !(idleReply(queue) && idleReply(motion));
}
