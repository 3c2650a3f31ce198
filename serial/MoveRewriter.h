#pragma once
// Follows a job's commands the way the board takes them and rewrites each for the in-print
// adjustments: feed rates scaled by speed, extrusion by flow, absolute Z raised by the Z offset.
// It knows the modes (G90/G91 for every axis, M82/M83 for the extruder), the file's coordinates
// and the extruder position the board was told, which leaves the file's once flow has been
// changed: extrusion is scaled move by move, so a change of flow never makes the extruder jump.
#include <string>
#include <string_view>

#include "serial/GcodeLine.h"
#include "serial/PrintingAdjust.h"

class MoveRewriter {
public:
    struct Axis {
        bool known = false;
        double value = 0;
        std::string text;  // as the file wrote it, or formatted once it was summed up
        void set(std::string_view written, double v);
        void set(double v) { set(gcode::formatNumber(v), v); }
        void add(double delta);
        void forget() { known = false; }
    };

    static constexpr double kInitialFeed = 300.0;

    // Forgets everything: the start of a job.
    void reset() { *this = MoveRewriter(); }

    // Rewrites one command (without comment, at most kMaxCommandLength characters) for the
    // adjustments and follows it. A command that no adjustment touches comes back byte for byte.
    // The result may be longer than the file's limit of kMaxCommandLength; a value
    // that single precision cannot hold is left as written.
    std::string rewrite(std::string_view command, const PrintingAdjust& adjust);
    // Follows a command that the board does not get (the lines a power-off resume skips).
    void follow(std::string_view command);
    // The board was told that its extruder stands where the file's does.
    void alignExtruder();
    // The board was sent to this Z.
    void setBoardZ(double z) { boardZ_.set(z); }

    double lastF() const { return lastF_; }  // the feed rate last written
    double fileE() const { return fileE_; }
    double boardE() const { return boardE_; }  // where the board's extruder was sent last
    const Axis& x() const { return x_; }
    const Axis& y() const { return y_; }
    const Axis& fileZ() const { return fileZ_; }  // before the Z offset
    const Axis& boardZ() const { return boardZ_; }
    bool relativeMoves() const { return relativeMoves_; }
    bool relativeExtrusion() const { return relativeE_; }

private:
    void process(const gcode::Line& line, const PrintingAdjust& adjust, gcode::Edit& edit);
    void feed(const gcode::Word& f, int speed, gcode::Edit& edit);
    void extrude(const gcode::Word& e, int flow, gcode::Edit& edit);
    void declare(const gcode::Line& line, int flow, gcode::Edit& edit);
    void move(const gcode::Line& line, int zOffset, gcode::Edit& edit);
    void home(const gcode::Line& line);

    bool relativeMoves_ = false;
    bool relativeE_ = false;
    double lastF_ = kInitialFeed;
    double fileE_ = 0;
    double boardE_ = 0;
    bool eDiverged_ = false;  // boardE_ no longer equals fileE_
    Axis x_, y_, fileZ_, boardZ_;
};
