/*
 * Builds the bytes of a print file in memory: gxBytes works out the offsets from the sizes of the
 * parts, and gxHeaderBytes places the fields at their fixed positions.
 */
#include "tests/support/GxFile.h"

namespace testsupport {
namespace {

// Lowest byte first: 0x01020304 is stored as 04 03 02 01. The four bytes must already exist in the
// string.
void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void put16(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

}  // namespace

std::string gxHeaderBytes(const GxHeader& header) {
    // Bytes that no field below covers stay zero.
    std::string bytes(60, '\0');
    bytes.replace(0, 10, "xgcode 1.0");
    put32(bytes, 16, header.image1Offset);
    put32(bytes, 20, header.image2Offset);
    put32(bytes, 24, header.gcodeOffset);
    put32(bytes, 28, header.timeUsed);
    put32(bytes, 32, header.materialUsed);
    put16(bytes, 42, header.layerHeight);
    put16(bytes, 48, header.speed);
    return bytes;
}

std::string gxBytes(const GxFile& file) {
    GxHeader header;
    header.image1Offset = 60;
    // Images of 100 and 40 bytes give the offsets 60, 160 and 200.
    header.image2Offset = static_cast<std::uint32_t>(60 + file.image1.size());
    header.gcodeOffset = static_cast<std::uint32_t>(header.image2Offset + file.image2.size());
    if (file.image2.empty()) header.image2Offset = header.gcodeOffset;
    header.timeUsed = file.timeUsed;
    header.materialUsed = file.materialUsed;
    header.layerHeight = file.layerHeight;
    header.speed = file.speed;
    return gxHeaderBytes(header) + file.image1 + file.image2 + file.gcode;
}

}  // namespace testsupport
