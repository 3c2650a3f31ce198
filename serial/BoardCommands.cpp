/*
 * Builds the text of the motion board's commands and reads a nozzle target back out of a print
 * file's line. The builders keep no state and send nothing; they only return a string.
 * Whole-number heater targets go through the text overloads, so both forms give the same command.
 * Both position declarations take Z from homeZ, where the nozzle offset enters.
 */
#include "serial/BoardCommands.h"

#include <QStringList>

#include "serial/GcodeLine.h"

namespace board {

namespace {

// Half of one size of the build volume plus 5: the coordinate of the home corner on that axis.
int homeCoordinate(int part) {
    // The size splits into "200 ", " 200 " and " 200", so part 0 gives 200 / 2 + 5 = 105. A
    // missing part would read as 0 and give 5.
    return QString(kBuildVolume).split('X').value(part).trimmed().toInt() / 2 + 5;
}

QString fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

}  // namespace

QString lightCode(bool on) {
    return on ? "M145" : "M144";
}

QString motorOnCode(char axis) {
    return QString(kMotorsOn) + ' ' + axis;
}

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

QString moveCode(char axis, int position, int feed) {
    return QString("G1 %1%2 F%3").arg(axis).arg(position).arg(feed);
}

QString moveCode(char axis, double position, int decimals, int feed) {
    return QString("G1 %1%2 F%3").arg(axis).arg(fixed(position, decimals)).arg(feed);
}

QString moveXYCode(int x, int y, int feed) {
    return QString("G1 X%1 Y%2 F%3").arg(x).arg(y).arg(feed);
}

QString moveXYZCode(int x, int y, int z) {
    return QString("G1 X%1 Y%2 Z%3").arg(x).arg(y).arg(z);
}

QString extruderPositionCode(int e) {
    return "G92 E" + QString::number(e);
}

QString positionCode(int x, int y, double z, int decimals) {
    return QString("G92 X%1 Y%2 Z%3").arg(x).arg(y).arg(fixed(z, decimals));
}

double homeZ(double offset) {
    return 215.0 - offset;
}

QString homeDeclaration(double offset) {
    return positionCode(homeCoordinate(0), homeCoordinate(1), homeZ(offset), 2) + " A0 B0";
}

QString levelDeclaration(double offset) {
    return positionCode(100, 100, homeZ(offset), 1);
}

QString number(double value) {
    return QString::fromStdString(gcode::formatNumber(value));
}

std::optional<Target> nozzleTargetOf(std::string_view command) {
    const gcode::Line line(command);
    const gcode::Word* s = line.find('S');
    if (!s) return std::nullopt;
    // Tested as a double before the cast, so the cast cannot overflow. "S215.5" keeps its text,
    // with 215 degrees.
    if (s->value >= 0 && s->value <= kMaxNozzleTarget)
        return Target{text::of(line.valueText(*s)), static_cast<int>(s->value)};
    // "S300" becomes 260 and "S-5" becomes 0, in text and number alike.
    const int clamped = s->value < 0 ? 0 : kMaxNozzleTarget;
    return Target{QString::number(clamped), clamped};
}

}  // namespace board
