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

// The program to run: a bare name is found on PATH by the spawn; a fixed path of the system lies
// under PRINTER_ROOT.
std::string programPath(const std::string& name) {
    const std::string root = paths::root();
    if (!name.empty() && name[0] == '/' && (root.empty() || !paths::isUnder(name, root)))
        return paths::resolve(name);
    return name;
}

// argv as the spawn takes it: the program's path first, a null last. Points into its arguments.
std::vector<char*> argumentVector(const std::string& program, const std::vector<std::string>& argv) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    args.push_back(const_cast<char*>(program.c_str()));
    for (size_t i = 1; i < argv.size(); ++i) args.push_back(const_cast<char*>(argv[i].c_str()));
    args.push_back(nullptr);
    return args;
}

// The pipes to the tool's standard output (and error) and input, when the options ask for them.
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

// Starts the tool in a process group of its own (so that a time-out also ends what it started),
// with SIGPIPE at its default and no signal blocked; -1 when it cannot be started.
pid_t spawn(const std::string& program, std::vector<char*>& args, const Pipes& pipes,
            const ProcessOptions& options) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (options.captureOutput) {
        posix_spawn_file_actions_adddup2(&actions, pipes.out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipes.out[1], STDERR_FILENO);
    }
    if (!options.input.empty())
        posix_spawn_file_actions_adddup2(&actions, pipes.in[0], STDIN_FILENO);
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

    pid_t pid = -1;
    const int rc = ::posix_spawnp(&pid, program.c_str(), &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return rc == 0 ? pid : -1;
}

// Feeds the tool its input and collects its output until both pipes are done or the deadline.
void talkToTool(Pipes& pipes, const ProcessOptions& options, bool hasDeadline, Clock::time_point deadline,
                ProcessResult& result) {
    int& output = pipes.out[0];
    int& input = pipes.in[1];
    size_t written = 0;
    if (input >= 0) ::fcntl(input, F_SETFL, O_NONBLOCK);
    while (output >= 0 || input >= 0) {
        pollfd fds[2];
        int n = 0;
        if (output >= 0) fds[n++] = {output, POLLIN, 0};
        if (input >= 0) fds[n++] = {input, POLLOUT, 0};
        int waitMs = -1;
        if (hasDeadline) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return;
            waitMs = static_cast<int>(left.count());
        }
        const int ready = ::poll(fds, n, waitMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return;
        for (int i = 0; i < n; ++i) {
            if (!fds[i].revents) continue;
            if (fds[i].fd == output) {
                char buf[4096];
                const ssize_t got = ::read(output, buf, sizeof buf);
                if (got > 0)
                    result.output.append(buf, static_cast<size_t>(got));
                else if (got == 0 || errno != EINTR)
                    closeIfOpen(output);
            } else {
                const ssize_t put =
                    ::write(input, options.input.data() + written, options.input.size() - written);
                if (put > 0) written += static_cast<size_t>(put);
                if ((put < 0 && errno != EAGAIN && errno != EINTR) || written == options.input.size())
                    closeIfOpen(input);
            }
        }
    }
}

}  // namespace

ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
    ProcessResult result;
    if (argv.empty()) return result;
    const std::string program = programPath(argv[0]);
    std::vector<char*> args = argumentVector(program, argv);

    const bool hasDeadline = options.timeout.count() > 0;
    const Clock::time_point deadline = Clock::now() + options.timeout;
    pid_t pid = -1;
    {
        Pipes pipes;
        if (!pipes.open(options)) return result;
        pid = spawn(program, args, pipes, options);
        pipes.closeChildEnds();
        if (pid < 0) return result;
        result.started = true;
        talkToTool(pipes, options, hasDeadline, deadline, result);
    }  // our ends close before the wait: a tool that writes on sees its reader gone
    reap(pid, hasDeadline, deadline, result);
    return result;
}

}  // namespace tools
