#pragma once
// The print road on the simulated board, driven by tapping widgets offscreen: a root prepared
// like the printer's, the board, the main window, and helpers to tap, wait and read what the
// board received.
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"

class MainWindow;
class QTimer;
class QWidget;

namespace printroad {

using Commands = std::vector<std::string>;

struct RigOptions {
    int nozzle = 205;  // the board's temperatures at start
    int bed = 58;
    std::string general;  // further configuration keys of section "general", JSON, each after a comma
};

class Rig {
public:
    explicit Rig(RigOptions options = {});
    ~Rig();

    // The shown top-level widget of that class, or null.
    static QWidget* shown(const char* className);
    // Taps the named button of the shown widget of that class; false when there is none.
    static bool tap(const char* className, const char* buttonName);
    // Taps the browser's tile showing a name that begins like this one.
    static bool tapTile(const QString& name);
    // Runs the event loop until the condition holds; false after the time-out.
    static bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

    // The main window's Build tab, then the storage.
    void openStorage(const char* storageButton);
    // Build, the storage, the file's tile, Print.
    void startPrint(const char* storageButton, const QString& fileName);

    // The frames received from index from on, without the queries (temperatures, position, end
    // stops, motion, filament, queue, free slots) and the link test.
    Commands commands(size_t from = 0) const;
    size_t frameCount() const;
    // Waits until the board received a frame equal to command after frame from.
    bool waitForCommand(const std::string& command, std::chrono::milliseconds timeout, size_t from = 0) const;

    // The application, the link and the main window; before it nothing of Qt exists, so a test
    // may fork first.
    void startWindow();

    testsupport::TempRoot root;
    std::unique_ptr<testsupport::Simulator> board;
    std::unique_ptr<MainWindow> window;
};

// Taps the named button of a dialog of that class once it has been shown for longer than the tap
// guard's window, again until the dialog has gone; for dialogs that a step runs modally.
class AnswerWhenShown {
public:
    AnswerWhenShown(const char* className, const char* buttonName);
    ~AnswerWhenShown();
    int taps() const { return taps_; }

private:
    QTimer* timer_;
    int taps_ = 0;
    qint64 shownSince_ = -1;
};

// A print file of n short moves after its heater line (nozzle 200, no platform target), its Z
// near the park height so that the parks stay short.
std::string movesFile(int n);
// The commands of movesFile(n) as the engine streams them.
Commands streamedMoves(int n);

// Closes every page and dialog left open.
void closeAllPages();

}  // namespace printroad
