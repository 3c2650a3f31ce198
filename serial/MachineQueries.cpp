// Machine queries and heater commands.
#include <QDebug>
#include <QRegularExpression>
#include <QStringList>
#include <mutex>

#include "serial/SerialObject.h"
#include "serial/TextHelpers.h"
#include "tools/LogSite.h"

namespace {

// Text that is not a whole decimal number gives 0, so "210.5" reads as 0, just like an empty
// field.
int wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// The nozzle temperature: between the first ":" and the blank after it.
int nozzleField(const QString& reply) {
    QByteArray source = reply.toLatin1();
    char field[15] = {};
    if (!pickStrEndStr(source.data(), ":", " ", field, sizeof field)) return 0;
    return wholeNumber(QString::fromLatin1(field));
}

// The bed temperature: the fifth field of the reply split at blanks and colons.
int bedField(const QString& reply) {
    // For example "T0:210 /210 B:60 /60" splits into T0, 210, /210, B, 60, /60, and index 4 is the
    // bed's 60. Empty parts are skipped, so doubled blanks do not shift the index. The pattern is
    // static and is built once.
    static const QRegularExpression separators("[ :]");
    const QStringList parts = reply.split(separators, Qt::SkipEmptyParts);
    return parts.size() > 4 ? wholeNumber(parts[4]) : 0;
}

bool idleReply(const QString& reply) {
    // The size test guards the index: a reply of three characters or fewer counts as not idle.
    return reply.size() > 3 && reply[3] == 'F';
}

}  // namespace

// The exchange with the board runs before the lock is taken, so temperatureReply does not block
// for its length. The reply is stored even when it is an error text, but the two temperatures
// change only when it begins with "T"; otherwise they keep their last readings.
QString SerialObject::hostHeartCheckTemperature() {
    const QString reply = serialCheckCode("M105");
    std::lock_guard<std::mutex> lock(m_temperatureMutex);
    m_temperatureReply = reply;
    if (!reply.startsWith('T')) {
        LOG_DEBUG() << "Check temperature error: " << '"' + reply + '"';
        return reply;
    }
    m_nozzleCurrentTemp = nozzleField(reply);
    m_platformCurrentTemp = bedField(reply);
    return reply;
}

QString SerialObject::temperatureReply() const {
    std::lock_guard<std::mutex> lock(m_temperatureMutex);
    return m_temperatureReply;
}

QString SerialObject::platformTemp() const {
    std::lock_guard<std::mutex> lock(m_textMutex);
    return m_platformTemp;
}

// Both queries are sent before either reply is judged. The machine counts as still only if both
// replies are idle, so a failed or garbled reply reads as moving.
bool SerialObject::isMoving() {
    const QString queue = serialCheckCode("M122");
    const QString motion = serialCheckCode("M121");
    return !(idleReply(queue) && idleReply(motion));
}

bool SerialObject::Heating(int temp) {
    // The target to wait for is stored even if the delivery below fails.
    c_printNeedTemp = temp;
    const QString code = "M104 S" + QString::number(temp) + " T0";
    LOG_DEBUG() << '"' + code + '"';
    return deliverHeater(code);
}

bool SerialObject::HeatingPlatform(int temp) {
    {
        std::lock_guard<std::mutex> lock(m_textMutex);
        m_platformTemp = QString::number(temp);
    }
    const QString code = "M140 S" + QString::number(temp);
    LOG_DEBUG() << '"' + code + '"';
    return deliverHeater(code);
}

bool SerialObject::HeatingQuentaII(int temp0, int platform) {
    // A target the user changed during the job survives a pause and a resume.
    if (platformTempAdjusted) platform = adjustedPlatformTemp;
    if (nozzleTempAdjusted) temp0 = adjustedNozzleTemp;
    const QString bed = "M140 S" + QString::number(platform);
    LOG_DEBUG() << '"' + bed + '"';
    const bool bedSent = deliverHeater(bed);
    c_printNeedTemp = temp0;
    const QString nozzle = "M104 S" + QString::number(temp0) + " T0";
    LOG_DEBUG() << "send temp:" << temp0 << '"' + nozzle + '"';
    const bool nozzleSent = deliverHeater(nozzle);
    {
        std::lock_guard<std::mutex> lock(m_textMutex);
        m_platformTemp = QString::number(platform);
    }
    // Both commands have been tried by now; true means that both were delivered.
    return bedSent && nozzleSent;
}

bool SerialObject::stopQuentaIIHeating() {
    // Each result is stored before they are combined, so a failure at the bed does not keep the
    // nozzle from being switched off.
    const bool bedOff = deliverHeater("M140 S0");
    const bool nozzleOff = deliverHeater("M104 S0 T0");
    return bedOff && nozzleOff;
}

bool SerialObject::stopHeating() {
    return deliverHeater("M104 S0 T0");
}

void SerialObject::stopAndRemoveBuff() {
    // The reply is dropped, so the caller does not learn whether the command arrived.
    serialCheckCode("M112");
}
