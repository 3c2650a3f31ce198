// Commands that must reach the board: each is sent again until the board has taken it, within
// the limit of a link that stays down.
#include <QDebug>
#include <chrono>
#include <thread>

#include "serial/SerialObject.h"
#include "tools/LogSite.h"

namespace {

using Clock = std::chrono::steady_clock;

// An attempt that fails at once (no slot this moment, a terminal that will not reopen) is not
// repeated sooner than this.
constexpr auto kRetryPause = std::chrono::milliseconds(50);

}  // namespace

SerialObject::Outcome SerialObject::deliver(const QString& code, QString* reply, bool quitEnds) {
    const auto started = Clock::now();
    const auto limit = std::chrono::milliseconds(m_linkDownMs.load());
    for (int attempt = 1;; ++attempt) {
        const auto tried = Clock::now();
        const SendResult result = sendFlowControlled(code);
        switch (result.status) {
            case SendStatus::Accepted:
            case SendStatus::NoSlotCount:  // sent; the board has it
                if (reply) *reply = result.reply;
                return Outcome::Done;
            case SendStatus::Refused:
                LOG_WARNING() << '"' + code + '"' << "cannot be framed";
                return Outcome::Failed;
            case SendStatus::NotSent:
            case SendStatus::NoReply:
                break;
        }
        LOG_WARNING() << '"' + code + '"' << "attempt" << attempt
                      << "not taken:" << '"' + result.reply.trimmed() + '"';
        if (quitEnds && m_printingQuit) return Outcome::Quit;
        if (Clock::now() - started >= limit) {
            LOG_CRITICAL() << '"' + code + '"' << "the board stayed out of reach; giving up after" << attempt
                           << "attempts";
            return Outcome::Failed;
        }
        const auto spent = Clock::now() - tried;
        if (spent < kRetryPause) std::this_thread::sleep_for(kRetryPause - spent);
    }
}

bool SerialObject::deliverHeater(const QString& code) {
    return deliver(code) == Outcome::Done;
}

void SerialObject::setEngineLimits(EngineLimits limits) {
    m_linkDownMs = limits.linkDown.count();
    m_motionWaitMs = limits.motionWait.count();
}
