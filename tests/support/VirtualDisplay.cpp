#include "tests/support/VirtualDisplay.h"

#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/Glyphs.h"
#include "tests/support/Touch.h"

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

namespace {

using touch::nameOf;
using touch::widgetOf;

// The texts the window shows, with the widgets that show them.
std::vector<const QWidget*> textWidgets(const QWidget* shown) {
    std::vector<const QWidget*> found;
    for (const QWidget* w : shown->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() == 0 || w->height() == 0) continue;
        const QVariant text = w->property("text");
        if (text.type() == QVariant::String && !text.toString().trimmed().isEmpty()) found.push_back(w);
    }
    return found;
}

}  // namespace

QStringList pictureFaults(const QImage& screen, const QWidget* shown) {
    if (!shown || !shown->isVisible()) return {QStringLiteral("%1 is not shown").arg(nameOf(shown))};
    QStringList faults;
    const QRect place = shown->geometry().intersected(QRect(QPoint(0, 0), screen.size()));
    // The window stack, where a finger would meet the window.
    constexpr int kStep = 16;
    for (int y = place.top() + 2; y < place.bottom() && faults.size() < 3; y += kStep) {
        for (int x = place.left() + 2; x < place.right() && faults.size() < 3; x += kStep) {
            const QWindow* top = QGuiApplication::topLevelAt(QPoint(x, y));
            if (top != shown->windowHandle())
                faults << QStringLiteral("%1 lies above %2 at (%3,%4)")
                              .arg(nameOf(widgetOf(top)), nameOf(shown))
                              .arg(x)
                              .arg(y);
        }
    }
    // Where its texts are, or all of it when it shows only pictures (a pop-up of icons).
    std::vector<const QWidget*> texts = textWidgets(shown);
    const bool textless = texts.empty();
    if (textless) texts.push_back(shown);
    bool uniform = true;
    QRgb first = 0;
    bool any = false;
    for (const QWidget* w : texts) {
        const QRect area = QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersected(screen.rect());
        for (int y = area.top(); y <= area.bottom() && uniform; ++y) {
            for (int x = area.left(); x <= area.right() && uniform; ++x) {
                const QRgb pixel = screen.pixel(x, y);
                if (!any) first = pixel;
                any = true;
                uniform = pixel == first;
            }
        }
        if (textless) break;
        const QString inkless = inklessCharacters(w->property("text").toString(), w->font());
        if (!inkless.isEmpty())
            faults << QStringLiteral("%1 draws without ink: %2").arg(nameOf(w), describeCharacters(inkless));
    }
    if (uniform)
        faults << (textless ? QStringLiteral("%1 shows no text, and one colour")
                            : QStringLiteral("the texts of %1 show in one colour"))
                      .arg(nameOf(shown));
    return faults;
}

}  // namespace testsupport
