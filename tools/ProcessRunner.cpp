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

constexpr auto kStopGrace = std::chrono::milliseconds(1000);

void closeIfOpen(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

bool readable(int fd) {
    if (fd < 0) return false;
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL));
}

// Starts the program in a process group of its own, so that a kill also ends what it started.
// stdoutFd (standard output and error) and stdinFd are the child's ends; -1 keeps the caller's
// output and gives /dev/null as input. The caller closes its copies of those ends. 0, or the
// system's error number.
int spawnChild(const std::vector<std::string>& argv, int stdoutFd, int stdinFd, pid_t& pid) {
    const std::string program = resolveProgram(argv[0]);
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    args.push_back(const_cast<char*>(program.c_str()));
    for (size_t i = 1; i < argv.size(); ++i) args.push_back(const_cast<char*>(argv[i].c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDERR_FILENO);
    }
    if (stdinFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdinFd, STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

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

    const int rc = ::posix_spawnp(&pid, program.c_str(), &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return rc;
}

// Asks the child's group to end, kills it after the grace time, and reaps the child.
void stopGroup(pid_t pid, int& status) {
    ::kill(-pid, SIGTERM);
    const Clock::time_point deadline = Clock::now() + kStopGrace;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR)) return;
        if (Clock::now() >= deadline) break;
        ::usleep(5000);
    }
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Waits for the child, killing its process group once the deadline has passed and stopping it
// when the cancel descriptor becomes readable.
void reap(pid_t pid, bool hasDeadline, Clock::time_point deadline, int cancelFd, ProcessResult& result) {
    int status = 0;
    const bool watch = hasDeadline || cancelFd >= 0;
    for (;;) {
        pid_t r = ::waitpid(pid, &status, watch ? WNOHANG : 0);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) return;
        if (r == 0) {
            if (hasDeadline && Clock::now() >= deadline) {
                result.timedOut = true;
                ::kill(-pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                break;
            }
            if (readable(cancelFd)) {
                result.cancelled = true;
                stopGroup(pid, status);
                break;
            }
            ::usleep(2000);
        }
    }
    if (!result.timedOut && !result.cancelled && WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
}

}  // namespace

std::string resolveProgram(const std::string& program) {
    const std::string root = paths::root();
    if (!program.empty() && program[0] == '/' && (root.empty() || !paths::isUnder(program, root)))
        return paths::resolve(program);
    return program;
}

namespace {

// The pipes to the tool's standard output (and error) and input, when the options ask for them;
// whatever is still open closes with it.
struct Pipes {
    int out[2] = {-1, -1};
    int in[2] = {-1, -1};

    bool open(const ProcessOptions& options) {
        if (options.captureOutput && ::pipe2(out, O_CLOEXEC) != 0) return false;
        if (!options.input.empty() && ::pipe2(in, O_CLOEXEC) != 0) return false;
        return true;
    }
    // The ends the tool has, once it runs.
    void closeChildEnds() {
        closeIfOpen(out[1]);
        closeIfOpen(in[0]);
    }
    ~Pipes() {
        for (int* fd : {&out[0], &out[1], &in[0], &in[1]}) closeIfOpen(*fd);
    }
};

// Feeds the tool its input and collects its output until both pipes are done, the deadline has
// passed or the run is cancelled.
void talkToTool(Pipes& pipes, const ProcessOptions& options, bool hasDeadline, Clock::time_point deadline,
                ProcessResult& result) {
    int& output = pipes.out[0];
    int& input = pipes.in[1];
    size_t written = 0;
    if (input >= 0) ::fcntl(input, F_SETFL, O_NONBLOCK);
    while (output >= 0 || input >= 0) {
        pollfd fds[3];
        int n = 0;
        if (output >= 0) fds[n++] = {output, POLLIN, 0};
        if (input >= 0) fds[n++] = {input, POLLOUT, 0};
        if (options.cancelFd >= 0) fds[n++] = {options.cancelFd, POLLIN, 0};
        int waitMs = -1;
        if (hasDeadline) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return;
            waitMs = static_cast<int>(left.count());
        }
        const int ready = ::poll(fds, n, waitMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return;
        bool cancel = false;
        for (int i = 0; i < n; ++i) {
            if (!fds[i].revents) continue;
            if (fds[i].fd == options.cancelFd) {
                cancel = true;
            } else if (fds[i].fd == output) {
                char buf[4096];
                const ssize_t got = ::read(output, buf, sizeof buf);
                if (got > 0) {
                    result.output.append(buf, static_cast<size_t>(got));
                } else if (got == 0 || errno != EINTR) {
                    if (got < 0) result.error = errno;
                    closeIfOpen(output);
                }
            } else {
                const ssize_t put =
                    ::write(input, options.input.data() + written, options.input.size() - written);
                if (put > 0) written += static_cast<size_t>(put);
                if ((put < 0 && errno != EAGAIN && errno != EINTR) || written == options.input.size())
                    closeIfOpen(input);
            }
        }
        if (cancel) return;
    }
}

}  // namespace

ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
    ProcessResult result;
    if (argv.empty()) return result;
    const bool hasDeadline = options.timeout.count() > 0;
    const Clock::time_point deadline = Clock::now() + options.timeout;
    pid_t pid = -1;
    {
        Pipes pipes;
        if (!pipes.open(options)) {
            result.error = errno;
            return result;
        }
        result.error = spawnChild(argv, pipes.out[1], pipes.in[0], pid);
        pipes.closeChildEnds();
        if (result.error != 0) return result;
        result.started = true;
        talkToTool(pipes, options, hasDeadline, deadline, result);
    }  // our ends close before the wait: a tool that writes on sees its reader gone
    reap(pid, hasDeadline, deadline, options.cancelFd, result);
    return result;
}

bool ProcessStream::start(const std::vector<std::string>& argv) {
    stop();
    if (argv.empty()) return false;
    int outPipe[2] = {-1, -1};
    if (::pipe2(outPipe, O_CLOEXEC) != 0) return false;
    pid_t pid = -1;
    const bool spawned = spawnChild(argv, outPipe[1], -1, pid) == 0;
    closeIfOpen(outPipe[1]);
    if (!spawned) {
        closeIfOpen(outPipe[0]);
        return false;
    }
    pid_ = pid;
    fd_ = outPipe[0];
    return true;
}

ssize_t ProcessStream::read(char* buffer, size_t size) {
    if (fd_ < 0) {
        errno = EBADF;
        return -1;
    }
    return ::read(fd_, buffer, size);
}

void ProcessStream::stop() {
    closeIfOpen(fd_);
    if (pid_ > 0) {
        int status = 0;
        stopGroup(pid_, status);
    }
    pid_ = -1;
}

}  // namespace tools
