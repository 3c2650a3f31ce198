/*
 * Pins the exact text that the command builders return and the height arithmetic behind the home
 * declarations. A table pairs each built string with its literal, so a changed blank, decimal or
 * field order fails.
 */
#include <gtest/gtest.h>

#include "serial/BoardCommands.h"

namespace {

using namespace board;

TEST(BoardCommands, SpellTheBoardsCommands) {
    struct Case {
        QString built;
        const char* expected;
    };
    // A decimals argument fixes the digits sent: 212.0 with 2 gives "Z212.00", 0.3 with 1 gives
    // "Z0.3". homeDeclaration(-0.5) puts Z at 215 + 0.5 = 215.50.
    const Case cases[] = {
        {lightCode(true), "M145"},
        {lightCode(false), "M144"},
        {motorOnCode('Y'), "M17 Y"},
        {nozzleTargetCode(0), "M104 S0 T0"},
        {nozzleTargetCode("210.5"), "M104 S210.5 T0"},
        {bedTargetCode(60), "M140 S60"},
        {moveCode('X', -1000, kTravelFeed), "G1 X-1000 F2000"},
        {moveCode('E', 500, 2000), "G1 E500 F2000"},
        {moveCode('Z', 0, kZFeed), "G1 Z0 F300"},
        {moveCode('Z', 212.0, 2, kZFeed), "G1 Z212.00 F300"},
        {moveCode('Z', 0.3, 1, kZFeed), "G1 Z0.3 F300"},
        {moveCode('Z', -0.3, 1, kZFeed), "G1 Z-0.3 F300"},
        {moveXYCode(-90, -90, kTravelFeed), "G1 X-90 Y-90 F2000"},
        {moveXYZCode(70, -70, 150), "G1 X70 Y-70 Z150"},
        {extruderPositionCode(0), "G92 E0"},
        {positionCode(100, 100, 212.0, 2), "G92 X100 Y100 Z212.00"},
        {homeDeclaration(3.0), "G92 X105 Y105 Z212.00 A0 B0"},
        {homeDeclaration(-0.5), "G92 X105 Y105 Z215.50 A0 B0"},
        {levelDeclaration(3.0), "G92 X100 Y100 Z212.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built.toStdString(), c.expected);
}

// The offset is subtracted with its sign, so a negative one raises the height: 215 - (-1.5) =
// 216.5.
TEST(BoardCommands, TheHomeHeightIsTheParkHeightLessTheNozzleOffset) {
    EXPECT_DOUBLE_EQ(homeZ(0.0), 215.0);
    EXPECT_DOUBLE_EQ(homeZ(3.0), 212.0);
    EXPECT_DOUBLE_EQ(homeZ(-1.5), 216.5);
}

}  // namespace
