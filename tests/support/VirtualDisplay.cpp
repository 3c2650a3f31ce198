#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

namespace testsupport {

namespace {

constexpr auto kReadyTimeout = std::chrono::seconds(30);
constexpr auto kExitTimeout = std::chrono::seconds(5);
constexpr int kDisplayNumberFd = 3;

void stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kExitTimeout;
    while (::waitpid(pid, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Xvfb writes the number it took, and a line end, once it accepts clients.
std::string readDisplayNumber(int fd) {
    std::string said;
    const auto deadline = std::chrono::steady_clock::now() + kReadyTimeout;
    while (said.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::string();
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::string();
        char buffer[32];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::string();
        said.append(buffer, static_cast<size_t>(n));
    }
    return said.substr(0, said.find('\n'));
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    std::vector<std::string> args = {"Xvfb",    "-displayfd", std::to_string(kDisplayNumberFd),
                                     "-screen", "0",          "480x272x24",
                                     "-dpi",    "96",         "-nolisten",
                                     "tcp",     "-noreset"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        // A test that crashes must not leave its display behind.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(1);
        ::dup2(pipeFds[1], kDisplayNumberFd);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::close_range(kDisplayNumberFd + 1, ~0U, 0);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    const std::string number = readDisplayNumber(pipeFds[0]);
    ::close(pipeFds[0]);
    if (number.empty()) {
        stop(pid_);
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
    stop(pid_);
}

QImage shownOnDisplay() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        if (!QTest::qWaitForWindowExposed(window, 20000)) return QImage();
        // Drawn and put to the server now; the grab below is answered after it.
        window->repaint();
    }
    QCoreApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

}  // namespace testsupport
