#pragma once
// What the maintenance pages share of the board's motion: the motion poll, the position they
// declare after homing and how long they wait for moves they started.
#include <QString>
#include <chrono>

class SerialObject;

// The motion poll: "M121" through the immediate entry. True when the board reports every move
// ended (the second blank-separated field reads "F"); any other reply, a failure text of the link
// included, means moves are under way.
bool movesEnded(SerialObject* serial);

// The Z coordinate of the home position: 215 mm minus the nozzle offset.
double homeZ(double offset);
// After a full homing, on the homing and probing pages: "G92 X105 Y105 Z212.00 A0 B0" for the
// offset 3.0. X and Y are half the build volume's width and depth plus 5.
QString homeDeclaration(double offset);
// The same on the levelling page: "G92 X100 Y100 Z212.0" for the offset 3.0.
QString levelDeclaration(double offset);

// How long a page waits for its moves to end before it stops them and says so. The longest
// move a page waits for is a Z travel of about 212 mm at F300, some 43 s.
constexpr std::chrono::seconds kMovesTimeLimit{180};
