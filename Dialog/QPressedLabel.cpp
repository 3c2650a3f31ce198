/*
 * Emits pressed for a left-button press, then lets QLabel handle the event as usual.
 */
#include "Dialog/QPressedLabel.h"

QPressedLabel::QPressedLabel(QWidget* parent) : QLabel(parent) {}

void QPressedLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
    QLabel::mousePressEvent(event);
}
