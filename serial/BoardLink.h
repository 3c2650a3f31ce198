#pragma once
// What the print engine and the board queries need of the motion-board link: its two entry points,
// each telling what became of the exchange. SerialObject is the process's link; tests hand the
// engine a fake one.
#include <QString>
#include <algorithm>
#include <chrono>

class BoardLink {
public:
    // What became of a command.
    enum class SendStatus {
        Accepted,     // a reply line came (flow-controlled: it carried the board's free-slot count)
        NotSent,      // flow-control lock timed out, the slot wait failed or the slot was gone
        NoReply,      // two reads got no line: the board may or may not have the command
        NoSlotCount,  // flow-controlled, sent, but the reply held no number
        Refused,      // too long for a frame; nothing sent
    };
    struct SendResult {
        SendStatus status;
        QString reply;  // what serialCheckCode or serialSendCode return: the line or a failure text
        QString line;   // the board's own reply line as read; empty when none came
    };

    // How long a flow-controlled command waits for a free slot at most.
    static constexpr std::chrono::milliseconds kSlotWaitLimit{200000};

    virtual ~BoardLink() = default;

    // One immediate exchange: one command, one reply line.
    virtual SendResult sendImmediate(const QString& code) = 0;
    // The same exchange once the board reports a free command slot, waited for at most slotWait.
    virtual SendResult sendFlowControlled(const QString& code,
                                          std::chrono::milliseconds slotWait = kSlotWaitLimit) = 0;

    // The board answered with a line carrying a number, as its slot count does: it is alive,
    // though maybe busy. Noise is no answer.
    static bool answeredWithCount(const SendResult& result) {
        return result.status == SendStatus::Accepted &&
               std::any_of(result.line.begin(), result.line.end(), [](QChar c) { return c.isDigit(); });
    }

protected:
    BoardLink() = default;
    BoardLink(const BoardLink&) = default;
    BoardLink& operator=(const BoardLink&) = default;
};
