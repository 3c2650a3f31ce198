/*
 * Starts helper programs with fork and exec, reads what they report and ends them. startChild
 * hands the caller a pid and the read end of a pipe; readLine waits on that pipe for a line, and
 * stopChild ends and reaps the pid. The caller owns the descriptor and has to close it.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <thread>

namespace testsupport {

ChildProcess startChild(std::vector<std::string> args, int tellFd, bool quiet) {
    std::vector<char*> argv;
    // The pointers lead into args, which must stay unchanged until the exec. The array is built
    // before the fork because allocating in the child of a threaded process could deadlock.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        // A test that crashes must not leave its helper (and ctest's output pipe) behind.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Had the parent died before prctl took effect, no signal would ever come; a changed
        // parent pid shows that.
        if (::getppid() != parent) ::_exit(1);
        if (quiet) {
            const int nowhere = ::open("/dev/null", O_WRONLY);
            if (tellFd != STDOUT_FILENO) ::dup2(nowhere, STDOUT_FILENO);
            ::dup2(nowhere, STDERR_FILENO);
        }
        // dup2 onto itself would leave the descriptor to be closed by exec.
        if (pipeFds[1] == tellFd)
            ::fcntl(tellFd, F_SETFD, 0);
        else
            ::dup2(pipeFds[1], tellFd);
        // Nothing of the test's (its tty, sockets, pipes) may be kept open by the helper.
        ::close_range(std::max(tellFd, STDERR_FILENO) + 1, ~0U, 0);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // With the parent's write end closed, a child that dies silently gives EOF at once rather than
    // a wait until the deadline.
    return {pid, pipeFds[0]};
}

void stopChild(pid_t pid, std::chrono::milliseconds timeout) {
    ::kill(pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // 0 means still running. The child's pid, now reaped, or an error ends the loop.
    while (::waitpid(pid, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::vector<std::string> targetCommand(std::vector<std::string> command) {
    const std::string emulator = PRINTER_TARGET_EMULATOR;
    if (!emulator.empty()) command.insert(command.begin(), emulator);
    return command;
}

bool readLine(int fd, std::string& text, std::chrono::steady_clock::time_point deadline) {
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        // Once the deadline has passed, poll gets 0 and still picks up data that is already there.
        const int ready = ::poll(&p, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // Bytes after the line end stay in text, so a caller that goes on reading must remove the
        // line it has used.
        text.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

}  // namespace testsupport
