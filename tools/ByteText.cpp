#include "tools/ByteText.h"

namespace tools {
namespace {

constexpr unsigned carrierBase = 0xF700;

unsigned char byteAt(std::string_view s, size_t i) {
    return static_cast<unsigned char>(s[i]);
}

// The length of the well-formed UTF-8 sequence at the start of s (no overlong form, no surrogate,
// nothing above U+10FFFF); 0 when there is none.
size_t validSequenceLength(std::string_view s) {
    const unsigned char lead = byteAt(s, 0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (s.size() < length || byteAt(s, 1) < low || byteAt(s, 1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if ((byteAt(s, i) & 0xC0) != 0x80) return 0;
    return length;
}

// True when s starts with the UTF-8 form of a carrier, U+F780 to U+F7FF: EF 9E 80 to EF 9F BF.
bool startsWithCarrier(std::string_view s) {
    return s.size() >= 3 && byteAt(s, 0) == 0xEF && (byteAt(s, 1) == 0x9E || byteAt(s, 1) == 0x9F) &&
           (byteAt(s, 2) & 0xC0) == 0x80;
}

void appendCarrier(std::string& out, unsigned char byte) {
    const unsigned codePoint = carrierBase + byte;
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
}

}  // namespace

std::string bytesAsUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const std::string_view rest = bytes.substr(i);
        const size_t length = validSequenceLength(rest);
        if (length > 0 && !startsWithCarrier(rest)) {
            out.append(rest.substr(0, length));
            i += length;
            continue;
        }
        // A stray byte, or a carrier the input held itself: every byte of it is carried.
        for (size_t carried = 0; carried < (length > 0 ? length : 1); ++carried)
            appendCarrier(out, byteAt(bytes, i++));
    }
    return out;
}

namespace {

// text with each carrier replaced by what put(out, byte) writes for its byte.
template <typename Put>
std::string replaceCarriers(std::string_view text, Put put) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (startsWithCarrier(rest)) {
            const unsigned codePoint = 0xF000 | ((byteAt(rest, 1) & 0x3F) << 6) | (byteAt(rest, 2) & 0x3F);
            put(out, static_cast<unsigned char>(codePoint - carrierBase));
            i += 3;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

std::string bytesFromUtf8(std::string_view text) {
    return replaceCarriers(text,
                           [](std::string& out, unsigned char byte) { out += static_cast<char>(byte); });
}

std::string carriedBytesAsLatin1(std::string_view text) {
    // U+0080 to U+00FF in UTF-8.
    return replaceCarriers(text, [](std::string& out, unsigned char byte) {
        out += static_cast<char>(0xC0 | (byte >> 6));
        out += static_cast<char>(0x80 | (byte & 0x3F));
    });
}

}  // namespace tools
