#include "tests/support/Touch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <string>
#include <vector>

#include "Dialog/WindowStack.h"

namespace testsupport::touch {

namespace {

// Where the finger is down, if it is.
struct Finger {
    QPointer<QWindow> window;
    QPointF local;
    bool down = false;
};
Finger finger;

// The events' times are real milliseconds, so that Qt tells double clicks by the time between
// presses as it does on the screen.
int timestamp() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    constexpr int kStart = 1000000;  // far from the times no press ever had
    return kStart + static_cast<int>(clock.elapsed());
}

// The window on top at that point of the screen: the X server's own answer on a display; on
// Qt's offscreen platform, which keeps no order of windows, the one the program keeps as the
// display stacks them (the window shown or raised last on top).
QWindow* windowAt(QPoint global) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return QGuiApplication::topLevelAt(global);
    QWidget* top = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->windowHandle() || !window->geometry().contains(global)) continue;
        if (!top || WindowStack::instance()->isAbove(window, top)) top = window;
    }
    return top ? top->windowHandle() : nullptr;
}

// Where the finger is to go down: the window and the point in it.
struct Aim {
    QPointer<QWindow> window;
    QPointF local;
};

// The finger goes to the widget's place: it meets whatever lies on top there.
bool aim(QWidget* widget, QPoint at, Aim& aimed) {
    if (!widget || !widget->isVisible()) {
        ADD_FAILURE() << "a tap on " << nameOf(widget).toStdString() << ", which is not shown";
        return false;
    }
    if (at.isNull()) at = widget->rect().center();
    const QPoint global = widget->mapToGlobal(at);
    QWindow* top = windowAt(global);
    if (!top) {
        ADD_FAILURE() << "a tap on " << nameOf(widget).toStdString() << " meets no window";
        return false;
    }
    QWidget* window = widget->window();
    if (top != window->windowHandle()) {
        ADD_FAILURE() << "a tap on " << nameOf(widget).toStdString() << " meets the window "
                      << nameOf(widgetOf(top)).toStdString() << " above " << nameOf(window).toStdString();
    } else {
        QWidget* hit = window->childAt(window->mapFromGlobal(global));
        if (!hit) hit = window;
        if (hit != widget && !widget->isAncestorOf(hit))
            ADD_FAILURE() << "a tap on " << nameOf(widget).toStdString() << " meets "
                          << nameOf(hit).toStdString();
    }
    aimed.window = top;
    aimed.local = top->mapFromGlobal(global);
    return true;
}

void up();

// One finger: a press that comes while a handler of the last one still runs (a question it
// opened, which the test answers) finds that finger lifted.
bool aim(QWidget* widget, QPoint at) {
    Aim aimed;
    if (!aim(widget, at, aimed)) return false;
    if (finger.down) up();
    finger.window = aimed.window;
    finger.local = aimed.local;
    return true;
}

void send(const Aim& at, QEvent::Type type, Qt::MouseButtons held, Qt::MouseButton button) {
    if (!at.window) return;  // the window went while the finger was down
    QWindow* window = at.window;
    qt_handleMouseEvent(window, at.local, window->mapToGlobal(at.local.toPoint()), held, button, type,
                        Qt::NoModifier, timestamp());
}

void send(QEvent::Type type, Qt::MouseButtons held, Qt::MouseButton button) {
    send(Aim{finger.window, finger.local}, type, held, button);
}

void down() {
    finger.down = true;
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
}

void up() {
    if (!finger.down) return;
    finger.down = false;
    send(QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
}

// Real time passes with the event loop running, as between a finger's moves; deferred deletions
// wait for the test, as they do while a modal step runs.
void pause(milliseconds time) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < time.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents,
                                        static_cast<int>(time.count() - clock.elapsed()));
        QThread::msleep(1);
    }
}

}  // namespace

QString nameOf(const QObject* object) {
    if (!object) return QStringLiteral("nothing");
    return object->objectName().isEmpty() ? QString(object->metaObject()->className()) : object->objectName();
}

QWidget* widgetOf(const QWindow* window) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window) return top;
    return nullptr;
}

void press(QWidget* widget, QPoint at) {
    if (!aim(widget, at)) return;
    down();
}

void release() {
    if (!finger.down) ADD_FAILURE() << "a release without a press";
    up();
}

void releaseOutside() {
    if (!finger.down) ADD_FAILURE() << "a release without a press";
    if (finger.window) {
        // Far enough for any button, still on the window.
        const QPointF away(finger.local.x() < finger.window->width() / 2.0 ? finger.window->width() - 1 : 0,
                           finger.local.y());
        finger.local = away;
        send(QEvent::MouseMove, Qt::LeftButton, Qt::NoButton);
    }
    up();
}

void tapAt(QWidget* widget, QPoint at, milliseconds held) {
    if (!aim(widget, at)) return;
    down();
    pause(held);
    up();
}

void tap(QWidget* widget, milliseconds held) {
    tapAt(widget, QPoint(), held);
}

void tapsInOneBatch(std::initializer_list<QWidget*> widgets) {
    std::vector<Aim> aims;
    for (QWidget* widget : widgets) {
        Aim aimed;
        if (!aim(widget, QPoint(), aimed)) return;
        aims.push_back(aimed);
    }
    QObject* app = QCoreApplication::instance();
    for (const Aim& at : aims) {
        QMetaObject::invokeMethod(
            app, [at] { send(at, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton); },
            Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            app, [at] { send(at, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton); },
            Qt::QueuedConnection);
    }
    QCoreApplication::processEvents();
}

void quickTap(QWidget* widget) {
    if (!aim(widget, QPoint())) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { up(); }, Qt::QueuedConnection);
    down();
    QCoreApplication::processEvents();
}

void doubleTap(QWidget* widget, milliseconds apart) {
    doubleTapAt(widget, QPoint(), apart);
}

void doubleTapAt(QWidget* widget, QPoint at, milliseconds apart) {
    if (apart <= kTap) {
        ADD_FAILURE() << "two taps " << apart.count() << " ms apart cannot each last " << kTap.count()
                      << " ms";
        return;
    }
    QElapsedTimer clock;
    clock.start();
    tapAt(widget, at);
    pause(apart - milliseconds(clock.elapsed()));
    tapAt(widget, at);
}

}  // namespace testsupport::touch
