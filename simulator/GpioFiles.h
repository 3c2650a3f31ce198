#pragma once
// Plain files standing in for the sysfs GPIO lines the program uses: the board's buffer-room
// line (131, "1" while every command slot is taken) and its reset line (137, pulsed low by the
// program to reset the board).
#include <sys/stat.h>

#include <string>

#include "serial/BoardCommands.h"
#include "simulator/UniqueFd.h"

namespace sim {

class GpioFiles {
public:
    static constexpr int kBufferFullPin = board::kBufferRoomLine;
    static constexpr int kResetPin = board::kResetLine;

    // Creates export, unexport and gpio131/, gpio137/ with direction, edge and value.
    explicit GpioFiles(const std::string& gpioDir);

    // Rewrites the buffer-room value in place (the program keeps the file open), only on change.
    void setBufferFull(bool full);
    // An unreadable line: the value file is emptied (a read gets no byte) until this is undone.
    void setBufferUnreadable(bool unreadable);
    // Looks at the reset line's value file; true when it has gone back to "1" after a "0".
    bool resetPulsed();

private:
    void writeBufferValue();

    UniqueFd bufferValue_;
    bool bufferFull_ = false;
    bool bufferUnreadable_ = false;
    std::string resetValuePath_;
    struct timespec resetSeen_ {};
    char resetLevel_ = '1';
};

}  // namespace sim
