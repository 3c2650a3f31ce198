/*
 * Checks how simulator arguments are turned into a root folder and a list of name and value
 * settings. The root is kept apart from the settings, whose order is preserved, and unreadable
 * input raises std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "simulator/CommandLine.h"

namespace sim {
namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

TEST(SimCommandLine, RootAndSettingsInOrder) {
    CommandLine line = parseCommandLine(
        {"--slots", "4", "--root", "/tmp/r", "--paced", "--lose-frame-every", "3", "--silent"});
    EXPECT_EQ(line.root, "/tmp/r");
    EXPECT_EQ(line.settings,
              (Settings{{"slots", "4"}, {"paced", "1"}, {"lose-frame-every", "3"}, {"silent", "1"}}));
}

TEST(SimCommandLine, RefusesWhatItCannotRead) {
    const std::vector<std::vector<std::string>> cases = {
        {},                               // no root
        {"--slots", "4"},                 // no root
        {"--root"},                       // root without folder
        {"--root", "/tmp/r", "--slots"},  // setting without value
        {"--root", "/tmp/r", "stray"},    // not an option
    };
    for (const auto& args : cases) EXPECT_THROW(parseCommandLine(args), std::invalid_argument);
}

}  // namespace
}  // namespace sim
