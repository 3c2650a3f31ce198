#pragma once
// One picture of every icon with its name and size, for reviewing the set at a glance.
#include <QImage>
#include <QString>
#include <QVector>

namespace icontool {

struct SheetEntry {
    QString name;
    QImage image;
};

// Lays the icons out in rows, each at its own size on the page background colour, named below.
QImage contactSheet(const QVector<SheetEntry>& entries);

}  // namespace icontool
