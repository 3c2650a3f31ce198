/*
 * Breaks a G-code line into a normalised command word and a map of letter parameters. parseGCode
 * cuts off the checksum, skips line numbers ahead of the command, takes the next token as the
 * command and reads the others as a letter with a value.
 */
#include "simulator/GCode.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace sim {

double GCode::get(char letter, double fallback) const {
    auto it = params.find(letter);
    return it == params.end() ? fallback : it->second;
}

namespace {

bool isLineNumber(const std::string& token) {
    if (token.size() < 2 || std::toupper(static_cast<unsigned char>(token[0])) != 'N') return false;
    for (size_t i = 1; i < token.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(token[i]))) return false;
    return true;
}

std::string commandWord(const std::string& token) {
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
    char* end = nullptr;
    long number = std::strtol(token.c_str() + 1, &end, 10);
    // Without digits the rest is kept as written: "start" becomes "Start", while "g01" goes on to
    // become "G1".
    if (end == token.c_str() + 1) return std::string(1, letter) + token.substr(1);
    return std::string(1, letter) + std::to_string(number);
}

}  // namespace

GCode parseGCode(const std::string& line) {
    GCode code;
    // Without a "*", find gives npos and substr keeps the whole line.
    std::istringstream in(line.substr(0, line.find('*')));
    std::string token;
    bool first = true;
    while (in >> token) {
        if (first && isLineNumber(token)) continue;
        if (first) {
            code.word = commandWord(token);
            first = false;
            continue;
        }
        char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
        if (!std::isalpha(static_cast<unsigned char>(letter))) continue;
        // A repeated letter keeps its last value.
        code.params[letter] = std::strtod(token.c_str() + 1, nullptr);
    }
    return code;
}

}  // namespace sim
