/*
 * Drives GPIO lines by reading and writing small text files below paths::gpioDir(), where an
 * exported line has a directory "gpio<pin>". The set and get calls open and close a file each
 * time, while gpio_open hands out a descriptor that gpio_read and gpio_write reuse until
 * gpio_close. A line has to be exported before its direction, edge or value can be used, and
 * gpio_out runs that sequence in order. Nothing is remembered here between calls.
 */
#include "gpio/Gpio.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDebug>
#include <cerrno>
#include <cstdio>

#include "tools/LogSite.h"
#include "tools/Paths.h"

namespace {

std::string lineDir(unsigned pin) {
    return paths::gpioDir() + "/gpio" + std::to_string(pin);
}

std::string lineFile(unsigned pin, const char* name) {
    return lineDir(pin) + "/" + name;
}

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

// O_TRUNC does nothing on sysfs attributes and keeps a stand-in plain file to exactly the text written.
int writeText(const std::string& path, const std::string& text) {
    // Without O_CREAT, a path that vanished after the caller's check fails instead of leaving a
    // new file behind.
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return -errno;
    // The error is taken before close, which may overwrite errno.
    int result = ::write(fd, text.data(), text.size()) < 0 ? -errno : 0;
    ::close(fd);
    return result;
}

// Tests first so that a line that is not exported gives -EEXIST, where open alone would give
// -ENOENT.
int writeExisting(const std::string& path, const std::string& text) {
    if (!exists(path)) return -EEXIST;
    return writeText(path, text);
}

// One character from the current position: '0' is 0, anything else 1. An empty file holds no level.
int readLevel(int fd, unsigned* value) {
    char c = 0;
    ssize_t got = ::read(fd, &c, 1);
    if (got < 0) return -errno;
    if (got == 0) return -EIO;
    *value = c == '0' ? 0 : 1;
    return 0;
}

// "export" or "unexport", reporting an open failure under the label on standard error.
int openControl(const char* file, const char* label) {
    const std::string path = paths::gpioDir() + "/" + file;
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        // Saved first because perror may change errno.
        int error = errno;
        std::perror(label);
        return -error;
    }
    return fd;
}

// Takes over the descriptor and closes it on success and failure alike, so the caller must not use
// it again.
int writeNumber(int fd, unsigned pin) {
    const std::string number = std::to_string(pin);
    int result = ::write(fd, number.data(), number.size()) < 0 ? -errno : 0;
    ::close(fd);
    return result;
}

}  // namespace

int gpio_export(unsigned pin) {
    // Exporting twice is a success with nothing written.
    if (exists(lineDir(pin))) return 0;
    int fd = openControl("export", "gpio/export");
    return fd < 0 ? fd : writeNumber(fd, pin);
}

int gpio_unexport(unsigned pin) {
    if (!exists(lineDir(pin))) return 0;
    int fd = openControl("unexport", "gpio/export");
    if (fd < 0) return fd;
    if (int result = writeNumber(fd, pin); result < 0) {
        // The close in writeNumber may have changed errno, so it is put back from the result for
        // perror.
        errno = -result;
        std::perror("gpio/write");
    }
    return 0;
}

int gpio_set_direction(unsigned pin, const std::string& direction) {
    if (direction != "in" && direction != "out") return -EINVAL;
    return writeExisting(lineFile(pin, "direction"), direction);
}

int gpio_set_edge(unsigned pin, const std::string& edge) {
    if (edge != "falling" && edge != "rising") return -EINVAL;
    return writeExisting(lineFile(pin, "edge"), edge);
}

int gpio_set_value(unsigned pin, unsigned value) {
    if (value > 1) return -EINVAL;
    return writeExisting(lineFile(pin, "value"), value ? "1" : "0");
}

int gpio_get_value(unsigned pin, unsigned* value) {
    const std::string path = lineFile(pin, "value");
    if (!exists(path)) return -EEXIST;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -errno;
    int result = readLevel(fd, value);
    ::close(fd);
    return result;
}

int gpio_open(unsigned pin, int flags) {
    // There is no existence test here, so a missing line gives -ENOENT rather than -EEXIST.
    int fd = ::open(lineFile(pin, "value").c_str(), flags);
    if (fd < 0) {
        int error = errno;
        std::perror("gpio/fd_open");
        return -error;
    }
    return fd;
}

int gpio_close(int fd) {
    // A negative descriptor is accepted, so the result of a failed gpio_open can be passed in.
    if (fd >= 0) ::close(fd);
    return 0;
}

int gpio_read(int fd, unsigned* value) {
    // Reading moves the position past the character; without the rewind a second read could hit
    // the end, which readLevel turns into -EIO.
    if (::lseek(fd, 0, SEEK_SET) < 0) return -errno;
    return readLevel(fd, value);
}

int gpio_write(int fd, unsigned value) {
    if (::lseek(fd, 0, SEEK_SET) < 0) return -errno;
    return ::write(fd, value ? "1" : "0", 1) < 0 ? -errno : 0;
}

int gpio_out(unsigned pin, unsigned value) {
    int ret = gpio_export(pin);
    LOG_DEBUG() << "ret = " << ret;
    // The value is written only after the direction, and it is the value's result that the caller
    // gets: if the export left no value file, that is -EEXIST.
    gpio_set_direction(pin, "out");
    return gpio_set_value(pin, value);
}
