// Commands that must reach the board: each is sent again until the board has taken it. A board
// whose queue stays full is busy, not dead: the job waits for as long as the board still answers.
#include <QDebug>
#include <chrono>
#include <thread>

#include "serial/PrintEngine.h"
#include "tools/LogSite.h"

namespace {

using Clock = std::chrono::steady_clock;
using SendStatus = BoardLink::SendStatus;

// An attempt that fails at once (no slot this moment, a terminal that will not reopen) is not
// repeated sooner than this.
constexpr auto kRetryPause = std::chrono::milliseconds(50);
// How long a page's command is tried while no slot frees.
constexpr auto kPageRetryTime = std::chrono::seconds(2);

}  // namespace

PrintEngine::Outcome PrintEngine::deliver(const QString& code, QString* reply, bool quitEnds,
                                          Patience patience) {
    const auto started = Clock::now();
    auto lastAnswer = started;
    const auto limit = std::chrono::milliseconds(m_linkDownMs.load());
    for (int attempt = 1;; ++attempt) {
        const auto tried = Clock::now();
        const BoardLink::SendResult result = patience == Patience::Page
                                                 ? m_link.sendFlowControlled(code, kPageRetryTime)
                                                 : m_link.sendFlowControlled(code);
        switch (result.status) {
            case SendStatus::Accepted:
            case SendStatus::NoSlotCount:  // sent; the board has it
                if (reply) *reply = result.reply;
                return Outcome::Done;
            case SendStatus::Refused:
                LOG_WARNING() << '"' + code + '"' << "cannot be framed";
                return Outcome::Failed;
            case SendStatus::NotSent:
                // No slot came: the board may only be busy (a long move, a dwell). Ask it.
                if (BoardLink::answeredWithCount(m_link.sendImmediate("M117"))) lastAnswer = Clock::now();
                break;
            case SendStatus::NoReply:
                break;
        }
        LOG_WARNING() << '"' + code + '"' << "attempt" << attempt
                      << "not taken:" << '"' + result.reply.trimmed() + '"';
        if (quitEnds && m_printingQuit) return Outcome::Quit;
        const auto now = Clock::now();
        const bool givenUp = patience == Patience::Page
                                 ? result.status == SendStatus::NoReply || now - started >= kPageRetryTime
                                 : now - lastAnswer >= limit;
        if (givenUp) {
            LOG_CRITICAL() << '"' + code + '"' << "the board did not take it; giving up after" << attempt
                           << "attempts";
            return Outcome::Failed;
        }
        const auto spent = now - tried;
        if (spent < kRetryPause) std::this_thread::sleep_for(kRetryPause - spent);
    }
}

bool PrintEngine::deliverFromPage(const QString& code) {
    return deliver(code, nullptr, false, Patience::Page) == Outcome::Done;
}

void PrintEngine::setEngineLimits(EngineLimits limits) {
    m_linkDownMs = limits.linkDown.count();
    m_motionWaitMs = limits.motionWait.count();
}
