#pragma once
// The SDK's diagnostics: one line on standard error, "<source path>[<line>]: " and the text.

namespace rvsdk {

void printDiagnostic(const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace rvsdk

#define RVSDK_PRINT(...) ::rvsdk::printDiagnostic(__FILE__, __LINE__, __VA_ARGS__)
