#pragma once
// Reading the small decimal text records kept in internal storage.
#include <optional>
#include <string>
#include <vector>

// The number a record line holds: white space around it is ignored; nothing when the rest is not a
// decimal integer that fits an int.
std::optional<int> parseRecordNumber(const std::string& line);

// The first count lines of the file (fewer when it is shorter); nothing when it cannot be read.
std::optional<std::vector<std::string>> readRecordLines(const std::string& path, size_t count);
