#pragma once
// Every received frame, one a line, each written with one unbuffered write so that a reader sees
// whole lines while the simulator runs.
#include <string>

#include "simulator/UniqueFd.h"

namespace sim {

class FrameLog {
public:
    static constexpr const char* kProbeLine = "<probe>";

    explicit FrameLog(const std::string& path);  // starts the file empty
    void append(const std::string& line);

private:
    UniqueFd fd_;
};

}  // namespace sim
