/*
 * Connects the simulated board to its pty, GPIO files, frame log and control socket in one loop.
 * Bytes read from the pty become inputs with a due time, which wait in a queue until serviceDue()
 * hands them to the board and schedules the replies for sending. Each pass serves what is due,
 * then spins briefly for the end of a reply or arms the timer for the earliest deadline and polls.
 * Control lines change the same board, fault and wire state between passes, so no locking is
 * needed.
 */
#include "simulator/BoardServer.h"

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/timerfd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "simulator/Replies.h"
#include "simulator/SystemError.h"

namespace sim {

namespace {

constexpr auto kResetCheckPeriod = std::chrono::milliseconds(50);
// A timer wakes the loop tens of microseconds late; the last byte of a paced reply, which ends the
// program's wait, is met by waking this much early and spinning to its deadline.
constexpr auto kLineEndSpin = std::chrono::microseconds(150);
constexpr int kMaxSlots = 1000;
// Fits an int, which withInteger() relies on when it narrows the value; as a latency in
// microseconds it is 1000 seconds.
constexpr int kMaxCount = 1'000'000'000;
constexpr int kMaxMotionSpeed = 10000;

UniqueFd blockStopSignals() {
    // An ignored signal would never reach the signalfd, and a parent may have left them ignored.
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    // A signalfd reports only blocked signals; left unblocked, SIGTERM would end the process at
    // once instead of letting run() return.
    if (sigprocmask(SIG_BLOCK, &set, nullptr) != 0) throwSystemError("sigprocmask");
    UniqueFd fd(::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC));
    if (!fd.valid()) throwSystemError("signalfd");
    return fd;
}

std::optional<long long> parseInteger(const std::string& text, long long low, long long high) {
    // strtoll would read an empty text as 0 with nothing left over, and it would pass as a number.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // refuse a good number.
    errno = 0;
    long long n = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || n < low || n > high) return std::nullopt;
    return n;
}

std::optional<double> parseTemperature(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    double c = std::strtod(text.c_str(), &end);
    // Written as a negated range so that "nan", which strtod accepts, is refused too: every
    // comparison with it is false.
    if (*end != '\0' || !(c >= -50 && c <= 500)) return std::nullopt;
    return c;
}

std::string refused(const std::string& name, const std::string& value) {
    return "bad value for " + name + ": " + value;
}

// Runs apply with the value read as an integer in [low, high], or says why not.
std::string withInteger(const std::string& name, const std::string& value, long long low, long long high,
                        const std::function<void(int)>& apply) {
    auto n = parseInteger(value, low, high);
    if (!n) return refused(name, value);
    apply(static_cast<int>(*n));
    return {};
}

std::optional<Faults::Kind> faultNamed(const std::string& name) {
    if (name == "drop-reply-every") return Faults::kDropReply;
    if (name == "lose-frame-every") return Faults::kLoseFrame;
    if (name == "garbage-every") return Faults::kGarbage;
    if (name == "slow-reply-every") return Faults::kSlowReply;
    if (name == "no-number-every") return Faults::kNoNumber;
    if (name == "long-reply-every") return Faults::kLongReply;
    return std::nullopt;
}

// Splits the time since the clock's epoch, so 2.5 s becomes 2 s and 500,000,000 ns.
timespec toTimespec(TimePoint t) {
    auto ns = std::chrono::duration_cast<Nanoseconds>(t.time_since_epoch()).count();
    return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

}  // namespace

// Members are built in the order the class declares them, so the signals are blocked before
// anything else is opened. The control handler captures this while board_ does not exist yet, and
// must not be called before construction ends.
BoardServer::BoardServer(const BoardFiles& files)
    : signals_(blockStopSignals()),
      timer_(::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)),
      pty_(files.tty),
      gpio_(files.gpioDir),
      log_(files.frameLog),
      controlServer_(files.controlSocket, [this](const std::string& line) { return control(line); }),
      board_(Clock::now()),
      nextResetCheck_(Clock::now() + kResetCheckPeriod) {
    if (!timer_.valid()) throwSystemError("timerfd_create");
}

std::string BoardServer::configure(const std::string& name, const std::string& value) {
    TimePoint now = Clock::now();
    auto flag = [&](const std::function<void(bool)>& apply) {
        return withInteger(name, value, 0, 1, [&](int n) { apply(n == 1); });
    };
    if (name == "slots")
        return withInteger(name, value, 1, kMaxSlots, [&](int n) {
            board_.setSlots(n);
            // With four commands queued, going from eight slots to four makes the board full at
            // once, and the line shows it without waiting for the next pass.
            gpio_.setBufferFull(board_.full());
        });
    if (name == "latency-us") return withInteger(name, value, 0, kMaxCount, [&](int n) { latencyUs_ = n; });
    if (name == "paced")
        return flag([&](bool on) {
            // Receiving reads paced_ and sending has its own flag; both must change together.
            paced_ = on;
            tx_.setPaced(on);
        });
    if (name == "motion-speed")
        return withInteger(name, value, 1, kMaxMotionSpeed, [&](int n) { board_.setMotionSpeed(n); });
    if (name == "probe") return flag([&](bool on) { board_.setProbe(on); });
    if (name == "buffer-line-unreadable") return flag([&](bool on) { gpio_.setBufferUnreadable(on); });
    if (name == "silent") return flag([&](bool on) { faults_.setSilent(on); });
    if (name == "slow-reply-ms")
        return withInteger(name, value, 0, kMaxCount, [&](int n) { faults_.setSlowReplyMs(n); });
    if (auto kind = faultNamed(name))
        return withInteger(name, value, 0, kMaxCount, [&](int n) { faults_.setEvery(*kind, n); });
    if (name == "nozzle" || name == "bed") {
        auto c = parseTemperature(value);
        if (!c) return refused(name, value);
        if (name == "nozzle")
            board_.setNozzleTemperature(*c, now);
        else
            board_.setBedTemperature(*c, now);
        return {};
    }
    return "unknown setting " + name;
}

std::string BoardServer::control(const std::string& line) {
    TimePoint now = Clock::now();
    if (line == "state") return stateLine(now);
    if (line == "reset") {
        board_.stop(now);
        gpio_.setBufferFull(board_.full());
        return "ok";
    }
    // Splits at the first blank: "slots 4" answers "ok", and "slots 0" answers "error bad value
    // for slots: 0".
    size_t blank = line.find(' ');
    if (blank == std::string::npos) return "error expected a setting and a value: " + line;
    std::string error = configure(line.substr(0, blank), line.substr(blank + 1));
    return error.empty() ? "ok" : "error " + error;
}

std::string BoardServer::stateLine(TimePoint now) {
    BoardState s = board_.state(now);
    char text[256];
    std::snprintf(
        text, sizeof text,
        "x=%.2f y=%.2f z=%.2f e=%.2f nozzle=%.1f nozzle-target=%d bed=%.1f bed-target=%d queue=%d slots=%d "
        "positioning=%s extrusion=%s",
        s.position[kX], s.position[kY], s.position[kZ], s.position[kE], s.nozzle, s.nozzleTarget, s.bed,
        s.bedTarget, s.queueLength, s.slots, s.relative ? "G91" : "G90", s.relativeExtrusion ? "M83" : "M82");
    return text;
}

void BoardServer::run() {
    std::vector<pollfd> fds;
    for (;;) {
        serviceDue(Clock::now());
        // The deadline has just been reached, so going back to serviceDue() sends the byte without
        // a trip through poll.
        if (spinToLineEnd()) continue;
        armTimer();
        fds.clear();
        fds.push_back({signals_.get(), POLLIN, 0});
        fds.push_back({timer_.get(), POLLIN, 0});
        fds.push_back({pty_.master(), POLLIN, 0});
        // The control entries follow the three fixed ones; the indices below and the offset 3
        // passed to service() depend on this order.
        controlServer_.addPollFds(fds);
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            throwSystemError("poll");
        }
        if (fds[0].revents & POLLIN) return;
        if (fds[1].revents & POLLIN) {
            uint64_t expirations;
            // The timer stays readable until it is read, and poll would return at once on every
            // pass.
            while (::read(timer_.get(), &expirations, sizeof expirations) < 0 && errno == EINTR) {
            }
            // The timer fires once per setting, so the remembered deadline no longer stands for an
            // armed timer.
            armedFor_.reset();
        }
        if (fds[2].revents & POLLIN) readSerial(Clock::now());
        controlServer_.service(fds.data() + 3, fds.size() - 3);
    }
}

void BoardServer::readSerial(TimePoint now) {
    // One read per wake-up: a frame is a few dozen bytes, and another read would only say EAGAIN.
    char buffer[4096];
    ssize_t n;
    do n = ::read(pty_.master(), buffer, sizeof buffer);
    while (n < 0 && errno == EINTR);
    if (n <= 0) return;
    size_t count = static_cast<size_t>(n);
    TimePoint start = paced_ ? rx_.accept(count, now) : now;
    for (RxEvent& event : reader_.feed(buffer, count)) {
        // Paced, a frame is due when its last byte would have crossed the wire: lastByte 9 means
        // ten bytes of wire time after start.
        TimePoint due = paced_ ? start + wireTime(event.lastByte + 1) : now;
        input_.push_back({std::move(event), due});
    }
}

TimePoint BoardServer::replyTime(TimePoint due) const {
    return due + std::chrono::microseconds(latencyUs_);
}

void BoardServer::take(const RxEvent& event, TimePoint due, TimePoint now) {
    // Probes are logged but do not count as frames for the faults; only the silent setting holds
    // back their answer.
    if (event.kind == RxEvent::Kind::Probe) {
        log_.append(FrameLog::kProbeLine);
        if (!faults_.silent()) tx_.send(std::string(1, kProbeAnswer), replyTime(due));
        return;
    }
    FrameFate fate = faults_.next();
    if (fate.lost) return;
    log_.append(event.command);
    std::string reply = board_.handle(event.command, now);
    // Tested after handle(), so the command has taken effect and only its reply is missing.
    if (fate.unanswered) return;
    if (fate.garbage)
        reply = garbageReply();
    else if (fate.noNumber)
        reply = bareOkReply();
    // Goes in front of whichever reply was chosen above, garbage included.
    if (fate.longReply) reply = longNoise() + reply;
    tx_.send(std::move(reply), replyTime(due) + fate.extraDelay);
}

void BoardServer::serviceDue(TimePoint now) {
    // Only the front is tested, so inputs are taken in order of arrival even if pacing is switched
    // off while earlier ones still wait.
    while (!input_.empty() && input_.front().due <= now) {
        PendingInput next = std::move(input_.front());
        input_.pop_front();
        take(next.event, next.due, now);
    }
    if (now >= nextResetCheck_) {
        // Counted from now, so a late pass leads to one check and not a burst to catch up.
        nextResetCheck_ = now + kResetCheckPeriod;
        if (gpio_.resetPulsed()) board_.reset(now);
    }
    board_.advance(now);
    // Set after the board has advanced and before any reply bytes go out, so a program that has
    // read the reply finds the line already up to date.
    gpio_.setBufferFull(board_.full());
    std::string bytes = tx_.takeDue(now);
    if (!bytes.empty()) writeSerial(bytes);
}

void BoardServer::writeSerial(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(pty_.master(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // nobody reads the line and its buffer is full: the bytes are lost, as on a wire
        done += static_cast<size_t>(n);
    }
}

bool BoardServer::spinToLineEnd() {
    auto deadline = tx_.nextDeadline();
    // A reply end 100 us away is spun for; one 400 us away is left to the timer, which armTimer()
    // sets 150 us early. A deadline already past returns true without spinning.
    if (!deadline || !tx_.nextEndsReply() || *deadline - Clock::now() > kLineEndSpin) return false;
    while (Clock::now() < *deadline) {
    }
    return true;
}

void BoardServer::armTimer() {
    TimePoint next = nextResetCheck_;
    if (!input_.empty()) next = std::min(next, input_.front().due);
    if (auto t = tx_.nextDeadline()) next = std::min(next, tx_.nextEndsReply() ? *t - kLineEndSpin : *t);
    // Without this, a finished move would free its slot, and the buffer line would change, only
    // when something else woke the loop.
    if (auto t = board_.nextCompletion()) next = std::min(next, *t);
    // Saves a system call when the earliest deadline has not changed since the last pass.
    if (armedFor_ == next) return;
    itimerspec expiry{};
    expiry.it_value = toTimespec(next);
    if (expiry.it_value.tv_sec == 0 && expiry.it_value.tv_nsec == 0)
        expiry.it_value.tv_nsec = 1;  // 0 disarms
    // The time is absolute, so a deadline that passes before this call makes the timer fire at
    // once instead of being missed.
    if (::timerfd_settime(timer_.get(), TFD_TIMER_ABSTIME, &expiry, nullptr) != 0)
        throwSystemError("timerfd_settime");
    armedFor_ = next;
}

}  // namespace sim
