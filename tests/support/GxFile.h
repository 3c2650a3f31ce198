#pragma once
// ".gx" print files for tests and benchmarks: the 60-byte little-endian header, up to two
// embedded images and the G-code.
#include <cstdint>
#include <string>

namespace testsupport {

struct GxHeader {
    std::uint32_t image1Offset = 0, image2Offset = 0, gcodeOffset = 0;
    std::uint32_t timeUsed = 0, materialUsed = 0;
    std::uint16_t layerHeight = 0, speed = 0;
};

// The 60 header bytes.
std::string gxHeaderBytes(const GxHeader& header);

struct GxFile {
    std::string image1;  // encoded image bytes (PNG, ...), may be empty
    std::string image2;  // empty: no second image (its offset is then the G-code offset)
    std::string gcode;
    std::uint32_t timeUsed = 0, materialUsed = 0;
    std::uint16_t layerHeight = 0, speed = 0;
};

// Header, first image at 60, second image after it, G-code last.
std::string gxBytes(const GxFile& file);

// A whole, valid PNG of that size, black and white, without making the picture in memory: a
// 10000 x 10000 one takes about 20 kB.
std::string blankPng(std::uint32_t width, std::uint32_t height);

}  // namespace testsupport
