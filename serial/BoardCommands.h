#pragma once
// The motion board's fixed lines and the commands the program builds for it, each spelled once.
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

// The extruder keeps its own mode: "G90" leaves it relative after a job's "M83".
constexpr char kAbsoluteExtrusion[] = "M82";

// "M104 S<target> T0" and "M140 S<target>", the target as given or as a whole number.
QString nozzleTargetCode(const QString& target);
QString nozzleTargetCode(int target);
QString bedTargetCode(const QString& target);
QString bedTargetCode(int target);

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
