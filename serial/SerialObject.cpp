#include "serial/SerialObject.h"

#include <fcntl.h>
#include <poll.h>

#include <QDebug>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>

#include "gpio/Gpio.h"
#include "serial/LinkTexts.h"
#include "serial/Serial.h"
#include "tools/LogSite.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kGpioMutexWait = std::chrono::milliseconds(60000);
constexpr auto kPollPeriod = std::chrono::milliseconds(10);
// A line that stays quiet this long carries no more of an earlier answer; a line that keeps
// talking is not waited for longer than the limit.
constexpr int kQuietLineMs = 50;
constexpr int kDrainLimitMs = 2000;
// Once every reply of the link test has come (within a millisecond or so), a short quiet shows
// that nothing else follows them.
constexpr int kAfterTestRepliesQuietMs = 2;
constexpr int kLinkTestFrames = 3;

using SendStatus = BoardLink::SendStatus;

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

SerialObject::SerialObject(EngineStores stores)
    : m_engine(*this, stores),
      adjustedPlatformTemp(m_engine.adjustedPlatformTemp),
      adjustedNozzleTemp(m_engine.adjustedNozzleTemp),
      platformTempAdjusted(m_engine.platformTempAdjusted),
      nozzleTempAdjusted(m_engine.nozzleTempAdjusted) {
    LOG_CRITICAL();
    // The engine's signals are this object's: pages connect them here.
    const auto forward = [this](auto engineSignal, auto ownSignal) {
        connect(&m_engine, engineSignal, this, ownSignal, Qt::DirectConnection);
    };
    forward(&PrintEngine::sendPrintPersent, &SerialObject::sendPrintPersent);
    forward(&PrintEngine::printOver, &SerialObject::printOver);
    forward(&PrintEngine::printPause, &SerialObject::printPause);
    forward(&PrintEngine::printResume, &SerialObject::printResume);
    forward(&PrintEngine::printStart, &SerialObject::printStart);
    forward(&PrintEngine::printQuit, &SerialObject::printQuit);
    forward(&PrintEngine::readM25, &SerialObject::readM25);
    forward(&PrintEngine::printFailed, &SerialObject::printFailed);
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
    std::lock_guard<std::mutex> lock(Imutex);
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
    std::lock_guard<std::mutex> lock(Imutex);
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
    std::lock_guard<std::mutex> lock(m_serial_mutex);
    Serial* serial = m_serial.load();
    if (serial && serial->close() != 0) printLine(serial->errmsg());
}

void SerialObject::holdClosed() {
    LOG_CRITICAL() << "close serial device until it is opened again";
    std::lock_guard<std::mutex> lock(m_serial_mutex);
    m_heldClosed = true;
    Serial* serial = m_serial.load();
    if (serial && serial->close() != 0) printLine(serial->errmsg());
}

bool SerialObject::serialReopen() {
    std::lock_guard<std::mutex> lock(m_serial_mutex);
    Serial* serial = m_serial.load();
    if (!serial) return false;
    m_heldClosed = false;
    if (serial->close() != 0) printLine(serial->errmsg());
    if (serial->open() != 0) {
        printLine(serial->errmsg());
        return false;
    }
    return true;
}

void SerialObject::serialSendTest() {
    LOG_CRITICAL();
    std::lock_guard<std::mutex> lock(m_serial_mutex);
    Serial* serial = m_serial.load();
    if (!serial || m_heldClosed) return;
    for (int i = 0; i < kLinkTestFrames; ++i)
        if (serial->send("M103") == 0) ++m_testRepliesDue;
    m_drainFirst = true;
}

int SerialObject::serialPrint(QString path) {
    const int result = m_engine.serialPrint(path);
    if (Serial* serial = m_serial.load()) serial->controlInit();
    return result;
}

SerialObject::SendResult SerialObject::exchange(const std::string& cmd) {
    Serial* serial = m_serial.load();
    // Pages and workers call from slots and threads, where an exception would end the program.
    if (!serial) {
        LOG_WARNING() << " m_serial is null.";
        return {SendStatus::NotSent, linktext::kSendFailed, QString()};
    }
    // Not even reopened by a failure, as it would be after serialClose.
    if (m_heldClosed) return {SendStatus::NotSent, linktext::kSendFailed, QString()};
    // Refused before the flush: a frame that cannot be written must not wait out a read.
    if (!Serial::fitsFrame(cmd)) {
        LOG_WARNING() << "command of" << cmd.size() << "bytes:" << linktext::kFrameTooLong;
        return {SendStatus::Refused, linktext::kFrameTooLong, QString()};
    }
    // Bytes that came after the last reply belong to no command of ours, and more of them may
    // still be on the wire: a reply is never paired with a later command.
    if (m_drainFirst || serial->inputPending())
        serial->drainUntilQuiet(kQuietLineMs, kDrainLimitMs, m_testRepliesDue, kAfterTestRepliesQuietMs);
    m_drainFirst = false;
    m_testRepliesDue = 0;
    std::string reply;
    serial->tcflush();
    serial->send(cmd);
    pauseOneMicrosecond();
    int got = serial->recv(reply);
    if (got < 0) {
        serial->tcflush();
        serial->send(cmd);
        got = serial->recv(reply);
    }
    if (got < 0) {
        LOG_WARNING() << QString::fromStdString(cmd) + " send & recv error.";
        printLine(serial->errmsg());
        serial->close();
        serial->open();
        // The board may still answer the command it got.
        m_drainFirst = true;
        return {SendStatus::NoReply, linktext::kSendFailed, QString()};
    }
    m_drainFirst = serial->lastReplyBroken();
    const QString text = QString::fromStdString(reply);
    return {SendStatus::Accepted, text, got < static_cast<int>(Serial::MAX_COM_BUF) ? text : QString()};
}

std::string SerialObject::serialSendBase(std::string cmd) {
    return exchange(cmd).reply.toStdString();
}

SerialObject::SendResult SerialObject::lockedExchange(const std::string& cmd) {
    std::lock_guard<std::mutex> lock(m_serial_mutex);
    return exchange(cmd);
}

SerialObject::SendResult SerialObject::sendImmediate(const QString& code) {
    return lockedExchange(code.toStdString());
}

QString SerialObject::serialCheckCode(QString code) {
    return sendImmediate(code).reply;
}

QString SerialObject::serialSendCode(QString code) {
    return sendFlowControlled(code).reply;
}

SerialObject::SendResult SerialObject::sendFlowControlled(const QString& code,
                                                          std::chrono::milliseconds slotWait) {
    const std::string cmd = code.toStdString();
    // Waiting for a slot would be in vain.
    if (!Serial::fitsFrame(cmd)) return lockedExchange(cmd);

    std::unique_lock<TimedLock> flowControl(m_gpio_mutex, kGpioMutexWait);
    if (!flowControl.owns_lock()) {
        LOG_DEBUG() << " obtian m_gpio_mutex failed: timeout";
        return {SendStatus::NotSent, linktext::kGpioMutexTimeout, QString()};
    }
    if (bufsizeFlag < 1 &&
        statusCheck(std::min(slotWait, std::chrono::milliseconds(m_slotWaitMs.load()))) != 0) {
        flowControl.unlock();
        LOG_DEBUG() << "statusCheck failed";
        return {SendStatus::NotSent, linktext::kStatusCheckFailed, QString()};
    }
    flowControl.unlock();
    if (bufsizeFlag < 1) {
        LOG_DEBUG() << "not run this";
        return {SendStatus::NotSent, QString(), QString()};
    }

    SendResult done = lockedExchange(cmd);
    if (done.status != SendStatus::Accepted) return done;
    int count = 0;
    if (parseResult(done.reply.toStdString(), count) != 0) {
        LOG_DEBUG() << "Unknown result: " << '"' + done.reply + '"'
                    << " [bufsizeFlag]: " << bufsizeFlag.load();
        return {SendStatus::NoSlotCount, linktext::kNoSlotCount, done.line};
    }
    bufsizeFlag = count;
    return done;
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
    const bool unreadable = result != 0;
    if (unreadable && !m_lineUnreadable)
        LOG_WARNING() << "gpio_read failed: " << std::strerror(-result) << "; asking the board instead";
    m_lineUnreadable = unreadable;
    return !unreadable;
}

// One look at a full buffer: 1 while the line still reads 1, 0 when the wait is over (or the
// line cannot be read: the board is asked then), -1 on a poll failure. A look lasts 10 ms also where poll()
// returns at once (a plain file stands in for sysfs).
int SerialObject::pollBufferLine(unsigned& level) {
    const auto started = Clock::now();
    pollfd line{m_gpioBufCheckFd, POLLPRI, 0};
    const int ready = ::poll(&line, 1, static_cast<int>(kPollPeriod.count()));
    if (ready < 0 && errno != EINTR) {
        LOG_DEBUG() << "poll error: " << std::strerror(errno);
        return -1;
    }
    if (ready > 0 && !(line.revents & POLLPRI)) return 0;
    if (!readBufferLine(level)) return 0;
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

int SerialObject::statusCheck(std::chrono::milliseconds limit) {
    const long long maxPolls = limit / kPollPeriod;  // a long has 32 bits on the board
    long long polls = 0;
    // Every look, at the line or at a board that reports no slot, is paced and counted.
    auto outOfPolls = [&polls, maxPolls]() {
        if (polls <= maxPolls) return false;
        LOG_WARNING() << "again check gpio count more than 10 ";
        return true;
    };
    while (bufsizeFlag < 1) {
        // A line that cannot be read says nothing: the board is asked instead, at the same pace.
        unsigned level = 0;
        if (!readBufferLine(level)) level = 0;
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
