#pragma once
// The printer's serial number as the serial-number file "/opt/PROGRAM/config/serial_number" holds
// it: five lines, the number, "true", "0", "0", "0", each ended by a line feed.
#include <optional>
#include <string>

namespace serialnumber {

// The first line, cut at a NUL byte and trimmed of white space at both ends; nothing when the file
// cannot be opened.
std::optional<std::string> readFromFile();

// The whole file for a number: number + "\ntrue\n0\n0\n0\n".
std::string fileContents(const std::string& number);

// Replaces the file by the five lines of number, atomically; false (logged) when it cannot.
bool writeToFile(const std::string& number);

}  // namespace serialnumber
