#pragma once
// The board's end of the serial line: a pseudo-terminal whose slave side is published as a
// symbolic link where the program expects its tty.
#include <string>

#include "simulator/UniqueFd.h"

namespace sim {

class Pty {
public:
    // Opens the pair (master raw and non-blocking) and points linkPath at the slave, replacing a
    // stale link or file.
    explicit Pty(const std::string& linkPath);
    // Removes the link when it still points at this pty.
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    int master() const { return master_.get(); }
    const std::string& slaveName() const { return slaveName_; }

private:
    UniqueFd master_;
    // Held open so the master never sees a hang-up while the program closes and reopens its side.
    UniqueFd slave_;
    std::string slaveName_;
    std::string linkPath_;
};

}  // namespace sim
