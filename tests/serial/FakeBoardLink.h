#pragma once
// A link that plays the board in the test's own process: every command recorded, every reply
// made by a rule the test may change at any time. The default board answers at once, is heated
// to its targets and never moves.
#include <QString>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "serial/BoardLink.h"

namespace testsupport {

class FakeBoardLink : public BoardLink {
public:
    using Rule = std::function<SendResult(const std::string& command)>;

    // A line the board answers: status Accepted, reply and line alike.
    static SendResult line(const std::string& text);
    static SendResult silence();
    // The default board's answer.
    SendResult usual(const std::string& command) const;

    void setRule(Rule rule);
    // The temperatures the default board reports ("M105").
    void setTemperatures(int nozzle, int bed);

    SendResult sendImmediate(const QString& code) override;
    SendResult sendFlowControlled(const QString& code, std::chrono::milliseconds slotWait) override;

    // Every command the engine gave, in order; without the polls "M105", "M117", "M121", "M122"
    // unless asked for.
    std::vector<std::string> commands(bool withPolls = false) const;
    int count(const std::string& command) const;

private:
    SendResult answer(const QString& code);

    mutable std::mutex mutex_;
    Rule rule_;
    int nozzle_ = 215, bed_ = 60;
    std::vector<std::string> commands_;
};

}  // namespace testsupport
