/*
 * Gives the shell's tests one QApplication per process, a prepared file root, and helpers that
 * find top-level windows by class name and widgets by object name. TapWhenShown works from a Qt
 * timer, so it acts only while events are processed, which includes the nested loop of a modal
 * dialog that holds up the test. FileWriteRecorder watches a file from a thread of its own and
 * shares the collected values with the test under a mutex.
 */
#include "tests/UI/ShellTestSupport.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include "tests/support/FakeTools.h"

namespace shelltest {

namespace {
const char* const kFontSource = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

QApplication& app() {
    // QApplication keeps referring to argc and argv for its whole life, so they are static as
    // well.
    static int argc = 1;
    static char name[] = "UI_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: windows a test leaves open would outlive Qt's thread storage at exit.
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

void prepareRoot(const testsupport::TempRoot& root) {
    root.mkdirs("/opt/PROGRAM/log");
    root.write("/opt/PROGRAM/config/config.json", "{ \"general\" : { \"buzzerStatus\" : false } }\n");
    root.write("/opt/qt-4.8.6/lib/fonts/code2000.ttf", testsupport::readFile(kFontSource));
    // The main window's start-up search for a USB disk finds none.
    for (const char* tool : {"fdisk", "mount", "umount", "df"})
        testsupport::installFakeTool(root, {tool, ""});
}

static QWidget* visibleTopLevel(const char* className) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // inherits also accepts subclasses of className; the first visible match is taken.
        if (w->isVisible() && w->inherits(className)) return w;
    }
    return nullptr;
}

// Looks every 20 ms until both window and button exist, then taps once. The two names are kept as
// bare pointers and must outlive the object, as string literals do.
TapWhenShown::TapWhenShown(const char* className, const char* buttonName) : timer_(new QTimer) {
    QObject::connect(timer_, &QTimer::timeout, [this, className, buttonName] {
        QWidget* shown = visibleTopLevel(className);
        if (!shown) return;
        if (auto* button = shown->findChild<QToolButton*>(buttonName)) {
            ++taps_;
            // Stopped before the click, because the click may run a nested event loop in which the
            // timer would fire and tap again.
            timer_->stop();
            button->click();
        }
    });
    timer_->start(20);
}

TapWhenShown::~TapWhenShown() {
    delete timer_;
}

QString visibleText(const char* className, const char* labelName) {
    QWidget* shown = visibleTopLevel(className);
    if (!shown) return QString();
    auto* label = shown->findChild<QWidget*>(labelName);
    return label ? label->property("text").toString() : QString();
}

FileWriteRecorder::FileWriteRecorder(const std::string& path) : path_(path) {
    inotify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The watch needs an existing file, and is in place before the constructor returns, so later
    // writes are not missed.
    inotify_add_watch(inotify_, path.c_str(), IN_CLOSE_WRITE);
    thread_ = std::thread([this] { run(); });
}

FileWriteRecorder::~FileWriteRecorder() {
    stop_ = true;
    // run sees stop_ after at most one 20 ms poll; joining before the close keeps it from using a
    // closed descriptor.
    thread_.join();
    ::close(inotify_);
}

std::vector<std::string> FileWriteRecorder::values() {
    std::lock_guard<std::mutex> lock(mutex_);
    return values_;
}

void FileWriteRecorder::run() {
    char events[4096];
    while (!stop_) {
        pollfd fd{inotify_, POLLIN, 0};
        if (::poll(&fd, 1, 20) <= 0) continue;
        // The descriptor is non-blocking, so this loop ends as soon as the queue is drained.
        while (::read(inotify_, events, sizeof events) > 0) {
            // One value per writer's close; the writer waits 200 ms between them.
            std::lock_guard<std::mutex> lock(mutex_);
            values_.push_back(testsupport::readFile(path_));
        }
    }
}

}  // namespace shelltest
