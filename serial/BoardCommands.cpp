/*
 * Builds the heater command texts, with the whole-number overloads passing through the text ones,
 * and reads a nozzle target back out of a command line.
 */
#include "serial/BoardCommands.h"

#include "serial/GcodeLine.h"

namespace board {

QString nozzleTargetCode(const QString& target) {
    return "M104 S" + target + " T0";
}

QString nozzleTargetCode(int target) {
    return nozzleTargetCode(QString::number(target));
}

QString bedTargetCode(const QString& target) {
    return "M140 S" + target;
}

QString bedTargetCode(int target) {
    return bedTargetCode(QString::number(target));
}

QString number(double value) {
    return QString::fromStdString(gcode::formatNumber(value));
}

std::optional<Target> nozzleTargetOf(std::string_view command) {
    const gcode::Line line(command);
    const gcode::Word* s = line.find('S');
    if (!s) return std::nullopt;
    // The range test on the double precedes the cast, so a huge S cannot overflow int. S215.5
    // keeps its text with degrees 215; S300 becomes 260.
    if (s->value >= 0 && s->value <= kMaxNozzleTarget)
        return Target{text::of(line.valueText(*s)), static_cast<int>(s->value)};
    const int clamped = s->value < 0 ? 0 : kMaxNozzleTarget;
    return Target{QString::number(clamped), clamped};
}

}  // namespace board
