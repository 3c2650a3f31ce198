/*
 * Draws the sheet in two passes: the first gives each entry a cell and finds the total height,
 * which the image needs at creation, and the second paints cell, icon and label. The placements
 * point into the caller's vector, so the entries must stay unchanged until painting ends.
 */
#include "Resource/icon-tool/ContactSheet.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

namespace icontool {
namespace {

constexpr int kSheetWidth = 1000;
constexpr int kGap = 8;
constexpr int kLabelHeight = 28;
constexpr int kMinCellWidth = 120;
const QColor kSheetColour("#D5D9DE");
const QColor kPageColour("#F4F5F7");  // what the pages show behind the icons
const QColor kTextColour("#222222");

struct Placed {
    QRect cell;
    const SheetEntry* entry;
};

QVector<Placed> layOut(const QVector<SheetEntry>& entries, int* height) {
    QVector<Placed> placed;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const SheetEntry& entry : entries) {
        // A 40x40 icon needs 56 pixels of width but gets the minimum 120, which leaves room for
        // its name; its height is 40 + 16 + 28 = 84.
        const QSize size(std::max(entry.image.width() + 2 * kGap, kMinCellWidth),
                         entry.image.height() + 2 * kGap + kLabelHeight);
        // With cells of 120 the seventh ends at 896 and the eighth would end at 1024, past 992, so
        // it wraps. The test on x keeps a cell wider than the sheet in the row it starts, without
        // an empty row before it.
        if (x + size.width() > kSheetWidth - kGap && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        placed.append({QRect(QPoint(x, y), size), &entry});
        x += size.width() + kGap;
        rowHeight = std::max(rowHeight, size.height());
    }
    *height = y + rowHeight + kGap;
    return placed;
}

}  // namespace

QImage contactSheet(const QVector<SheetEntry>& entries) {
    int height = 0;
    const QVector<Placed> placed = layOut(entries, &height);

    QImage sheet(kSheetWidth, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(kSheetColour);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(kTextColour);
    for (const Placed& p : placed) {
        painter.fillRect(p.cell, kPageColour);
        const QImage& image = p.entry->image;
        painter.drawImage(p.cell.x() + (p.cell.width() - image.width()) / 2, p.cell.y() + kGap, image);
        // QRect::bottom() is the last row inside the cell, so for an 84-high cell at y 8 it is 91
        // and the label starts at 63, below the icon's last row, 55.
        const QRect label(p.cell.x(), p.cell.bottom() - kLabelHeight, p.cell.width(), kLabelHeight);
        painter.drawText(
            label, Qt::AlignCenter,
            QStringLiteral("%1\n%2x%3").arg(p.entry->name).arg(image.width()).arg(image.height()));
    }
    return sheet;
}

}  // namespace icontool
