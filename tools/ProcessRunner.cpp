#include "tools/ProcessRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/Paths.h"

extern char** environ;

namespace tools {
namespace {

using Clock = std::chrono::steady_clock;

void closeIfOpen(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Waits for the child, killing its process group once the deadline has passed.
void reap(pid_t pid, bool hasDeadline, Clock::time_point deadline, ProcessResult& result) {
    int status = 0;
    for (;;) {
        pid_t r = ::waitpid(pid, &status, hasDeadline ? WNOHANG : 0);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) return;
        if (r == 0) {
            if (Clock::now() >= deadline) {
                result.timedOut = true;
                ::kill(-pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                break;
            }
            ::usleep(2000);
        }
    }
    if (!result.timedOut && WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
}

}  // namespace

ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
    ProcessResult result;
    if (argv.empty()) return result;

    std::string program = argv[0];
    const std::string root = paths::root();
    if (!program.empty() && program[0] == '/' && (root.empty() || !paths::isUnder(program, root)))
        program = paths::resolve(program);

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    args.push_back(const_cast<char*>(program.c_str()));
    for (size_t i = 1; i < argv.size(); ++i) args.push_back(const_cast<char*>(argv[i].c_str()));
    args.push_back(nullptr);

    int outPipe[2] = {-1, -1};
    int inPipe[2] = {-1, -1};
    if (options.captureOutput && ::pipe2(outPipe, O_CLOEXEC) != 0) return result;
    if (!options.input.empty() && ::pipe2(inPipe, O_CLOEXEC) != 0) {
        closeIfOpen(outPipe[0]);
        closeIfOpen(outPipe[1]);
        return result;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (options.captureOutput) {
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDERR_FILENO);
    }
    if (!options.input.empty()) {
        posix_spawn_file_actions_adddup2(&actions, inPipe[0], STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }

    // A group of its own, so a time-out also ends what the tool started.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setpgroup(&attr, 0);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    sigset_t noMask;
    sigemptyset(&noMask);
    posix_spawnattr_setsigmask(&attr, &noMask);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = -1;
    int rc = ::posix_spawnp(&pid, program.c_str(), &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    closeIfOpen(outPipe[1]);
    closeIfOpen(inPipe[0]);
    if (rc != 0) {
        closeIfOpen(outPipe[0]);
        closeIfOpen(inPipe[1]);
        return result;
    }
    result.started = true;

    const bool hasDeadline = options.timeout.count() > 0;
    const Clock::time_point deadline = Clock::now() + options.timeout;

    size_t written = 0;
    if (inPipe[1] >= 0) ::fcntl(inPipe[1], F_SETFL, O_NONBLOCK);
    while (outPipe[0] >= 0 || inPipe[1] >= 0) {
        pollfd fds[2];
        int n = 0;
        if (outPipe[0] >= 0) fds[n++] = {outPipe[0], POLLIN, 0};
        if (inPipe[1] >= 0) fds[n++] = {inPipe[1], POLLOUT, 0};
        int waitMs = -1;
        if (hasDeadline) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) break;
            waitMs = static_cast<int>(left.count());
        }
        int pr = ::poll(fds, n, waitMs);
        if (pr < 0 && errno == EINTR) continue;
        if (pr <= 0) break;
        for (int i = 0; i < n; ++i) {
            if (!fds[i].revents) continue;
            if (fds[i].fd == outPipe[0]) {
                char buf[4096];
                ssize_t got = ::read(outPipe[0], buf, sizeof buf);
                if (got > 0)
                    result.output.append(buf, static_cast<size_t>(got));
                else if (got == 0 || errno != EINTR)
                    closeIfOpen(outPipe[0]);
            } else {
                ssize_t put =
                    ::write(inPipe[1], options.input.data() + written, options.input.size() - written);
                if (put > 0) written += static_cast<size_t>(put);
                if ((put < 0 && errno != EAGAIN && errno != EINTR) || written == options.input.size())
                    closeIfOpen(inPipe[1]);
            }
        }
    }
    closeIfOpen(outPipe[0]);
    closeIfOpen(inPipe[1]);

    reap(pid, hasDeadline, deadline, result);
    return result;
}

}  // namespace tools
