/*
 * Tells print files with the 60-byte header apart by name, and turns that header into numbers. The
 * stream reader fills a raw buffer and hands it to the decoder, which assembles each value byte by
 * byte at a fixed offset, so the result does not depend on the byte order of the host. Nothing
 * here checks the decoded offsets against the size of the file.
 */
#include "serial/Header.h"

#include <cctype>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The lowest byte comes first: 10 27 00 00 gives 0x2710, which is 10000. Each byte is widened
// before its shift, since a byte of 128 or more shifted by 24 as an int would reach the sign bit.
std::uint32_t u32At(const unsigned char* bytes, int offset) {
    return std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8 |
           std::uint32_t(bytes[offset + 2]) << 16 | std::uint32_t(bytes[offset + 3]) << 24;
}

std::uint16_t u16At(const unsigned char* bytes, int offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

}  // namespace

bool isGxFileName(std::string_view path) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name. Cutting the folders off first keeps "a.gx/part" from matching.
    std::string_view name = path.substr(path.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos) return false;
    std::string_view suffix = name.substr(dot + 1);
    while (!suffix.empty() && isBlank(suffix.front())) suffix.remove_prefix(1);
    while (!suffix.empty() && isBlank(suffix.back())) suffix.remove_suffix(1);
    return suffix.size() == 2 && std::tolower(static_cast<unsigned char>(suffix[0])) == 'g' &&
           std::tolower(static_cast<unsigned char>(suffix[1])) == 'x';
}

bool isGxFileName(const QString& path) {
    return isGxFileName(path.toStdString());
}

Header decodeHeader(const unsigned char (&bytes)[Header::kSize]) {
    Header header;
    header.image1Offset = u32At(bytes, 16);
    header.image2Offset = u32At(bytes, 20);
    header.gcodeOffset = u32At(bytes, 24);
    header.timeUsed = u32At(bytes, 28);
    header.materialUsed = u32At(bytes, 32);
    header.layerHeight = u16At(bytes, 42);
    header.speed = u16At(bytes, 48);
    return header;
}

bool readHeader(std::istream& in, Header& header) {
    unsigned char bytes[Header::kSize];
    // A short read leaves the caller's header untouched, though the stream has moved on.
    if (!in.read(reinterpret_cast<char*>(bytes), Header::kSize)) return false;
    header = decodeHeader(bytes);
    return true;
}
