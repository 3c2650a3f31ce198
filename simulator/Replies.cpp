/*
 * Formats the board's answers as lines ending in a line feed, except longNoise, which has none and
 * so runs into the reply sent after it.
 */
#include "simulator/Replies.h"

#include <cstdio>

namespace sim {

std::string freeSlotsReply(int freeSlots) {
    return "ok " + std::to_string(freeSlots) + "\n";
}

std::string temperatureReply(int nozzle, int nozzleTarget, int bed, int bedTarget) {
    // Four ints of up to 11 characters and 11 fixed characters make at most 55.
    char line[96];
    std::snprintf(line, sizeof line, "T0:%d /%d B:%d /%d\n", nozzle, nozzleTarget, bed, bedTarget);
    return line;
}

std::string positionReply(double x, double y, double z, double e) {
    char line[128];
    std::snprintf(line, sizeof line, "ok X:%.2f Y:%.2f Z:%.2f A:%.2f\n", x, y, z, e);
    return line;
}

std::string endStopReply(bool x, bool y, bool z) {
    char line[64];
    // The bools are promoted to int in the call, so %d prints 0 or 1.
    std::snprintf(line, sizeof line, "ok Endstop: X-max:%d Y-max:%d Z-max:%d\n", x, y, z);
    return line;
}

std::string flagReply(bool set) {
    return set ? "ok T\n" : "ok F\n";
}

std::string versionReply() {
    return std::string("ok V:") + kBoardVersion + "\n";
}

std::string garbageReply() {
    return "?#%&*!@\n";
}

std::string bareOkReply() {
    return "ok\n";
}

std::string longNoise() {
    return std::string(600, '#');
}

}  // namespace sim
