/*
 * Searches and cuts NUL-terminated byte strings in place, with no allocation: a result is a
 * length, an offset or the caller's own buffer. Rejected arguments and failed searches print a
 * line and return -1 or null, except that strBuffClear takes null quietly as a text of length 0.
 * The functions share no state and do not call each other.
 */
#include "serial/TextHelpers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

int strBuffClear(char* str) {
    if (!str) return 0;
    const std::size_t length = std::strlen(str);
    std::memset(str, 0, length);
    return static_cast<int>(length);
}

int seatStr(char* src, const char* aim) {
    if (!src || !aim) {
        std::puts("Error parameter: NULL. ");
        return -1;
    }
    if (std::strlen(aim) > std::strlen(src)) {
        std::puts("Error : aim is too long.");
        return -1;
    }
    const char* found = std::strstr(src, aim);
    if (!found) {
        std::puts("Error : no aim string.");
        return -1;
    }
    return static_cast<int>(found - src);
}

char* pickStrEndStr(char* src, const char* start, const char* end, char* dst, std::size_t room) {
    if (!src || !start || !end || !dst || room == 0) {
        std::puts("Error parameter: NULL. ");
        return nullptr;
    }
    const char* startAt = std::strstr(src, start);
    const char* firstEnd = std::strstr(src, end);
    if (!startAt || !firstEnd) {
        std::puts("Error input: no contains. ");
        return nullptr;
    }
    const std::size_t startLength = std::strlen(start);
    if (std::strlen(src) < startLength + std::strlen(end)) {
        std::puts("Error paramenter: too long. ");
        return nullptr;
    }
    const char* fieldAt = startAt + startLength;
    // An end that begins within the start text fails the call instead of being skipped: for
    // "T:25:" with start "T:" and end ":", the first ":" is at offset 1, before the field at 2.
    const bool endInsideStart = firstEnd >= startAt && firstEnd < fieldAt;
    const char* endAt = endInsideStart ? nullptr : std::strstr(fieldAt, end);
    if (!endAt) {
        std::puts("Error parameter: use error. ");
        return nullptr;
    }
    std::memset(dst, 0, room);
    // The byte held back stays 0 from the memset and ends the text: a field of 5 with room 4
    // copies 3.
    const std::size_t length = std::min(static_cast<std::size_t>(endAt - fieldAt), room - 1);
    std::memcpy(dst, fieldAt, length);
    return dst;
}
