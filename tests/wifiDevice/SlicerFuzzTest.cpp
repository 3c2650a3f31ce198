// A bounded random loop over the command reader and the frame reader: hostile bytes, mangled
// commands and frames, on connection after connection. The server must take every case and then
// answer "M115" byte for byte. PRINTER_FUZZ_ROUNDS and PRINTER_FUZZ_SEED widen or replay a run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "Config/Config.h"
#include "tests/wifiDevice/SlicerRig.h"

namespace {

using namespace std::chrono_literals;
using slicertest::SlicerRig;
using testsupport::SlicerClient;

unsigned environmentNumber(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : fallback;
}

class Mangler {
public:
    explicit Mangler(unsigned seed) : random(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    std::string bytes(int most) {
        std::string out(static_cast<size_t>(below(most + 1)), '\0');
        for (char& c : out) c = static_cast<char>(below(256));
        return out;
    }
    // A known command with random arguments, a random number, or random bytes after "~".
    std::string command() {
        static const char* const known[] = {
            "G1",   "G28",  "G90",  "G91",  "G92",  "M17",  "M18",  "M23",
            "M24",  "M25",  "M26",  "M27",  "M28",  "M29",  "M104", "M105",
            "M106", "M107", "M108", "M112", "M114", "M115", "M119", "M140",
            "M146", "M601", "M610", "M611", "M612", "M650", "M0",   "G99999999999999999999"};
        static const char* const pieces[] = {
            " ", "\r\n", "\n", "\r",           "~",    "0:/user/", "/", ".",   "..", "gx", "S",
            "X", "-",    "9",  "999999999999", "\x00", "\xff",     ";", "%s%n"};
        std::string out = below(8) == 0 ? std::string() : std::string("~");
        out += below(10) == 0 ? bytes(6) : known[below(std::size(known))];
        for (int n = below(8); n > 0; --n) {
            if (below(3) == 0)
                out += bytes(4);
            else
                out += pieces[below(std::size(pieces))];
        }
        return out.substr(0, static_cast<size_t>(below(3) == 0 ? 120 : 100));
    }
    // A frame whose fields are right, wrong or extreme.
    std::string frame() {
        std::string data = bytes(below(2) ? 4096 : 64);
        uint32_t seq = static_cast<uint32_t>(below(4));
        if (below(3) == 0) return SlicerClient::frame(seq, data);
        const uint32_t len = below(2) ? static_cast<uint32_t>(data.size()) : static_cast<uint32_t>(random());
        std::string out = SlicerClient::frameWithCrc(seq, data, static_cast<uint32_t>(random()), len);
        return out.substr(0, static_cast<size_t>(below(4) == 0 ? below(4112) : 4112));
    }

private:
    std::mt19937 random;
};

TEST(SlicerFuzz, TheServerTakesEveryCaseAndAnswersM115Exactly) {
    testsupport::SimulatorOptions board;
    board.slotCount = 1000;  // random moves must never hold the link up
    SlicerRig rig(
        [](SlicerSettings& s) {
            s.keepAlive = 500ms;
            s.frameWait = 200ms;
            s.abortGrace = 20ms;
        },
        board);
    const unsigned seed = environmentNumber("PRINTER_FUZZ_SEED", 20260101);
    const unsigned rounds = environmentNumber("PRINTER_FUZZ_ROUNDS", 30);
    Mangler mangle(seed);
    for (unsigned round = 0; round < rounds; ++round) {
        auto client = rig.connect();
        ASSERT_TRUE(client->connected()) << "seed " << seed << " round " << round;
        for (int step = 0; step < 25; ++step) {
            const int kind = mangle.below(10);
            const std::string input = kind < 6   ? mangle.command()
                                      : kind < 8 ? mangle.frame()
                                                 : mangle.bytes(100);
            if (!client->send(input)) break;
            client->readUntil("\x01never", 5ms);
        }
        client->close();
        // The closing steps end before the next client is served.
        ASSERT_TRUE(rig.signals_.waitFor("sig_M602", static_cast<int>(round) + 1, 20s))
            << "seed " << seed << " round " << round;
    }
    auto client = rig.connect();
    EXPECT_EQ(client->command("~M610 Vimor\r\n"), "CMD M610 Received.\r\nok\r\n");
    EXPECT_EQ(
        client->command("~M115\r\n"),
        "CMD M115 Received.\r\nMachine Type: Pentaro Vimor\r\nMachine Name: Vimor\r\nFirmware: v1.1.3\r\n"
        "SN: \r\nX: 200 Y: 200 Z: 200\r\nTool Count: 1\r\nok\r\n")
        << "seed " << seed;
}

}  // namespace
