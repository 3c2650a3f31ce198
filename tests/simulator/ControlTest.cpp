// The control channel.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <map>
#include <sstream>

#include "simulator/SimPaths.h"
#include "tests/simulator/TtyClient.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"

namespace sim::testing {
namespace {

using testsupport::Simulator;
using testsupport::SimulatorOptions;
using testsupport::TempRoot;

// Splits a state answer at white space and each word at its first "=". Words without one are
// skipped, and a repeated key keeps its last value. Looking up a missing key with [] gives an
// empty string, which fails a comparison but makes std::stod throw.
std::map<std::string, std::string> fields(const std::string& state) {
    std::map<std::string, std::string> out;
    std::istringstream in(state);
    for (std::string pair; in >> pair;) {
        size_t eq = pair.find('=');
        if (eq != std::string::npos) out[pair.substr(0, eq)] = pair.substr(eq + 1);
    }
    return out;
}

TEST(SimControl, EverySettingIsAcceptedAndBadOnesAreRefused) {
    TempRoot root;
    Simulator sim(root);
    const char* accepted[] = {
        "slots 4",
        "latency-us 0",
        "paced 0",
        "nozzle 200",
        "bed 60",
        "probe 0",
        "silent 0",
        "drop-reply-every 0",
        "lose-frame-every 0",
        "garbage-every 0",
        "slow-reply-every 0",
        "slow-reply-ms 10",
        "no-number-every 0",
        "motion-speed 100",
    };
    for (const char* line : accepted) EXPECT_EQ(sim.control(line), "ok") << line;
    // Besides values out of range, the list has a missing value, an unknown name, an empty line
    // and surplus text after a good value. Even the empty line must get an answer.
    const char* refused[] = {"slots 0",           "slots x",   "paced 2",       "nozzle hot",
                             "latency-us -1",     "probe",     "frobnicate 1",  "",
                             "garbage-every 1.5", "slots 4 5", "motion-speed 0"};
    for (const char* line : refused) EXPECT_EQ(sim.control(line).substr(0, 6), "error ") << line;
}

TEST(SimControl, SettingsTakeEffectAtOnce) {
    TempRoot root;
    Simulator sim(root);
    TtyClient tty(sim.ttyPath());
    sim.control("slots 4");
    // control() has already returned the simulator's answer, so the setting is in force before the
    // tty command goes out.
    EXPECT_EQ(tty.exchange("M117"), "ok 4\n");
    sim.control("probe 0");
    EXPECT_EQ(tty.exchange("M130"), "ok F\n");
    sim.control("nozzle 200");
    sim.control("bed 60");
    // The control channel sets the temperatures themselves; the targets, which only commands on
    // the tty change here, stay 0.
    EXPECT_EQ(tty.exchange("M105"), "T0:200 /0 B:60 /0\n");
}

TEST(SimControl, StateReportsPositionTemperaturesTargetsAndQueue) {
    TempRoot root;
    SimulatorOptions options;
    options.nozzle = 30;
    Simulator sim(root, options);
    TtyClient tty(sim.ttyPath());
    tty.exchange("G92 X10 Y20 Z30 A4");
    tty.exchange("M104 S210 T0");
    tty.exchange("M140 S55");
    tty.exchange("G1 X0 F60");  // ten seconds
    auto state = fields(sim.control("state"));
    EXPECT_EQ(state["y"], "20.00");
    EXPECT_EQ(state["z"], "30.00");
    EXPECT_EQ(state["e"], "4.00");
    // The simulator runs in real time here, so the head may already have moved and the nozzle
    // warmed: only bounds can be checked.
    EXPECT_LE(std::stod(state["x"]), 10.0);
    EXPECT_GE(std::stod(state["nozzle"]), 30.0);
    EXPECT_EQ(state["nozzle-target"], "210");
    EXPECT_EQ(state["bed"], "25.0");
    EXPECT_EQ(state["bed-target"], "55");
    // Both heater commands ran at once with nothing ahead of them, so only the running move
    // counts.
    EXPECT_EQ(state["queue"], "1");
    EXPECT_EQ(state["slots"], "8");
    EXPECT_EQ(state["positioning"], "G90");
}

TEST(SimControl, StateReportsThePositioningAndExtrusionModesLeftBehind) {
    TempRoot root;
    Simulator sim(root);
    TtyClient tty(sim.ttyPath());
    EXPECT_EQ(fields(sim.control("state"))["extrusion"], "M82");
    tty.exchange("G91");
    tty.exchange("M83");
    EXPECT_EQ(fields(sim.control("state"))["positioning"], "G91");
    EXPECT_EQ(fields(sim.control("state"))["extrusion"], "M83");
    tty.exchange("G90");
    // The two modes are independent: G90 makes positioning absolute again but leaves M83 in force.
    EXPECT_EQ(fields(sim.control("state"))["positioning"], "G90");
    EXPECT_EQ(fields(sim.control("state"))["extrusion"], "M83");
}

TEST(SimControl, ResetEmptiesTheQueue) {
    TempRoot root;
    Simulator sim(root);
    TtyClient tty(sim.ttyPath());
    // At 1 mm/s the two moves would last 200 + 100 seconds, so only the reset can have emptied the
    // queue.
    tty.exchange("G1 X0 F60");
    tty.exchange("G1 X100");
    EXPECT_EQ(sim.control("reset"), "ok");
    EXPECT_EQ(fields(sim.control("state"))["queue"], "0");
    EXPECT_EQ(tty.exchange("M121"), "ok F\n");
}

TEST(SimControl, LinesMayArriveInPiecesAndSeveralAtOnce) {
    TempRoot root;
    Simulator sim(root);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = controlSocketPath(root.path());
    // copy() adds no terminator; the zeroed address supplies it, provided the path is shorter than
    // sun_path.
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::write(fd, "slo", 3), 3);
    ::usleep(20000);
    // Completes "slots 3" with a CR before its line end, then adds two whole lines. The refused
    // one in the middle must not stop the reset after it.
    ASSERT_EQ(::write(fd, "ts 3\r\nprobe 7\nreset\n", 20), 20);
    std::string answers;
    char buffer[256];
    // A stream may deliver the three answers in any number of pieces, so line ends are counted,
    // not reads.
    while (std::count(answers.begin(), answers.end(), '\n') < 3) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        ASSERT_GT(n, 0);
        answers.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    EXPECT_EQ(answers, "ok\nerror bad value for probe: 7\nok\n");
    // Asked on another connection: the setting belongs to the simulator, and the reset that
    // followed it has left it alone.
    EXPECT_EQ(fields(sim.control("state"))["slots"], "3");
}

}  // namespace
}  // namespace sim::testing
