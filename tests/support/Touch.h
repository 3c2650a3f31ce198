#pragma once
// Taps as a touch screen delivers them, for every page and dialog test: each press and release
// goes through Qt's input path (the window system's events, with Qt's double-click handling) to
// the window that lies on top at the finger's place, with real time between them. A widget that
// is hidden, or covered by another widget or window where it is tapped, fails the test: the
// finger would not reach it.
#include <QPoint>
#include <QString>
#include <chrono>
#include <initializer_list>

class QObject;
class QWidget;
class QWindow;

namespace testsupport::touch {

using std::chrono::milliseconds;

// A finger's quick tap: shorter than the 120 ms after which a held arrow starts to repeat.
constexpr milliseconds kTap{50};

// Press, a pause of held (events run meanwhile), release; at the widget's centre, or at the point
// given in its coordinates. What the release's handlers leave to the event loop (a closed page's
// deletion among it) waits for the test, as after QTest's clicks.
void tap(QWidget* widget, milliseconds held = kTap);
void tapAt(QWidget* widget, QPoint at, milliseconds held = kTap);

// A tap whose release is already waiting behind its press when the press is handled, as when
// the program was busy while the finger came and went: whatever the press lets run (a nested
// event loop) meets the release.
void quickTap(QWidget* widget);

// Taps on each widget in turn, all waiting at once when the first press is handled (the program
// was busy while they came): each meets what the taps before it left.
void tapsInOneBatch(std::initializer_list<QWidget*> widgets);

// Two taps, the second press `apart` after the first; Qt makes the second a double click when
// that lies within its double-click interval (QStyleHints::mouseDoubleClickInterval).
void doubleTap(QWidget* widget, milliseconds apart);
void doubleTapAt(QWidget* widget, QPoint at, milliseconds apart);

// The finger down on the widget, until release(): the test runs its clocks meanwhile.
void press(QWidget* widget, QPoint at = QPoint());
// The finger up where it went down.
void release();
// The finger slides off the widget before it goes up: a pressed button is released unclicked.
void releaseOutside();

// For failure messages: the object's name, else its class; "nothing" for none.
QString nameOf(const QObject* object);
// The top-level widget whose window that is, if any.
QWidget* widgetOf(const QWindow* window);

}  // namespace testsupport::touch
