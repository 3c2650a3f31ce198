#pragma once
// The few pieces of a G-code line the board needs: its command word and its letter parameters.
#include <map>
#include <string>

namespace sim {

struct GCode {
    std::string word;               // "G1", "M104": letter and number without leading zeros; may be empty
    std::map<char, double> params;  // upper-case letter -> value (0 when the letter has no number)

    bool has(char letter) const { return params.count(letter) != 0; }
    double get(char letter, double fallback = 0) const;
};

// Skips a leading line number ("N15 G1 X5") and drops a trailing checksum ("*71").
GCode parseGCode(const std::string& line);

}  // namespace sim
