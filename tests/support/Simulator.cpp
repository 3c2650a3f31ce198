/*
 * Runs the simulator program for one root and talks to it in three ways. Its standard output, on a
 * pipe, carries the ready line that the constructor waits for; commands go over a Unix socket,
 * with a new connection for each; received frames are read from a log file. The object owns the
 * process and the pipe's read end, and its destructor stops the one before closing the other.
 */
#include "tests/support/Simulator.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "simulator/SimPaths.h"
#include "tests/support/ChildProcess.h"
#include "tools/Paths.h"

namespace testsupport {

namespace {

constexpr auto kReadyTimeout = std::chrono::seconds(10);
constexpr auto kControlTimeout = std::chrono::seconds(5);
constexpr auto kExitTimeout = std::chrono::seconds(5);

using SteadyClock = std::chrono::steady_clock;

// The extra arguments come last, after the settings made from the options.
std::vector<std::string> commandLine(const std::string& root, const SimulatorOptions& o) {
    std::vector<std::string> args = {PRINTER_SIM_PATH,
                                     "--root",
                                     root,
                                     "--slots",
                                     std::to_string(o.slotCount),
                                     "--latency-us",
                                     std::to_string(o.latencyUs),
                                     "--nozzle",
                                     std::to_string(o.nozzle),
                                     "--bed",
                                     std::to_string(o.bed),
                                     "--probe",
                                     o.probe ? "1" : "0"};
    if (o.paced) args.push_back("--paced");
    args.insert(args.end(), o.extraArgs.begin(), o.extraArgs.end());
    return args;
}

void writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error, where SIGPIPE would by
        // default end the whole test process. send may take only part of the text, hence the loop.
        ssize_t n = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error(std::string("control channel: ") + std::strerror(errno));
        done += static_cast<size_t>(n);
    }
}

}  // namespace

Simulator::Simulator(const TempRoot& root, SimulatorOptions options) : root_(root.path()) {
    // Descriptor 1 as tellFd makes output_ the simulator's standard output; quiet is false, so its
    // error messages still show up in the test's own.
    const ChildProcess simulator = startChild(commandLine(root_, options), STDOUT_FILENO, false);
    pid_ = simulator.pid;
    output_ = simulator.told;

    std::string said;
    // A complete line alone is not enough: the first six characters must be the ready line, so any
    // other first line counts as a failed start and ends up in the exception.
    if (!readLine(output_, said, SteadyClock::now() + kReadyTimeout) || said.compare(0, 6, "ready\n") != 0) {
        // The destructor does not run when a constructor throws, so process and pipe are released
        // here. The zero timeout lets SIGKILL follow almost at once.
        stopChild(pid_, std::chrono::milliseconds(0));
        ::close(output_);
        throw std::runtime_error("printer-sim did not get ready; it said: " + said);
    }
}

Simulator::~Simulator() {
    stopChild(pid_, kExitTimeout);
    ::close(output_);
}

std::string Simulator::control(const std::string& line) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = sim::controlSocketPath(root_);
    // The >= leaves room for the closing zero byte, which copy() does not write; it comes from the
    // zeroed address.
    if (path.size() >= sizeof address.sun_path) throw std::runtime_error("control socket path too long");
    path.copy(address.sun_path, path.size());
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    std::string answer;
    bool answered = false;
    try {
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect to " + path + ": " + std::strerror(errno));
        writeAll(fd, line + "\n");
        // A time-out and a closed connection both give false here, and lead to the same exception
        // once the socket is closed.
        answered = readLine(fd, answer, SteadyClock::now() + kControlTimeout);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    if (!answered) throw std::runtime_error("no answer on the control channel to: " + line);
    // Cuts off the line end and whatever was read after it.
    return answer.substr(0, answer.find('\n'));
}

std::vector<std::string> Simulator::frames() const {
    std::vector<std::string> lines;
    std::istringstream in(readFile(sim::frameLogPath(root_)));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Simulator::waitForFrames(size_t count, std::chrono::milliseconds timeout) const {
    auto deadline = SteadyClock::now() + timeout;
    for (;;) {
        // The whole log is read again each round, and count is the total in the log, not the
        // number of new frames. The look comes before the clock, so a zero timeout still checks
        // once.
        if (frames().size() >= count) return true;
        if (SteadyClock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string Simulator::ttyPath() const {
    // The fixed device path, taken from the one place that spells it, under this simulator's root.
    return root_ + paths::motionBoardTty().substr(paths::root().size());
}

}  // namespace testsupport
