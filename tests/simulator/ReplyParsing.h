#pragma once
// The program's ways of reading the board's replies, written out independently so that the
// simulator's reply forms are checked against them.
#include <string>
#include <vector>

namespace sim::testing {

// Split at any of the characters, empty parts skipped.
inline std::vector<std::string> splitSkippingEmpty(const std::string& text, const std::string& separators) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (separators.find(c) != std::string::npos) {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// Split at every single blank, empty fields counted.
inline std::vector<std::string> splitAtBlanks(const std::string& text) {
    std::vector<std::string> fields(1);
    for (char c : text) {
        if (c == ' ')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

inline std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Field i of the blank split, trimmed; empty when missing.
inline std::string blankField(const std::string& text, size_t i) {
    auto fields = splitAtBlanks(text);
    return i < fields.size() ? trimmed(fields[i]) : std::string();
}

// The first decimal number in the text, or -1 when it holds no digit.
inline long firstNumber(const std::string& text) {
    size_t at = text.find_first_of("0123456789");
    return at == std::string::npos ? -1 : std::stol(text.substr(at));
}

// The text after key up to the next blank.
inline std::string afterLabel(const std::string& text, const std::string& key) {
    size_t at = text.find(key);
    if (at == std::string::npos) return {};
    std::string rest = text.substr(at + key.size());
    return trimmed(rest.substr(0, rest.find(' ')));
}

}  // namespace sim::testing
