/*
 * Answers the engine without a board or a serial line. Both ways of sending end in answer(), which
 * logs the command and then asks the test's rule, or usual() if none is set. The log, the rule and
 * the temperatures share one mutex, so a test can change them while another thread sends.
 */
#include "tests/serial/FakeBoardLink.h"

#include <algorithm>

namespace testsupport {

namespace {

bool isPoll(const std::string& command) {
    return command == "M105" || command == "M117" || command == "M121" || command == "M122";
}

}  // namespace

BoardLink::SendResult FakeBoardLink::line(const std::string& text) {
    const QString reply = QString::fromStdString(text);
    return {SendStatus::Accepted, reply, reply};
}

BoardLink::SendResult FakeBoardLink::silence() {
    return {SendStatus::NoReply, "send failed.", QString()};
}

// Locks the mutex itself for M105, so it must not be called with the lock held. A rule can fall
// back on it for commands it does not treat specially.
BoardLink::SendResult FakeBoardLink::usual(const std::string& command) const {
    if (command == "M105") {
        std::lock_guard<std::mutex> lock(mutex_);
        return line("T0:" + std::to_string(nozzle_) + " /0 B:" + std::to_string(bed_) + " /0\n");
    }
    if (command == "M114") return line("ok X:10.00 Y:20.00 Z:0.30 A:5.00\n");
    if (command == "M121" || command == "M122") return line("ok F\n");
    return line("ok 7\n");
}

void FakeBoardLink::setRule(Rule rule) {
    std::lock_guard<std::mutex> lock(mutex_);
    rule_ = std::move(rule);
}

void FakeBoardLink::setTemperatures(int nozzle, int bed) {
    std::lock_guard<std::mutex> lock(mutex_);
    nozzle_ = nozzle;
    bed_ = bed;
}

BoardLink::SendResult FakeBoardLink::answer(const QString& code) {
    const std::string command = code.toStdString();
    Rule rule;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        commands_.push_back(command);
        // The rule is copied under the lock and called outside it; it can then use usual(),
        // count() or setRule() without a deadlock. Its own command is already logged.
        rule = rule_;
    }
    return rule ? rule(command) : usual(command);
}

BoardLink::SendResult FakeBoardLink::sendImmediate(const QString& code) {
    return answer(code);
}

// The slot wait is ignored: there are no slots to run out of.
BoardLink::SendResult FakeBoardLink::sendFlowControlled(const QString& code, std::chrono::milliseconds) {
    return answer(code);
}

std::vector<std::string> FakeBoardLink::commands(bool withPolls) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (const std::string& command : commands_)
        if (withPolls || !isPoll(command)) out.push_back(command);
    return out;
}

int FakeBoardLink::count(const std::string& command) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(std::count(commands_.begin(), commands_.end(), command));
}

}  // namespace testsupport
