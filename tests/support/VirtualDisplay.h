#pragma once
// A virtual 480 x 272 X display (Xvfb) for the picture tests, which grab what a real display
// shows: windows are stacked and painted by an X server without a compositor or a window
// manager, as the board's framebuffer shows them. Make it before the QApplication; it points
// DISPLAY at itself and selects Qt's xcb platform.
#include <sys/types.h>

#include <QImage>
#include <QStringList>
#include <string>

class QWidget;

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

// Why a picture of the display does not show the window it is taken of: the places where another
// window lies above it in the X server's stack, texts it shows that the picture holds in one
// colour (drawn nowhere, or covered), no text at all, and characters of its texts that its fonts
// draw without ink. Empty when the picture shows it.
QStringList pictureFaults(const QImage& screen, const QWidget* shown);

}  // namespace testsupport
