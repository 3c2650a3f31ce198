#include "tests/UI/support/ShellTestSupport.h"

#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "Dialog/OneButtonDialog.h"
#include "Execute/OneTimesClicked.h"
#include "tests/support/FakeTools.h"
#include "tests/support/Touch.h"

namespace shelltest {

extern "C" char** environ;

namespace {

// Runs this test binary for the one test; its exit status, or -1 when it could not be run.
int runAloneInChild(const std::string& testName) {
    std::vector<std::string> args = {"/proc/self/exe", "--gtest_filter=" + testName};
    if (GTEST_FLAG_GET(also_run_disabled_tests)) args.emplace_back("--gtest_also_run_disabled_tests");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // A shard of the child's own would hold no test, or another one.
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "GTEST_SHARD_INDEX=", 18) != 0 &&
            std::strncmp(*e, "GTEST_TOTAL_SHARDS=", 19) != 0)
            env.push_back(*e);
    }
    env.push_back(nullptr);
    pid_t child = -1;
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0) return -1;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

OwnProcessTest::OwnProcessTest()
    : ranElsewhere_(testing::UnitTest::GetInstance()->test_to_run_count() != 1) {}

void OwnProcessTest::SetUp() {
    if (!ranElsewhere_) return;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Fatal here, so that the body does not run in this process.
    if (runAloneInChild(name) != 0)
        GTEST_FAIL() << name << " failed in a process of its own; its output is above";
    GTEST_SKIP() << "passed in a process of its own";
}

QApplication& app() {
    static int argc = 1;
    static char name[] = "UI_tests";
    static char* argv[] = {name, nullptr};
    // Offscreen unless another platform is set (the picture tests choose a virtual display).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: windows a test leaves open would outlive Qt's thread storage at exit.
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout.count()) return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

void waitUntilGuardFree() {
    ASSERT_TRUE(waitFor([] { return !OneTimesClicked()->isHasClicked(); }, std::chrono::seconds(5)))
        << "the tap guard stays armed";
}

void passStartupProbeCheck(const testsupport::Simulator& board) {
    const bool asked = waitFor(
        [&board] {
            const std::vector<std::string> frames = board.frames();
            return std::find(frames.begin(), frames.end(), "M130") != frames.end();
        },
        std::chrono::seconds(30));
    ASSERT_TRUE(asked) << "no probe check at start-up";
    // The check waits for its answer in the event loop's turn that sent it: once that turn is
    // over, so is the check and the notice it shows.
    QCoreApplication::processEvents();
    delete OneButtonDialog::instOneButtonDialog;
}

void prepareRoot(const testsupport::TempRoot& root) {
    root.mkdirs("/opt/PROGRAM/log");
    root.write("/opt/PROGRAM/config/config.json", "{ \"general\" : { \"buzzerStatus\" : false } }\n");
    testsupport::installInterfaceFont(root);
    // The main window's start-up search for a USB disk finds none.
    for (const char* tool : {"fdisk", "mount", "umount", "df"})
        testsupport::installFakeTool(root, {tool, ""});
    // A configured access point or station starts with the window: its tools reach nothing here
    // (tests that follow the Wi-Fi put the fake wireless world in their place).
    for (const char* tool :
         {"ifconfig", "ipaddr", "killall", "wpa_cli", "wpa_supplicant", "udhcpc", "hostapd", "udhcpd"})
        testsupport::installFakeTool(root, {tool, "", 1});
    testsupport::installFakeToolAt(root, "/sbin/iwlist", {"iwlist", "", 1});
}

static QWidget* visibleTopLevel(const char* className) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits(className)) return w;
    }
    return nullptr;
}

int shownCount(const char* className) {
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) shown += w->isVisible() && w->inherits(className);
    return shown;
}

TapWhenShown::TapWhenShown(const char* className, const char* buttonName) : timer_(new QTimer) {
    QObject::connect(timer_, &QTimer::timeout, [this, className, buttonName] {
        QWidget* shown = visibleTopLevel(className);
        if (!shown) return;
        if (auto* button = shown->findChild<QToolButton*>(buttonName)) {
            ++taps_;
            timer_->stop();
            testsupport::touch::tap(button);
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
    inotify_add_watch(inotify_, path.c_str(), IN_CLOSE_WRITE);
    thread_ = std::thread([this] { run(); });
}

FileWriteRecorder::~FileWriteRecorder() {
    stop_ = true;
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
        while (::read(inotify_, events, sizeof events) > 0) {
            // One value per writer's close; the writer waits 200 ms between them.
            std::lock_guard<std::mutex> lock(mutex_);
            values_.push_back(testsupport::readFile(path_));
        }
    }
}

}  // namespace shelltest
