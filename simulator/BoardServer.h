#pragma once
// The running simulator: one thread, one poll loop over the pty master, the control socket, a
// timer for every deadline (paced bytes, finished moves, the reset-line check) and the stop
// signals. Nothing on the frame path sleeps: unpaced, a frame is answered as soon as it is read.
#include <deque>
#include <optional>
#include <string>

#include "simulator/Board.h"
#include "simulator/ControlServer.h"
#include "simulator/Faults.h"
#include "simulator/FrameLog.h"
#include "simulator/FrameReader.h"
#include "simulator/GpioFiles.h"
#include "simulator/Pty.h"
#include "simulator/UniqueFd.h"
#include "simulator/Wire.h"

namespace sim {

struct BoardFiles {
    std::string tty;  // the link to the pty's slave side
    std::string gpioDir;
    std::string frameLog;
    std::string controlSocket;
};

class BoardServer {
public:
    // Blocks SIGTERM and SIGINT (they end run()) and creates every file.
    explicit BoardServer(const BoardFiles& files);

    // Applies one setting by its option name; returns an empty text or the reason it was refused.
    std::string configure(const std::string& name, const std::string& value);
    // One control-channel line and its answer.
    std::string control(const std::string& line);
    // Serves until SIGTERM or SIGINT.
    void run();

private:
    struct PendingInput {
        RxEvent event;
        TimePoint due;
    };
    void readSerial(TimePoint now);
    void serviceDue(TimePoint now);
    void take(const RxEvent& event, TimePoint due, TimePoint now);
    void writeSerial(const std::string& bytes);
    bool spinToLineEnd();
    void armTimer();
    std::string stateLine(TimePoint now);
    TimePoint replyTime(TimePoint due) const;

    UniqueFd signals_;
    UniqueFd timer_;
    std::optional<TimePoint> armedFor_;
    Pty pty_;
    GpioFiles gpio_;
    FrameLog log_;
    ControlServer controlServer_;
    Board board_;
    Faults faults_;
    FrameReader reader_;
    RxWire rx_;
    TxWire tx_;
    std::deque<PendingInput> input_;
    bool paced_ = false;
    int latencyUs_ = 0;
    TimePoint nextResetCheck_;
};

}  // namespace sim
