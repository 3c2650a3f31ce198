/*
 * Imitates GPIO lines with ordinary files. The constructor creates them all before it opens
 * bufferValue_, which the later rewrites of the buffer line go through. setBufferFull and
 * setBufferUnreadable share the remembered level and writeBufferValue, while resetPulsed works the
 * other way and polls the reset file for changes made by the program.
 */
#include "simulator/GpioFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "simulator/SystemError.h"

namespace sim {

namespace {

// Creates or rewrites a file in place, keeping its inode for anyone who has it open.
UniqueFd writeInPlace(const std::string& path, const std::string& contents) {
    // Opened without O_TRUNC: the new bytes go in first and ftruncate then cuts the rest of a
    // longer old value, so a reader does not meet an emptied file.
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (!fd.valid()) throwSystemError("open " + path);
    if (::pwrite(fd.get(), contents.data(), contents.size(), 0) != static_cast<ssize_t>(contents.size()) ||
        ::ftruncate(fd.get(), static_cast<off_t>(contents.size())) != 0)
        throwSystemError("write " + path);
    return fd;
}

std::string pinDir(const std::string& gpioDir, int pin) {
    return gpioDir + "/gpio" + std::to_string(pin);
}

void makePin(const std::string& gpioDir, int pin, const char* direction, const char* value) {
    std::filesystem::create_directories(pinDir(gpioDir, pin));
    writeInPlace(pinDir(gpioDir, pin) + "/direction", direction);
    writeInPlace(pinDir(gpioDir, pin) + "/edge", "none\n");
    writeInPlace(pinDir(gpioDir, pin) + "/value", value);
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

GpioFiles::GpioFiles(const std::string& gpioDir) : resetValuePath_(pinDir(gpioDir, kResetPin) + "/value") {
    std::filesystem::create_directories(gpioDir);
    writeInPlace(gpioDir + "/export", "");
    writeInPlace(gpioDir + "/unexport", "");
    makePin(gpioDir, kBufferFullPin, "in\n", "0\n");
    makePin(gpioDir, kResetPin, "out\n", "1\n");
    bufferValue_ =
        UniqueFd(::open((pinDir(gpioDir, kBufferFullPin) + "/value").c_str(), O_WRONLY | O_CLOEXEC));
    if (!bufferValue_.valid()) throwSystemError("open gpio131 value");
    struct stat st {};
    // Marks the "1" written above as already seen, so it is not taken for a change by the program.
    if (::stat(resetValuePath_.c_str(), &st) == 0) resetSeen_ = st.st_mtim;
}

void GpioFiles::setBufferFull(bool full) {
    if (full == bufferFull_) return;
    bufferFull_ = full;
    // The level is remembered even while the line is unreadable, and undoing that state writes it
    // out.
    if (!bufferUnreadable_) writeBufferValue();
}

void GpioFiles::setBufferUnreadable(bool unreadable) {
    bufferUnreadable_ = unreadable;
    if (unreadable)
        while (::ftruncate(bufferValue_.get(), 0) != 0 && errno == EINTR) {
        }
    else
        writeBufferValue();
}

void GpioFiles::writeBufferValue() {
    ssize_t written;
    // Both values are two bytes long, so overwriting from offset 0 needs no truncation.
    do written = ::pwrite(bufferValue_.get(), bufferFull_ ? "1\n" : "0\n", 2, 0);
    while (written < 0 && errno == EINTR);
}

bool GpioFiles::resetPulsed() {
    struct stat st {};
    if (::stat(resetValuePath_.c_str(), &st) != 0 || sameTime(st.st_mtim, resetSeen_)) return false;
    UniqueFd fd(::open(resetValuePath_.c_str(), O_RDONLY | O_CLOEXEC));
    char level = 0;
    // resetSeen_ still holds the old time here, which is what makes the next call read again.
    if (!fd.valid() || ::read(fd.get(), &level, 1) != 1) return false;  // caught mid-write: look again
    resetSeen_ = st.st_mtim;
    // One call has to read "0" before a later call that reads "1" reports a pulse.
    bool pulsed = resetLevel_ == '0' && level == '1';
    if (level == '0' || level == '1') resetLevel_ = level;
    return pulsed;
}

}  // namespace sim
