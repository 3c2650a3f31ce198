#pragma once
// Cuts the byte stream from the program into the board's inputs: "~" command "\r\n" frames,
// and the single probe byte 0x41 that arrives outside any frame right after the port opens.
#include <cstddef>
#include <string>
#include <vector>

namespace sim {

struct RxEvent {
    enum class Kind { Probe, Frame };
    Kind kind;
    std::string command;  // the frame without "~" and the line end
    size_t lastByte;      // index, in the chunk given to feed, of the byte that completed it
};

class FrameReader {
public:
    static constexpr char kProbe = 0x41;
    // Longer than any frame the program sends (256 bytes); a longer run without line end is noise.
    static constexpr size_t kMaxFrame = 512;

    std::vector<RxEvent> feed(const char* data, size_t size);
    void clear();

private:
    bool inFrame_ = false;
    std::string frame_;
};

}  // namespace sim
