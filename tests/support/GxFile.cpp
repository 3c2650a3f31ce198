/*
 * Builds print files and blank PNG images as byte strings in memory. The whole-file builder
 * derives the offsets from the image sizes, hands them to the header builder and appends the parts
 * in the same order. The PNG builder compresses one shared blank row again and again, then wraps
 * the result in checksummed chunks.
 */
#include "tests/support/GxFile.h"

#include <zlib.h>

#include <stdexcept>

namespace testsupport {
namespace {

// Overwrites in place, so bytes must already reach at + 4. Low byte first: 60 is stored as 3C 00
// 00 00.
void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void put16(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void putBig32(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
}

// The length counts data alone, while the checksum covers type and data, as PNG demands; IEND thus
// has length 0 but still a checksum.
void putChunk(std::string& png, const char* type, const std::string& data) {
    putBig32(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    png += typed;
    putBig32(png, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                   static_cast<uInt>(typed.size()))));
}

}  // namespace

std::string blankPng(std::uint32_t width, std::uint32_t height) {
    std::string header;
    putBig32(header, width);
    putBig32(header, height);
    header += std::string("\x01\x00\x00\x00\x00", 5);  // 1 bit grey, no interlace
    // Each row: filter byte 0, then the pixels, all 0.
    const std::string row(1 + (width + 7) / 8, '\0');
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("deflateInit");
    std::string data;
    char out[1 << 16];
    // One pass more than there are rows: for height 2, passes 0 and 1 feed a row each, and pass 2
    // feeds nothing and finishes the stream.
    for (std::uint32_t y = 0; y <= height; ++y) {
        const bool last = y == height;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        stream.avail_in = last ? 0 : static_cast<uInt>(row.size());
        // A completely filled buffer may mean that more output waits, so deflate runs again until
        // it leaves space.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            data.append(out, sizeof out - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", data);
    putChunk(png, "IEND", "");
    return png;
}

std::string gxHeaderBytes(const GxHeader& header) {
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
    // Images of 100 and 50 bytes give offsets 60, 160 and 210; without the second image, it and
    // the G-code both get 160.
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
