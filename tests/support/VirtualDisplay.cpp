#include "tests/support/VirtualDisplay.h"

#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "tests/support/ChildProcess.h"

namespace testsupport {

namespace {

constexpr auto kReadyTimeout = std::chrono::seconds(30);
constexpr auto kExitTimeout = std::chrono::seconds(5);
// Xvfb writes the number of the display it took, and a line end, here once it accepts clients.
constexpr int kDisplayNumberFd = 3;

}  // namespace

VirtualDisplay::VirtualDisplay() {
    const ChildProcess xvfb = startChild({"Xvfb", "-displayfd", std::to_string(kDisplayNumberFd), "-screen",
                                          "0", "480x272x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"},
                                         kDisplayNumberFd, true);
    pid_ = xvfb.pid;
    std::string number;
    const bool ready = readLine(xvfb.told, number, std::chrono::steady_clock::now() + kReadyTimeout);
    ::close(xvfb.told);
    number = number.substr(0, number.find('\n'));
    if (!ready || number.empty()) {
        stopChild(pid_, kExitTimeout);
        throw std::runtime_error("Xvfb did not start (scripts/install-deps.sh installs it)");
    }
    name_ = ":" + number;
    ::setenv("DISPLAY", name_.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The pictures need no session bus (the one of a desktop session must not be reached) and no
    // OpenGL, which the board has neither.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
}

VirtualDisplay::~VirtualDisplay() {
    stopChild(pid_, kExitTimeout);
}

QImage shownOnDisplay() {
    // Waiting delivers posted events, deferred deletions among them: those go first, and a window
    // that still goes meanwhile is passed over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) windows.emplace_back(window);
    for (const QPointer<QWidget>& window : windows) {
        if (!window || !window->isVisible()) continue;
        if (!QTest::qWaitForWindowExposed(window, 20000)) {
            if (!window) continue;
            return QImage();
        }
        // Drawn and put to the server now; the grab below is answered after it.
        window->repaint();
    }
    QCoreApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

}  // namespace testsupport
