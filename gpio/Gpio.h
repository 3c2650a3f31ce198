#pragma once
// GPIO lines through sysfs. Results: 0 on success, a negative error number on failure
// (-EINVAL for an argument outside the allowed set, -EEXIST when the line is not exported).
#include <string>

int gpio_export(unsigned pin);
int gpio_unexport(unsigned pin);
int gpio_set_direction(unsigned pin, const std::string& direction);  // "in" or "out"
int gpio_set_edge(unsigned pin, const std::string& edge);            // "falling" or "rising"
int gpio_set_value(unsigned pin, unsigned value);                    // 0 or 1
int gpio_get_value(unsigned pin, unsigned* value);                   // value untouched on failure

// The line's value file, kept open by the caller; the descriptor or a negative error number.
int gpio_open(unsigned pin, int flags);
int gpio_close(int fd);
// Seek to the start, then read or write one character; '0' reads as 0, anything else as 1.
int gpio_read(int fd, unsigned* value);
int gpio_write(int fd, unsigned value);

// Exports the line, makes it an output and drives it.
int gpio_out(unsigned pin, unsigned value);
