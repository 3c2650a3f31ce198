#pragma once
// What the settings pages' tests share: a prepared root, the simulated board, the link and the
// main window, and small helpers to tap, wait and read what the board received.
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"

class MainWindow;
class QToolButton;
class QWidget;

namespace settingstest {

class Rig {
public:
    // configJson: the configuration file before the program starts (the start-up tune is off);
    // prepare: anything else the root needs before the main window starts.
    explicit Rig(const std::string& configJson = "{ \"general\" : { \"buzzerStatus\" : false } }\n",
                 const std::function<void(const testsupport::TempRoot&)>& prepare = {});
    ~Rig();

    // The frames the board received since the last call (or since the main window was up).
    std::vector<std::string> newFrames();

    testsupport::TempRoot root;
    std::unique_ptr<testsupport::Simulator> board;
    std::unique_ptr<MainWindow> window;

private:
    size_t seenFrames = 0;
};

// The named tool button of a widget; fails the test when there is none.
QToolButton* button(QWidget* page, const char* name);
// A press and release on the button, as a finger does.
void tap(QWidget* page, const char* name);
using shelltest::waitFor;
// Delivers the deferred deletions of closed pages and dialogs.
void deleteClosed();

}  // namespace settingstest
