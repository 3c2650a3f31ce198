#pragma once
// What the maintenance pages share of the board's motion: the motion poll and how long they wait
// for moves they started.
#include <chrono>

class SerialObject;

// The motion poll: "M121" through the immediate entry. True when the board reports every move
// ended (board::motionFinished); any other reply, a failure text of the link included, means
// moves are under way.
bool movesEnded(SerialObject* serial);

// How long a page waits for its moves to end before it stops them and says so. The longest
// move a page waits for is a Z travel of about 212 mm at F300, some 43 s.
constexpr std::chrono::seconds kMovesTimeLimit{180};
