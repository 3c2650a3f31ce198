#pragma once
// The user's in-print adjustments, applied by the print engine to every line it rewrites.
#include <cstdint>

struct PrintingAdjust {
    std::int32_t speed = 100;  // feed-rate percent; 100 leaves moves unchanged
    std::int32_t zOffset = 0;  // hundredths of a millimetre added to absolute Z
    std::int32_t flow = 100;   // extrusion percent; 100 leaves extrusion unchanged
};
