/*
 * Checks how FrameReader cuts a byte stream into events: a frame runs from a tilde to a line feed,
 * and an A outside a frame is a probe. The tests pass strings through the feed helper and compare
 * the kinds, commands and byte positions that come back. A reader keeps an unfinished frame
 * between calls, so the order of feeds to one reader matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/FrameReader.h"

namespace sim {
namespace {

std::vector<RxEvent> feed(FrameReader& reader, const std::string& bytes) {
    return reader.feed(bytes.data(), bytes.size());
}

TEST(SimFrameReader, CutsFramesAndMarksTheByteThatEndsEach) {
    FrameReader reader;
    auto events = feed(reader, "~M105\r\n~G1 X10 F300\r\n");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, RxEvent::Kind::Frame);
    EXPECT_EQ(events[0].command, "M105");
    // "~M105\r\n" fills bytes 0 to 6, and the 14 bytes of the second frame fill 7 to 20.
    EXPECT_EQ(events[0].lastByte, 6u);
    EXPECT_EQ(events[1].command, "G1 X10 F300");
    EXPECT_EQ(events[1].lastByte, 20u);
}

TEST(SimFrameReader, FrameMayArriveInPieces) {
    FrameReader reader;
    EXPECT_TRUE(feed(reader, "~M1").empty());
    EXPECT_TRUE(feed(reader, "19\r").empty());
    auto events = feed(reader, "\n");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].command, "M119");
    // lastByte counts within the latest feed, not from the start of the frame: the line feed is
    // byte 0 of its own call.
    EXPECT_EQ(events[0].lastByte, 0u);
}

TEST(SimFrameReader, ProbeByteOnlyCountsOutsideFrames) {
    FrameReader reader;
    auto events = feed(reader, "A~M104 S200 T0 A\r\nA");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, RxEvent::Kind::Probe);
    EXPECT_EQ(events[0].lastByte, 0u);
    EXPECT_EQ(events[1].command, "M104 S200 T0 A");
    EXPECT_EQ(events[2].kind, RxEvent::Kind::Probe);
}

TEST(SimFrameReader, NoiseAndBrokenFramesAreDropped) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> commands;
    } cases[] = {
        {"noise outside frames", "xyz\r\n~M105\r\n", {"M105"}},
        {"a new tilde restarts the frame", "~G1 X~M114\r\n", {"M114"}},
        {"bare line feed ends a frame", "~M105\n", {"M105"}},
        {"empty frame", "~\r\n", {""}},
        {"overlong run without line end", "~" + std::string(600, 'G') + "\r\n~M105\r\n", {"M105"}},
    };
    for (const Case& c : cases) {
        // A fresh reader for each case keeps an unfinished frame from leaking into the next.
        FrameReader reader;
        std::vector<std::string> commands;
        for (const RxEvent& e : feed(reader, c.bytes))
            if (e.kind == RxEvent::Kind::Frame) commands.push_back(e.command);
        EXPECT_EQ(commands, c.commands) << c.name;
    }
}

}  // namespace
}  // namespace sim
