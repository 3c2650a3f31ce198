#pragma once
// The motion board's fixed lines and every command the program sends it, each spelled once. What
// the board answers is read in BoardReplies.h, beside these.
#include <QString>
#include <optional>
#include <string_view>

namespace board {

// GPIO lines of the motion board: free command slots ("1" while the queue is full) and reset.
constexpr int kBufferRoomLine = 131;
constexpr int kResetLine = 137;

// The highest heater targets: a print file's are clamped to them, and no page sets more.
constexpr int kMaxNozzleTarget = 260;
constexpr int kMaxBedTarget = 110;
// A nozzle above this is out of control: every page that heats switches both heaters off.
constexpr int kNozzleOverTemperature = 290;

// The machine's X, Y and Z size in mm, as the system names it (the slicer is told it too).
constexpr char kBuildVolume[] = "200 X 200 X 200";

// Feed rates in mm/min: X and Y travel, Z travel.
constexpr int kTravelFeed = 2000;
constexpr int kZFeed = 300;

// Commands without arguments.
constexpr char kMotorsOn[] = "M17";
constexpr char kMotorsOff[] = "M18";
// Stops the motion at once and clears the board's queue.
constexpr char kStop[] = "M112";
constexpr char kAbsolutePositioning[] = "G90";
// The extruder keeps its own mode: "G90" leaves it relative after a job's "M83".
constexpr char kAbsoluteExtrusion[] = "M82";
// The board's mark for the end of a job.
constexpr char kPrintEnded[] = "M50 S0";
// The bed probe out to measure, and stowed.
constexpr char kProbeDeploy[] = "M141 T65";
constexpr char kProbeStow[] = "M141 T219";

// Queries; their answers are read in BoardReplies.h.
constexpr char kFilamentQuery[] = "M113";
constexpr char kPositionQuery[] = "M114";
constexpr char kEndstopQuery[] = "M119";
constexpr char kMotionQuery[] = "M121";
constexpr char kProbeQuery[] = "M130";
constexpr char kVersionQuery[] = "M901";

// "M145" switches the light on, "M144" off.
QString lightCode(bool on);
// "M17 Y": the motor of one axis on.
QString motorOnCode(char axis);

// "M104 S<target> T0" and "M140 S<target>", the target as given or as a whole number.
QString nozzleTargetCode(const QString& target);
QString nozzleTargetCode(int target);
QString bedTargetCode(const QString& target);
QString bedTargetCode(int target);

// "G1 X1000 F2000": one axis (X, Y, Z or E) to a position at a feed rate; the position as a
// whole number or with the decimals given ("G1 Z212.00 F300").
QString moveCode(char axis, int position, int feed);
QString moveCode(char axis, double position, int decimals, int feed);
// "G1 X-90 Y-90 F2000".
QString moveXYCode(int x, int y, int feed);
// "G1 X70 Y-70 Z150", at the board's current feed rate.
QString moveXYZCode(int x, int y, int z);

// "G92 E0": declares the extruder position.
QString extruderPositionCode(int e);
// "G92 X100 Y100 Z212.00": declares the position, Z with the decimals given.
QString positionCode(int x, int y, double z, int decimals);

// The Z coordinate of the home position: 215 mm minus the nozzle offset.
double homeZ(double offset);
// After a full homing, on the homing, probing and printing pages: "G92 X105 Y105 Z212.00 A0 B0"
// for the offset 3.0. X and Y are half the build volume's width and depth plus 5.
QString homeDeclaration(double offset);
// The same on the levelling page: "G92 X100 Y100 Z212.0" for the offset 3.0.
QString levelDeclaration(double offset);

// A number as every command the engine writes carries it (printf's %g, six significant digits).
QString number(double value);

// The nozzle target of a file's "M104" line: its S value within 0..kMaxNozzleTarget, the text
// kept as written when it already lies there. Nothing when S is missing or not a number.
struct Target {
    QString text;
    int degrees;
};
std::optional<Target> nozzleTargetOf(std::string_view command);

}  // namespace board

namespace text {

// A case-sensitive substring test, as every rule of the engine makes it.
inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

inline QString of(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<int>(view.size()));
}

}  // namespace text
