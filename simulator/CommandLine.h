#pragma once
// printer-sim --root DIR [--name value ...]: every option but --root is a setting with the same
// name as on the control channel; --paced and --silent stand alone and mean "1".
#include <string>
#include <utility>
#include <vector>

namespace sim {

struct CommandLine {
    std::string root;
    std::vector<std::pair<std::string, std::string>> settings;  // in the order given
};

// Throws std::invalid_argument with a one-line reason.
CommandLine parseCommandLine(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace sim
