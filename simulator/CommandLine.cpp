/*
 * Splits the arguments into the root directory and a list of name and value pairs in the order
 * given. Names and values are not checked here, while a malformed line throws
 * std::invalid_argument.
 */
#include "simulator/CommandLine.h"

#include <stdexcept>

namespace sim {

const char* const kUsage =
    "usage: printer-sim --root DIR [--slots N] [--latency-us N] [--paced] [--nozzle C] [--bed C]\n"
    "                   [--probe 0|1] [--silent] [--drop-reply-every N] [--lose-frame-every N]\n"
    "                   [--garbage-every N] [--slow-reply-every N --slow-reply-ms MS] [--no-number-every "
    "N]\n"
    "                   [--long-reply-every N] [--buffer-line-unreadable 0|1] [--motion-speed N]\n";

namespace {
bool standsAlone(const std::string& name) {
    // These two take no value; they are stored with "1" and the next argument is read as an option
    // of its own.
    return name == "paced" || name == "silent";
}
}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The length check also refuses a bare "--", which has no name.
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0)
            throw std::invalid_argument("unexpected argument " + arg);
        std::string name = arg.substr(2);
        if (standsAlone(name)) {
            line.settings.emplace_back(name, "1");
            continue;
        }
        if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
        // The next argument is taken whatever it looks like, so "--nozzle -5" works.
        const std::string& value = args[++i];
        if (name == "root")
            line.root = value;
        else
            line.settings.emplace_back(name, value);
    }
    // An empty value for --root is refused here as well.
    if (line.root.empty()) throw std::invalid_argument("--root is required");
    return line;
}

}  // namespace sim
