#pragma once
// The board's reply lines. Each is shaped by what the program reads out of it:
//   free slots   "ok 7"                              first decimal number
//   M105         "T0:25 /0 B:25 /0"                  "T" first; nozzle between the first ":" and blank;
//                                                    split at " :/" parts 1 2 4 5
//   M114         "ok X:10.00 Y:5.00 Z:0.30 A:0.00"   split at " :" parts 2 4 6 (X Y Z) and 8 (extruder);
//                                                    "X:" "Y:" "Z:" labels; words 2..5 for the slicer
//   M119         "ok Endstop: X-max:0 Y-max:0 Z-max:0"  blank fields 2 3 4; 32 characters from index 3
//   M121, M122,
//   M113, M130   "ok F" / "ok T"                     second blank field, and index 3
//   M901         "ok V:1.2.0"                        second blank field without its first two characters
#include <string>

namespace sim {

constexpr char kProbeAnswer = 0x06;
constexpr const char* kBoardVersion = "1.2.0";

std::string freeSlotsReply(int freeSlots);
std::string temperatureReply(int nozzle, int nozzleTarget, int bed, int bedTarget);
std::string positionReply(double x, double y, double z, double e);
std::string endStopReply(bool x, bool y, bool z);
std::string flagReply(bool set);
std::string versionReply();
// Fault replies: a line that carries nothing the program can parse, and "ok" without a number.
std::string garbageReply();
std::string bareOkReply();
// Noise without a line feed, longer than the program's reply buffer, put before a reply.
std::string longNoise();

}  // namespace sim
