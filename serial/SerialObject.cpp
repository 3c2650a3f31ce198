#include "serial/SerialObject.h"

#include <fcntl.h>
#include <poll.h>

#include <QDebug>
#include <QMutexLocker>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <thread>

#include "gpio/Gpio.h"
#include "serial/LinkTexts.h"
#include "serial/Serial.h"
#include "tools/LogSite.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGpioMutexWaitMs = 60000;
constexpr int kMaxBufferPolls = 20000;  // of 10 ms each: about 200 s
constexpr auto kPollPeriod = std::chrono::milliseconds(10);
constexpr char16_t kInitSerialUnknownError = 0x1002;
constexpr int kLinkTestAnswerWaitMs = 100;

// The board is given a moment between frame and read. A 1 µs sleep would cost the thread's timer
// slack (some 50 µs), so the moment is waited out instead.
void pauseOneMicrosecond() {
    const auto until = Clock::now() + std::chrono::microseconds(1);
    while (Clock::now() < until) {
    }
}

void printLine(const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace

SerialObject* SerialObject::getInstance(const QString& dev, int buffCheckPin) {
    static SerialObject instance;
    if (instance.m_serial.load()) return &instance;
    return instance.openLink(dev, buffCheckPin) ? &instance : nullptr;
}

SerialObject::SerialObject() {
    LOG_CRITICAL();
}

SerialObject::~SerialObject() {
    LOG_CRITICAL();
    if (Serial* serial = m_serial.exchange(nullptr)) {
        serial->close();
        delete serial;
    }
    gpio_close(m_gpioBufCheckFd.exchange(-1));
}

bool SerialObject::openLink(const QString& dev, int buffCheckPin) {
    QMutexLocker lock(&Imutex);
    if (m_serial.load()) return true;
    Serial* serial = serialOpen(dev);
    if (m_gpioBufCheckFd.load() < 0) m_gpioBufCheckFd = gpioBufCheckInit(buffCheckPin);
    LOG_CRITICAL() << "buffCheckPin=" << buffCheckPin << "m_gpioBufCheckFd=" << m_gpioBufCheckFd.load();
    this->dev = dev;
    // Published last: a thread that finds the link open also finds the line prepared.
    m_serial.store(serial);
    return serial != nullptr;
}

QString SerialObject::device() const {
    QMutexLocker lock(&Imutex);
    return dev;
}

Serial* SerialObject::serialOpen(const QString& dev) {
    LOG_CRITICAL() << "new a serial device";
    auto* serial = new Serial(dev.toStdString());
    if (serial->open() != 0) {
        printLine(serial->errmsg());
        delete serial;
        return nullptr;
    }
    const int probe = serial->dumpBoot();
    LOG_CRITICAL() << "dumpBoot ret:" << probe;
    return serial;
}

int SerialObject::gpioBufCheckInit(int pin) {
    const auto line = static_cast<unsigned>(pin);
    gpio_export(line);
    gpio_set_direction(line, "in");
    gpio_set_edge(line, "falling");
    return gpio_open(line, O_RDONLY | O_CLOEXEC);
}

void SerialObject::serialClose() {
    LOG_CRITICAL() << "close serial device";
    // Serial is not thread-safe: wait for an exchange under way.
    QMutexLocker lock(&m_serial_mutex);
    Serial* serial = m_serial.load();
    if (serial && serial->close() != 0) printLine(serial->errmsg());
}

void SerialObject::serialSendTest() {
    LOG_CRITICAL();
    QMutexLocker lock(&m_serial_mutex);
    Serial* serial = m_serial.load();
    if (!serial) return;
    for (int i = 0; i < 3; ++i) serial->send("M103");
    // The next exchange flushes both directions; on a UART that would cut frames still in flight.
    serial->waitUntilAnswered(kLinkTestAnswerWaitMs);
}

SerialObject::Exchange SerialObject::exchange(const std::string& cmd) {
    Serial* serial = m_serial.load();
    if (!serial) {
        LOG_WARNING() << " m_serial is null.";
        throw std::runtime_error(QString(QChar(kInitSerialUnknownError)).toStdString());
    }
    // Refused before the flush: a frame that cannot be written must not wait out a read.
    if (!Serial::fitsFrame(cmd)) {
        LOG_WARNING() << "command of" << cmd.size() << "bytes:" << linktext::kFrameTooLong;
        return {Exchange::Refused, linktext::kFrameTooLong};
    }
    std::string reply;
    serial->tcflush();
    serial->send(cmd);
    pauseOneMicrosecond();
    if (serial->recv(reply) >= 0) return {Exchange::Replied, reply};
    serial->tcflush();
    serial->send(cmd);
    if (serial->recv(reply) >= 0) return {Exchange::Replied, reply};
    LOG_WARNING() << QString::fromStdString(cmd) + " send & recv error.";
    printLine(serial->errmsg());
    serial->close();
    serial->open();
    return {Exchange::NoReply, linktext::kSendFailed};
}

std::string SerialObject::serialSendBase(std::string cmd) {
    return exchange(cmd).text;
}

SerialObject::Exchange SerialObject::lockedExchange(const std::string& cmd) {
    QMutexLocker lock(&m_serial_mutex);
    return exchange(cmd);
}

QString SerialObject::serialCheckCode(QString code) {
    QMutexLocker lock(&m_serial_mutex);
    return QString::fromStdString(serialSendBase(code.toStdString()));
}

QString SerialObject::serialSendCode(QString code) {
    return sendFlowControlled(code).reply;
}

SerialObject::SendResult SerialObject::sendFlowControlled(const QString& code) {
    const std::string cmd = code.toStdString();
    // Waiting for a slot would be in vain.
    if (!Serial::fitsFrame(cmd))
        return {SendStatus::Refused, QString::fromStdString(lockedExchange(cmd).text)};

    if (!m_gpio_mutex.tryLock(kGpioMutexWaitMs)) {
        LOG_DEBUG() << " obtian m_gpio_mutex failed: timeout";
        return {SendStatus::NotSent, linktext::kGpioMutexTimeout};
    }
    if (bufsizeFlag < 1 && statusCheck() != 0) {
        m_gpio_mutex.unlock();
        LOG_DEBUG() << "statusCheck failed";
        return {SendStatus::NotSent, linktext::kStatusCheckFailed};
    }
    m_gpio_mutex.unlock();
    if (bufsizeFlag < 1) {
        LOG_DEBUG() << "not run this";
        return {SendStatus::NotSent, QString()};
    }

    const Exchange done = lockedExchange(cmd);
    const QString reply = QString::fromStdString(done.text);
    if (done.outcome == Exchange::NoReply) return {SendStatus::NoReply, reply};
    int count = 0;
    if (parseResult(done.text, count) != 0) {
        LOG_DEBUG() << "Unknown result: " << '"' + reply + '"' << " [bufsizeFlag]: " << bufsizeFlag.load();
        return {SendStatus::NoSlotCount, linktext::kNoSlotCount};
    }
    bufsizeFlag = count;
    return {SendStatus::Accepted, reply};
}

int SerialObject::parseResult(std::string reply, int& out) {
    const std::size_t digit = reply.find_first_of("0123456789");
    if (digit == std::string::npos) return -1;
    const long value = std::strtol(reply.c_str() + digit, nullptr, 10);
    out = static_cast<int>(std::min<long>(value, std::numeric_limits<int>::max()));
    return 0;
}

bool SerialObject::readBufferLine(unsigned& level) {
    const int result = gpio_read(m_gpioBufCheckFd, &level);
    if (result == 0) return true;
    LOG_WARNING() << "gpio_read failed: " << std::strerror(-result);
    return false;
}

// One look at a full buffer: 1 while the line still reads 1, 0 when the wait is over, -1 on a
// failure. A look lasts 10 ms also where poll() returns at once (a plain file stands in for sysfs).
int SerialObject::pollBufferLine(unsigned& level) {
    const auto started = Clock::now();
    pollfd line{m_gpioBufCheckFd, POLLPRI, 0};
    const int ready = ::poll(&line, 1, static_cast<int>(kPollPeriod.count()));
    if (ready < 0 && errno != EINTR) {
        LOG_DEBUG() << "poll error: " << std::strerror(errno);
        return -1;
    }
    if (ready > 0 && !(line.revents & POLLPRI)) return 0;
    if (!readBufferLine(level)) return -1;
    if (level == 0) return 0;
    if (ready > 0) LOG_DEBUG() << "bufcheckvalue=" << level;
    std::this_thread::sleep_until(started + kPollPeriod);
    return 1;
}

// "M117" answers the free-slot count; false (logged) when the reply holds no number.
bool SerialObject::askFreeSlots() {
    const QString reply = serialCheckCode("M117");
    int count = 0;
    if (parseResult(reply.toStdString(), count) != 0) {
        LOG_DEBUG() << "Unknown result: " << '"' + reply + '"' << " [bufsizeFlag]: " << bufsizeFlag.load();
        return false;
    }
    bufsizeFlag = count;
    return true;
}

int SerialObject::statusCheck() {
    int polls = 0;
    // Every look, at the line or at a board that reports no slot, is paced and counted.
    auto outOfPolls = [&polls]() {
        if (polls <= kMaxBufferPolls) return false;
        LOG_WARNING() << "again check gpio count more than 10 ";
        return true;
    };
    while (bufsizeFlag < 1) {
        unsigned level = 0;
        if (!readBufferLine(level)) return -1;
        while (level == 1) {
            if (outOfPolls()) return -1;
            ++polls;
            const int look = pollBufferLine(level);
            if (look < 0) return -1;
            if (look == 0) break;
        }
        const auto asked = Clock::now();
        if (!askFreeSlots()) return -1;
        if (bufsizeFlag >= 1) break;
        if (outOfPolls()) return -1;
        ++polls;
        std::this_thread::sleep_until(asked + kPollPeriod);
    }
    return 0;
}
