#pragma once
// What the shell's widget tests share: the application object, a root prepared like the printer's
// (log folder, font, configuration), taps on dialogs that a step runs modally, and a recorder of
// the values written to a GPIO value file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"

class QToolButton;
class QWidget;

namespace shelltest {

// The one QApplication of the test process, offscreen unless another platform is chosen.
QApplication& app();

// A test of what a process holds once (the motion-board link and what it received first, the
// configuration, the log's message handler) needs the process to itself. Run alone, as ctest
// runs every test, it runs here. Run among other tests, this binary runs again for it alone, its
// failures fail it here, and here it is skipped. A fixture built on this does nothing in its
// constructor while ranElsewhere() is true.
class OwnProcessTest : public testing::Test {
protected:
    OwnProcessTest();
    void SetUp() override;
    bool ranElsewhere() const { return ranElsewhere_; }

private:
    const bool ranElsewhere_;
};

// Log folder, the interface font, a configuration with the start-up tune off (its 4 s wait
// would only slow the tests down) and fake disk tools that list no disk.
void prepareRoot(const testsupport::TempRoot& root);

// Runs the event loop until done() holds or the time is up; done()'s last answer. Deferred
// deletions wait for the caller, as they do for a modal step.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Runs the event loop until the tap guard's window is over, so that the next guarded tap counts;
// a fatal failure when it is not over within 5 s.
void waitUntilGuardFree();

// Runs the event loop until the start-up's probe check has had the board's answer, then closes
// the notice a newly found probe shows: a test never meets it half-way through.
void passStartupProbeCheck(const testsupport::Simulator& board);

// Taps the button named buttonName of the first visible top-level widget of class className as
// soon as one shows, while the caller runs a modal step. Stops looking when it is destroyed.
class TapWhenShown {
public:
    TapWhenShown(const char* className, const char* buttonName);
    ~TapWhenShown();
    int taps() const { return taps_; }

private:
    class QTimer* timer_;
    int taps_ = 0;
};

// How many visible top-level widgets are of that class (or inherit it).
int shownCount(const char* className);

// The text of the named label of the first visible top-level widget of that class; empty if none.
QString visibleText(const char* className, const char* labelName = "label");

// Records every content written to one file (a sysfs stand-in), in order, from a thread of its own.
class FileWriteRecorder {
public:
    explicit FileWriteRecorder(const std::string& path);
    ~FileWriteRecorder();
    std::vector<std::string> values();

private:
    void run();
    std::string path_;
    int inotify_ = -1;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> values_;
    std::thread thread_;
};

}  // namespace shelltest

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
