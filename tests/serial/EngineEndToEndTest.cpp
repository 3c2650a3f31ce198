// A real slicer's file streamed to the simulated board: the board gets exactly the lines the
// rules say, in order, each once; also when frames are lost on the way or replies come late.
#include "tests/serial/EngineRig.h"
// (first: see there)
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

using testsupport::EngineRig;
using testsupport::SimulatorOptions;
using Commands = std::vector<std::string>;

const std::string kFixture = std::string(PRINTER_FIXTURES_DIR) + "/cube20.gcode";
// Moves at a thousand times their speed, so that the board's motion does not hold the test up.
constexpr int kSpeed = 100000;

std::string trimmed(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    return text.substr(begin, text.find_last_not_of(" \t\r") + 1 - begin);
}

bool has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// What the board must receive of the file, by the rules written out plainly.
Commands expectedLines(const std::string& path, int speed) {
    Commands lines{"M104 S215 T0", "M140 S0"};
    std::ifstream in(path);
    const std::regex feed("(^|\\s)F([0-9.]+)");
    for (std::string line; std::getline(in, line);) {
        const std::size_t comment = line.find(';');
        const std::string command = trimmed(line.substr(0, comment));
        if (command.empty()) continue;
        if (has(command, "M7") || has(command, "G161") || has(command, "G162") || has(command, "M18") ||
            has(command, "M140"))
            continue;
        if (command.size() > 50 || (command[0] != 'G' && command[0] != 'M')) continue;
        std::string sent = command;
        std::smatch match;
        if (command[0] == 'G' && std::regex_search(command, match, feed)) {
            char scaled[32];
            std::snprintf(scaled, sizeof scaled, "%g",
                          static_cast<double>(static_cast<float>(std::stod(match[2]) * speed / 100.0)));
            sent = match.prefix().str() + match[1].str() + "F" + scaled + match.suffix().str();
        }
        if (sent.size() <= 50) lines.push_back(sent);
    }
    lines.push_back("M107");
    return lines;
}

void streamTheCube(SimulatorOptions options, const std::vector<std::string>& faults) {
    EngineRig rig(options);
    for (const std::string& fault : faults) ASSERT_EQ(rig.sim->control(fault), "ok");
    rig.prepare();
    rig.link.setPrintingAdjust({kSpeed, 0, 100});
    rig.start(kFixture);
    EXPECT_EQ(rig.finish(std::chrono::seconds(120)), 0);
    const Commands expected = expectedLines(kFixture, kSpeed);
    ASSERT_GT(expected.size(), 2000u);
    EXPECT_EQ(rig.commands(), expected);
    EXPECT_EQ(rig.events().back(), "printOver");
}

TEST(EngineEndToEnd, AllOfASlicedCubeReachesTheBoardInOrderOnce) {
    streamTheCube(EngineRig::fastBoard(8), {});
}

TEST(EngineEndToEnd, LateRepliesChangeNothing) {
    SimulatorOptions options = EngineRig::fastBoard(8);
    options.latencyUs = 200;
    streamTheCube(options, {"slow-reply-ms 500", "slow-reply-every 300"});
}

// Each lost frame waits out one silent read (about 12 s) before the link sends it again.
TEST(EngineEndToEnd, SlowFramesLostOnTheWayAreSentAgainAndArriveOnce) {
    streamTheCube(EngineRig::fastBoard(8), {"lose-frame-every 1100"});
}

}  // namespace
