/*
 * Formats a printf-style message of any length behind its source position and sends it to standard
 * error.
 */
#include "rvsdk/src/Diagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace rvsdk {

void printDiagnostic(const char* file, int line, const char* format, ...) {
    char prefix[512];
    std::snprintf(prefix, sizeof prefix, "%s[%d]: ", file, line);
    std::string text(prefix);

    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // This pass only measures and uses up the copy, leaving args fresh for the second pass.
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length > 0) {
        // One byte more for the terminator, dropped again by resize: "abc" needs 4 bytes and ends
        // as 3.
        std::string body(static_cast<size_t>(length) + 1, '\0');
        std::vsnprintf(body.data(), body.size(), format, args);
        body.resize(static_cast<size_t>(length));
        text += body;
    }
    va_end(args);
    // One call, so lines from several threads do not mix.
    std::fputs(text.c_str(), stderr);
}

}  // namespace rvsdk
