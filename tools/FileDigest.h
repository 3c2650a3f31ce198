#pragma once
// MD5 digests of files, read in 4096-byte blocks and never whole into memory.
#include <QCryptographicHash>
#include <string>

namespace tools {

// Adds what fd reads from its position to its end; false on a read error.
bool hashToEnd(int fd, QCryptographicHash& hash);

// The digest as 32 lower-case hexadecimal digits.
std::string hexDigest(const QCryptographicHash& hash);

}  // namespace tools
