#include "serial/Header.h"

namespace {

std::uint32_t u32At(const unsigned char* bytes, int offset) {
    return std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8 |
           std::uint32_t(bytes[offset + 2]) << 16 | std::uint32_t(bytes[offset + 3]) << 24;
}

std::uint16_t u16At(const unsigned char* bytes, int offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

}  // namespace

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
    if (!in.read(reinterpret_cast<char*>(bytes), Header::kSize)) return false;
    header = decodeHeader(bytes);
    return true;
}
