#pragma once
// Network names as the wireless tools print them: bytes they cannot print come as escapes.
#include <string>

namespace WIFINAMESPACE {

// iwlist: a byte outside printable ASCII (and a backslash that would read as an escape) is
// "\xHH"; every other backslash is itself.
std::string decodeIwlistName(const std::string& text);

// wpa_cli: "\xHH" for bytes outside printable ASCII, and "\\", "\"", "\e", "\n", "\r", "\t".
std::string decodeWpaCliName(const std::string& text);

}  // namespace WIFINAMESPACE
