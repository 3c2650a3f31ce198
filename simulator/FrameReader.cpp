/*
 * Splits bytes into probe and frame events, keeping its state between feed calls so that a frame
 * may arrive in several chunks.
 */
#include "simulator/FrameReader.h"

namespace sim {

std::vector<RxEvent> FrameReader::feed(const char* data, size_t size) {
    std::vector<RxEvent> events;
    for (size_t i = 0; i < size; ++i) {
        char c = data[i];
        if (c == '~') {  // a new frame start drops any unfinished one
            inFrame_ = true;
            frame_.clear();
        } else if (!inFrame_) {
            if (c == kProbe) events.push_back({RxEvent::Kind::Probe, {}, i});
        } else if (c == '\n') {
            if (!frame_.empty() && frame_.back() == '\r') frame_.pop_back();
            events.push_back({RxEvent::Kind::Frame, frame_, i});
            clear();
        } else if (frame_.size() >= kMaxFrame) {
            // The overlong frame gives no event, and the bytes up to the next "~" count as outside
            // any frame.
            clear();
        } else {
            frame_ += c;
        }
    }
    return events;
}

void FrameReader::clear() {
    inFrame_ = false;
    frame_.clear();
}

}  // namespace sim
