// copy-child SRC DST: one checked copy, as the browser makes it, in a process of its own that a
// test may kill at any moment (a power cut as the copy sees it).
#include <cstdio>

#include "UI/core/FileCopy.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: copy-child SRC DST\n");
        return 2;
    }
    FileCopy copy;
    return copy.copyAll({{argv[1], argv[2]}}, 1) == FileCopy::Copied ? 0 : 1;
}
