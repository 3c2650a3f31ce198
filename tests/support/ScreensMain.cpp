// The main of a picture test binary: the virtual display comes first, so that the application
// the tests make shows its windows on it.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "tests/support/VirtualDisplay.h"

int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; ++i) listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    // Listing the tests (the build does it) shows nothing.
    std::unique_ptr<testsupport::VirtualDisplay> display;
    try {
        if (!listing) display = std::make_unique<testsupport::VirtualDisplay>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "no display for the picture tests: %s\n", e.what());
        return 1;
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
