/*
 * Scans G-code text into lettered numbers with their offsets, and uses those offsets to splice new
 * values into a copy. One number scanner serves both the line parser and the strict number parser,
 * so they accept the same spellings. Line keeps a view of its text, and Edit keeps a view plus
 * pointers to words, so the text and the Line must outlive the Edit.
 */
#include "serial/GcodeLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gcode {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the number that starts at text[at], 0 when none does. An exponent is taken only in
// lower case ("1e5", "1.5e+06" as %g writes it), so "X1E5" stays an X word and an E word.
std::size_t numberLength(std::string_view text, std::size_t at) {
    std::size_t i = at;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    // A lone sign or dot is no number.
    if (digits == 0) return 0;
    if (i + 1 < text.size() && text[i] == 'e') {
        std::size_t exponent = i + 1;
        if (text[exponent] == '+' || text[exponent] == '-') ++exponent;
        // Without a digit after it the "e" is left out: "5e" has length 1, "5e+2" length 4.
        if (exponent < text.size() && isDigit(text[exponent])) {
            i = exponent;
            while (i < text.size() && isDigit(text[i])) ++i;
        }
    }
    return i - at;
}

}  // namespace

std::string formatNumber(double value) {
    // Six significant digits need at most 13 characters, as in "-1.79769e+308", so 32 bytes hold
    // any double.
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string_view commandOf(std::string_view line, bool* hadComment) {
    const std::size_t semicolon = line.find(';');
    if (hadComment) *hadComment = semicolon != std::string_view::npos;
    // With no semicolon the position is npos, and substr then takes the whole line.
    std::string_view command = line.substr(0, semicolon);
    while (!command.empty() && isBlank(command.front())) command.remove_prefix(1);
    while (!command.empty() && isBlank(command.back())) command.remove_suffix(1);
    return command;
}

std::optional<std::string_view> textAfter(std::string_view code, std::string_view key) {
    const std::size_t at = code.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = code.substr(at + key.size());
    return rest.substr(0, rest.find(' '));
}

std::optional<double> parseNumber(std::string_view text) {
    const std::size_t length = numberLength(text, 0);
    // The number must fill the text: "10" passes, "10mm" and an empty text give nothing.
    if (length == 0 || length != text.size()) return std::nullopt;
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

Line::Line(std::string_view text) : text_(text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter < 'A' || letter > 'Z') continue;
        const std::size_t length = numberLength(text, i + 1);
        if (length == 0) continue;
        const std::string number(text.substr(i + 1, length));
        const double value = std::strtod(number.c_str(), nullptr);
        // Leaves i on the number's last character. For "G1 X10" the X at 3 moves i to 5, giving
        // the value range 4 to 6.
        i += length;
        // "E1e309" is no value to follow or rewrite: the line goes out as written.
        if (!std::isfinite(value)) continue;
        words_.push_back({letter, i + 1 - length, i + 1, value});
        // An index stays valid while words_ grows, where a pointer would not.
        if (command_ < 0 && letter != 'N') command_ = static_cast<int>(words_.size()) - 1;
    }
}

const Word* Line::find(char letter) const {
    // Starting past the command keeps its own letter from matching; without a command the search
    // covers every word.
    for (std::size_t i = command_ < 0 ? 0 : command_ + 1; i < words_.size(); ++i)
        if (words_[i].letter == letter) return &words_[i];
    return nullptr;
}

bool Line::isCommand(char letter, int number) const {
    const Word* word = command();
    // A dot inside the number rules the command out, so "G1.0" is not G1 although the values are
    // equal. When no dot follows, find returns npos, which passes the test.
    return word && word->letter == letter && word->value == number &&
           text_.find('.', word->valueBegin) >= word->valueEnd;
}

std::size_t Edit::size() const {
    std::size_t size = text_.size() + tail_.size();
    for (const Replacement& r : edits_)
        size = size - (r.word->valueEnd - r.word->valueBegin) + r.value.size();
    return size;
}

std::string Edit::result() const {
    std::vector<const Replacement*> ordered;
    for (const Replacement& r : edits_) ordered.push_back(&r);
    // Replacements may be added in any order, but the copy below runs once from left to right.
    std::sort(ordered.begin(), ordered.end(), [](const Replacement* a, const Replacement* b) {
        return a->word->valueBegin < b->word->valueBegin;
    });
    std::string out;
    out.reserve(size());
    std::size_t from = 0;
    for (const Replacement* r : ordered) {
        out.append(text_.substr(from, r->word->valueBegin - from));
        out.append(r->value);
        // Skips the old value: replacing 1200 in "G1 X10 F1200" by 600 copies "G1 X10 F", adds
        // "600" and resumes at 12.
        from = r->word->valueEnd;
    }
    out.append(text_.substr(from));
    out.append(tail_);
    return out;
}

}  // namespace gcode
