#pragma once
// The arithmetic of power-off resume: which line to record while a job streams, and where a
// resumed job starts streaming again.
#include <optional>
#include <string_view>

namespace resume {

// The number of a reply's second word (the text between its first and second blank), 0 when
// there is none or it is not a whole number.
int secondWordNumber(std::string_view reply);

// The resume line to record after the line of this row got reply (empty when the line was not
// sent); nothing when the board's number is not below the row, or the line would not fit an int.
std::optional<int> lineToRecord(std::string_view reply, int row);

// Whether a counted line (its command) is where a job armed with resumeLine streams again: a
// line numbered "N..." by its own number, any other line by its row.
bool isResumePoint(std::string_view command, int row, int resumeLine);

}  // namespace resume
