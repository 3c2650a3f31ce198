/*
 * Reads and writes the serial-number file; reading looks at the first line alone, writing puts
 * fixed text after it.
 */
#include "tools/SerialNumberFile.h"

#include <fstream>

#include "tools/AtomicFile.h"
#include "tools/Paths.h"

namespace serialnumber {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::optional<std::string> readFromFile() {
    std::ifstream file(paths::serialNumberFile(), std::ios::binary);
    if (!file) return std::nullopt;
    std::string line;
    std::getline(file, line);
    // Without a NUL, find() gives npos and substr() keeps the whole line.
    line = line.substr(0, line.find('\0'));
    // A blank line ends with begin == end and yields an empty string, not nullopt.
    size_t begin = 0, end = line.size();
    while (begin < end && isBlank(line[begin])) ++begin;
    while (end > begin && isBlank(line[end - 1])) --end;
    return line.substr(begin, end - begin);
}

std::string fileContents(const std::string& number) {
    return number + "\ntrue\n0\n0\n0\n";
}

bool writeToFile(const std::string& number) {
    return tools::writeFileAtomically(paths::serialNumberFile(), fileContents(number));
}

}  // namespace serialnumber
