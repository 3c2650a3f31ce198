/*
 * Splits a small text file into lines and turns one line into an int, reporting an unreadable file
 * or a malformed number as an empty optional, so that each caller picks its own fallback.
 */
#include "Files/RecordText.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "tools/AtomicFile.h"

std::optional<int> parseRecordNumber(const std::string& line) {
    size_t begin = 0;
    size_t end = line.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(line[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
    // from_chars takes no leading plus, so "+5" is parsed from the 5; "+-5" keeps its plus and
    // fails.
    if (end - begin > 1 && line[begin] == '+' && line[begin + 1] != '-') ++begin;
    int value = 0;
    const char* first = line.data() + begin;
    const char* last = line.data() + end;
    const auto [stop, error] = std::from_chars(first, last, value);
    // Comparing stop with last rejects trailing text: "12a" yields 12 but stops at the a.
    if (first == last || error != std::errc() || stop != last) return std::nullopt;
    return value;
}

std::optional<std::vector<std::string>> readRecordLines(const std::string& path, size_t count) {
    const auto text = tools::readRecordFile(path);
    if (!text) return std::nullopt;
    std::istringstream in(*text);
    std::vector<std::string> lines;
    std::string line;
    while (lines.size() < count && std::getline(in, line)) lines.push_back(line);
    return lines;
}
