#pragma once
// Any bytes as valid UTF-8 and back, for text that must come back byte for byte through a store
// that keeps only UTF-8, such as a JSON file: a file name from a FAT disk in Latin-1 must still name
// that file after a restart.
//
// Valid UTF-8 passes unchanged. Each byte that starts no valid sequence becomes the private-use
// character U+F700 + byte (U+F780 to U+F7FF, which names hardly ever hold); where the input
// already holds one of those characters, its three bytes are carried the same way, so the way back
// is exact for every input.
#include <string>
#include <string_view>

namespace tools {

std::string bytesAsUtf8(std::string_view bytes);

// The bytes bytesAsUtf8 was given; any other text comes back as it is, but for U+F780 to U+F7FF.
std::string bytesFromUtf8(std::string_view text);

// The text for a person to read: each byte bytesAsUtf8 carried becomes the Latin-1 character of
// that byte ("Caf" and the byte E9 read "Café"); the rest stays as it is.
std::string carriedBytesAsLatin1(std::string_view text);

}  // namespace tools
