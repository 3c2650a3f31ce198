/*
 * Estimates from font metrics whether the texts below a widget fit, without drawing anything.
 * overflowingTexts walks all descendants and measures tool buttons through textSpace and labels
 * directly, wrapped or line by line.
 */
#include "tests/UI/support/TextFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

namespace shelltest {

namespace {

// The room a tool button's text and icon take together.
QSize textSpace(const QToolButton& button) {
    const QFontMetrics metrics(button.font());
    const QSize text(metrics.horizontalAdvance(button.text()), metrics.height());
    const QSize icon = button.icon().isNull() ? QSize(0, 0) : button.iconSize();
    // With a 32x32 icon above a text of 50x16, the result is max(50, 32) = 50 wide and 32 + 4 + 16
    // = 52 high.
    constexpr int kSpacing = 4;
    switch (button.toolButtonStyle()) {
        case Qt::ToolButtonTextUnderIcon:
            return {std::max(text.width(), icon.width()), icon.height() + kSpacing + text.height()};
        case Qt::ToolButtonTextBesideIcon:
            return {icon.width() + kSpacing + text.width(), std::max(icon.height(), text.height())};
        default:
            return text;
    }
}

}  // namespace

QStringList overflowingTexts(const QWidget* top) {
    QStringList found;
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        // isVisibleTo(top) holds for a child that would show along with top, so top itself may
        // still be hidden.
        if (!w->isVisibleTo(top) || w->width() == 0 || w->height() == 0) continue;
        if (const auto* button = qobject_cast<const QToolButton*>(w)) {
            if (button->text().isEmpty()) continue;
            if (textSpace(*button).width() > button->width() ||
                textSpace(*button).height() > button->height())
                found << button->objectName() + ": " + button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            const QFontMetrics metrics(label->font());
            if (label->wordWrap()) {
                // A wrapping label overflows only when the wrapped text needs more room than it has.
                const QRect room = label->contentsRect();
                // Wraps at the room's width, so extra lines show as height; a single word longer
                // than a line shows as width.
                const QRect needed =
                    metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
                if (needed.width() > room.width() || needed.height() > room.height())
                    found << label->objectName() + ": " + label->text();
                continue;
            }
            const QStringList lines = label->text().split('\n');
            int widest = 0;
            // Without wrapping, the longest line sets the width and the number of lines the
            // height: three lines at a spacing of 20 need 60. An exact fit passes.
            for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
            if (widest > label->contentsRect().width() ||
                metrics.lineSpacing() * lines.size() > label->contentsRect().height())
                found << label->objectName() + ": " + label->text();
        }
    }
    return found;
}

}  // namespace shelltest
