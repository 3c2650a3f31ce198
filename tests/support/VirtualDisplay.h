#pragma once
// A virtual 480 x 272 X display (Xvfb) for the picture tests, which grab what a real display
// shows: windows are stacked and painted by an X server without a compositor or a window
// manager, as the board's framebuffer shows them. Make it before the QApplication; it points
// DISPLAY at itself and selects Qt's xcb platform.
#include <sys/types.h>

#include <QImage>
#include <string>

namespace testsupport {

class VirtualDisplay {
public:
    // Starts Xvfb on a free display number and waits until it serves; throws std::runtime_error
    // when it cannot be started (scripts/install-deps.sh installs it).
    VirtualDisplay();
    // Stops it.
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const { return name_; }  // ":<number>"

private:
    pid_t pid_ = -1;
    std::string name_;
};

// What the display shows, once every shown window has been drawn and handed to the X server.
QImage shownOnDisplay();

}  // namespace testsupport
