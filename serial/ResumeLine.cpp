#include "serial/ResumeLine.h"

#include <charconv>
#include <limits>

namespace resume {

namespace {

// A whole decimal number filling the text, as Qt's toInt reads it; 0 otherwise.
int wholeNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace

int secondWordNumber(std::string_view reply) {
    const std::size_t first = reply.find(' ');
    if (first == std::string_view::npos) return 0;
    std::string_view rest = reply.substr(first + 1);
    return wholeNumber(rest.substr(0, rest.find(' ')));
}

std::optional<int> lineToRecord(std::string_view reply, int row) {
    // What the board's number is belongs to its command queue; the arithmetic is fixed.
    const int n = secondWordNumber(reply);
    if (n >= row) return std::nullopt;
    // A number from the board near the end of the range ("ok -2147483648") records nothing.
    const long long line = static_cast<long long>(n) + row - 19;
    if (line < std::numeric_limits<int>::min() || line > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(line);
}

bool isResumePoint(std::string_view command, int row, int resumeLine) {
    if (command.empty() || command.front() != 'N') return row >= resumeLine - 1;
    const std::size_t begin = command.find_first_not_of(" N");
    if (begin == std::string_view::npos) return 0 >= resumeLine - 1;
    const std::string_view piece = command.substr(begin, command.find_first_of(" N", begin) - begin);
    return wholeNumber(piece) >= resumeLine - 1;
}

}  // namespace resume
