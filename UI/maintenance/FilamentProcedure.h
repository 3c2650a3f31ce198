#pragma once
// What the filament load and unload pages share of their procedure: the nozzle's window, the
// over-temperature limit, the temperature labels, the stop, the cancel question and the delayed
// close.
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>

class QLabel;
class QToolButton;
class QWidget;
class SerialObject;
class TwoButtonDialog;

namespace filament {

constexpr std::chrono::milliseconds kTickInterval{1000};

// Hot enough to move filament: from 2 degrees below the set temperature to 19 above it.
bool inWindow(int current, int setTemp);
// The main window's nozzle temperature and target into the two labels; returns the temperature.
int showNozzle(QLabel* current, QLabel* target);
// The extrusions, from the E position 0 declared before them: the load's fast and slow feed, the
// unload's push and its pull back out of the extruder.
QString fastLoad();
QString slowLoad();
QString unloadPush();
QString unloadPull();

// Stops the motion ("M112") and switches both heaters off, at once.
void stopMotionAndHeaters(SerialObject* serial);
// Asks the question modally. True only when it was answered OK and the page is still there: the
// page may be closed and deleted while the question is open.
bool confirmCancel(QWidget* page, QPointer<TwoButtonDialog>& question, const QString& title,
                   const QString& text);
// Runs close 500 ms from now, with the button disabled meanwhile; a second call does nothing.
void closeLater(QWidget* page, QToolButton* button, bool& closing, std::function<void()> close);

}  // namespace filament
