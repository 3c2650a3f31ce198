#include "wifi/EscapedText.h"

#include <cstring>

namespace WIFINAMESPACE {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte a one-letter wpa_cli escape stands for, or 0 for a letter that is no escape.
char characterEscape(char letter) {
    static const char from[] = "\\\"enrt";
    static const char to[] = "\\\"\033\n\r\t";
    const char* at = std::strchr(from, letter);
    return letter && at ? to[at - from] : 0;
}

// Decodes "\xHH" always and, when withCharacterEscapes, the one-letter escapes of wpa_cli.
std::string decode(const std::string& text, bool withCharacterEscapes) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const size_t rest = text.size() - i - 1;
        if (c == '\\' && rest >= 3 && text[i + 1] == 'x' && hexDigit(text[i + 2]) >= 0 &&
            hexDigit(text[i + 3]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 2]) * 16 + hexDigit(text[i + 3]));
            i += 3;
        } else if (c == '\\' && rest >= 1 && withCharacterEscapes && characterEscape(text[i + 1])) {
            out += characterEscape(text[i + 1]);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string decodeIwlistName(const std::string& text) {
    return decode(text, false);
}

std::string decodeWpaCliName(const std::string& text) {
    return decode(text, true);
}

}  // namespace WIFINAMESPACE
