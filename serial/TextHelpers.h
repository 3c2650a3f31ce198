#pragma once
// Cutting fields out of board replies and G-code lines held as NUL-terminated byte strings.
// Errors are printed on standard output.
#include <cstddef>

// Writes 0 over the text of str; returns the length it had.
int strBuffClear(char* str);

// Offset of the first aim in src, or -1.
int seatStr(char* src, const char* aim);

// Copies into dst (room bytes) the text between the first start in src and the first end after
// it; an end before start does not count. A longer field is cut to room - 1 bytes; dst always
// ends with a NUL. Returns dst, or null when there is no such field (dst then left as it was).
char* pickStrEndStr(char* src, const char* start, const char* end, char* dst, std::size_t room);
