#include "UI/core/MachineMoves.h"

#include <QStringList>

#include "serial/SerialObject.h"

namespace {

// The machine's X, Y and Z size in mm, as the system names it.
const char* const kBuildVolume = "200 X 200 X 200";

// Half of one size of the build volume plus 5: the coordinate of the home corner on that axis.
int homeCoordinate(int part) {
    return QString(kBuildVolume).split('X').value(part).trimmed().toInt() / 2 + 5;
}

}  // namespace

bool movesEnded(SerialObject* serial) {
    return serial->serialCheckCode("M121").split(' ').value(1).trimmed() == "F";
}

double homeZ(double offset) {
    return 215.0 - offset;
}

QString homeDeclaration(double offset) {
    return QString("G92 X%1 Y%2 Z%3 A0 B0")
        .arg(homeCoordinate(0))
        .arg(homeCoordinate(1))
        .arg(QString::number(homeZ(offset), 'f', 2));
}

QString levelDeclaration(double offset) {
    return "G92 X100 Y100 Z" + QString::number(homeZ(offset), 'f', 1);
}
