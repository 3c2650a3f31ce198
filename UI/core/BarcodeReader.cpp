#include "UI/core/BarcodeReader.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QString>
#include <QtDebug>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "tools/LogSite.h"

namespace barcode {

namespace {

constexpr int kEnterKey = KEY_ENTER;  // 28
constexpr int kHighestKey = 256;
constexpr int kLedCodes = 15;

QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

char keyCharacter(int code) {
    static const char* const rows[][2] = {
        // first key code's row of the US layout, as the keys type it
        {"\x02", "1234567890"},  // KEY_1 .. KEY_0
        {"\x10", "QWERTYUIOP"},  // KEY_Q .. KEY_P
        {"\x1e", "ASDFGHJKL"},   // KEY_A .. KEY_L
        {"\x2c", "ZXCVBNM"},     // KEY_Z .. KEY_M
    };
    for (const auto& row : rows) {
        const int first = row[0][0];
        const int count = static_cast<int>(std::strlen(row[1]));
        if (code >= first && code < first + count) return row[1][code - first];
    }
    return 0;
}

bool LineAssembler::feed(const input_event& event, std::string& line) {
    if (event.type != EV_KEY || event.code > kHighestKey || event.value == 0) return false;
    if (event.code == kEnterKey) {
        LOG_DEBUG() << "1 code=" << QString::fromStdString(pending);
        line = overlong ? std::string() : pending;
        if (overlong)
            LOG_WARNING() << "a scanned line longer than" << kMaxLineLength << "characters is dropped";
        pending.clear();
        overlong = false;
        return true;
    }
    const char c = keyCharacter(event.code);
    if (c == 0) return false;
    LOG_DEBUG() << "input char: " << c;
    if (pending.size() < kMaxLineLength) {
        pending += c;
    } else {
        overlong = true;
    }
    return false;
}

Reader::Reader(std::string devicePath, LineHandler onLine, EndHandler onEnd)
    : devicePath(std::move(devicePath)), onLine(std::move(onLine)), onEnd(std::move(onEnd)) {}

Reader::~Reader() {
    stop();
}

int Reader::start() {
    if (thread.joinable()) return 1;
    const QString path = QString::fromStdString(devicePath);
    if (::access(devicePath.c_str(), R_OK) != 0) {
        const int error = errno;
        LOG_WARNING() << "device " << path << " not exist";
        return -error;
    }
    deviceFd = ::open(devicePath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (deviceFd < 0) {
        const int error = errno;
        LOG_WARNING() << "open device failed: " << errorText(error);
        return -error;
    }
    unsigned char eventTypes[4] = {};
    const bool inputDevice = ::ioctl(deviceFd, EVIOCGBIT(0, sizeof eventTypes), eventTypes) >= 0;
    const int queryError = errno;
    if (!inputDevice && queryError != ENOTTY && queryError != EINVAL) {
        LOG_WARNING() << "open device failed: " << errorText(queryError);
        closeDevice();
        return -EINVAL;
    }
    if (inputDevice && !(eventTypes[EV_KEY / 8] & (1u << (EV_KEY % 8)))) {
        LOG_WARNING() << "open device failed: " << errorText(EINVAL);
        closeDevice();
        return -EINVAL;
    }
    if (inputDevice) {
        for (int led = 0; led < kLedCodes; ++led) {
            input_event off{};
            off.input_event_sec = std::time(nullptr);  // with a 64-bit time_t the record has no timeval
            off.type = EV_LED;
            off.code = static_cast<__u16>(led);
            off.value = 0;
            if (::write(deviceFd, &off, sizeof off) != static_cast<ssize_t>(sizeof off)) {
                const int error = errno;
                LOG_WARNING() << "set device failed: " << errorText(error);
                closeDevice();
                return -error;
            }
        }
    }
    wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    try {
        if (wakeFd < 0) throw std::system_error(errno, std::generic_category());
        active = true;
        thread = std::thread([this] { run(); });
    } catch (const std::system_error& e) {
        active = false;
        LOG_WARNING() << QString("start input event monitor thread failed: %1\n").arg(e.what());
        closeDevice();
        return 0;
    }
    LOG_DEBUG() << "start input event monitor thread successfully\n";
    return 1;
}

int Reader::stop() {
    if (thread.joinable()) {
        const uint64_t one = 1;
        if (::write(wakeFd, &one, sizeof one) < 0) LOG_WARNING() << "cannot wake the reader";
        thread.join();
    }
    active = false;
    closeDevice();
    return 0;
}

void Reader::closeDevice() {
    if (deviceFd >= 0) ::close(deviceFd);
    if (wakeFd >= 0) ::close(wakeFd);
    deviceFd = wakeFd = -1;
}

void Reader::run() {
    LineAssembler assembler;
    input_event event{};
    std::size_t have = 0;  // bytes of the record read so far
    for (;;) {
        pollfd fds[2] = {{deviceFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (fds[1].revents) {
            return;  // stop(): not an end of the device
        }
        const ssize_t n = ::read(deviceFd, reinterpret_cast<char*>(&event) + have, sizeof event - have);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) {
            std::printf("ret = %d, (%s)\n", static_cast<int>(n),
                        n == 0 ? "end of input" : std::strerror(errno));
            std::fflush(stdout);
            break;
        }
        have += static_cast<std::size_t>(n);
        if (have < sizeof event) continue;
        have = 0;
        std::string line;
        if (assembler.feed(event, line)) {
            LOG_DEBUG() << "scanStr=" << QString::fromStdString(line);
            onLine(line);
        }
    }
    active = false;
    onEnd();
}

}  // namespace barcode
