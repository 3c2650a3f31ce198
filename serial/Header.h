#pragma once
// The 60-byte header at the start of a ".gx" print file (little-endian). Only the fields below are
// interpreted; the thumbnail images and the G-code text lie at the offsets it gives.
#include <QString>
#include <cstdint>
#include <istream>
#include <string_view>

struct Header {
    static constexpr int kSize = 60;

    std::uint32_t image1Offset = 0;  // first embedded image
    std::uint32_t image2Offset = 0;  // second image; equal to gcodeOffset when there is none
    std::uint32_t gcodeOffset = 0;   // the G-code text
    std::uint32_t timeUsed = 0;      // estimated print time, seconds
    std::uint32_t materialUsed = 0;  // filament length, millimetres
    std::uint16_t layerHeight = 0;   // micrometres
    std::uint16_t speed = 0;         // print speed, mm/s
};

// Whether a print file is a ".gx" file with this header: the text after the last "." of its
// name, trimmed, is "gx" in any letter case (FAT disks give "PART.GX"). The engine, the
// print-file check and the file browser all ask this.
bool isGxFileName(std::string_view path);
bool isGxFileName(const QString& path);

// Decodes the header from its 60 bytes.
Header decodeHeader(const unsigned char (&bytes)[Header::kSize]);
// Reads and decodes the header at the stream's position; false when fewer than 60 bytes came.
bool readHeader(std::istream& in, Header& header);
