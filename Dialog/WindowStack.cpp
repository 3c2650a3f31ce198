#include "Dialog/WindowStack.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Windows shown or raised while the order was followed lie above every window shown before.
constexpr qint64 kRaisedWhileFollowed = qint64(1) << 40;

QWidget* topLevelWidget(QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? widget : nullptr;
}

// The order is followed from the moment the application is made, so that every window shown or
// raised before the first dialog is in it.
void followFromTheStart() {
    WindowStack::instance();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(followFromTheStart)

WindowStack* WindowStack::instance() {
    static QPointer<WindowStack> stack;
    if (!stack) stack = new WindowStack(QCoreApplication::instance());
    return stack;
}

WindowStack::WindowStack(QObject* application) : QObject(application) {
    application->installEventFilter(this);
}

qint64 WindowStack::rank(const QWidget* window) const {
    const auto raised = raisedAt.constFind(window);
    if (raised != raisedAt.constEnd()) return kRaisedWhileFollowed + raised.value();
    // Shown before the order was followed: the order in which the windows were made.
    return QGuiApplication::topLevelWindows().indexOf(window->windowHandle());
}

bool WindowStack::isAbove(const QWidget* upper, const QWidget* lower) const {
    return rank(upper) > rank(lower);
}

QList<QWidget*> WindowStack::windowsBelow(const QWidget* window) const {
    const QWidgetList windows = QApplication::topLevelWidgets();
    QList<QWidget*> below;
    const qint64 windowRank = rank(window);
    for (QWidget* w : windows) {
        if (w != window && w->isVisible() && w->windowType() != Qt::Desktop && rank(w) < windowRank)
            below.append(w);
    }
    std::sort(below.begin(), below.end(),
              [this](const QWidget* a, const QWidget* b) { return rank(a) < rank(b); });
    return below;
}

bool WindowStack::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::ZOrderChange:
            if (QWidget* window = topLevelWidget(watched)) raisedAt.insert(window, ++raises);
            break;
        // Also on the way to its deletion.
        case QEvent::Hide:
            if (QWidget* window = topLevelWidget(watched)) {
                raisedAt.remove(window);
                emit windowChanged(window);
            }
            break;
        // The repaint of anything in a window is requested from the window itself.
        case QEvent::UpdateRequest:
        case QEvent::Move:
        case QEvent::Resize:
            if (QWidget* window = topLevelWidget(watched)) emit windowChanged(window);
            break;
        default:
            break;
    }
    return false;
}
