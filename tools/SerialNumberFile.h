#pragma once
// The printer's serial number as the serial-number file "/opt/PROGRAM/config/serial_number" holds
// it on its first line.
#include <optional>
#include <string>

namespace serialnumber {

// The first line, cut at a NUL byte and trimmed of white space at both ends; nothing when the file
// cannot be opened.
std::optional<std::string> readFromFile();

}  // namespace serialnumber
