/*
 * Shuts out hardware keys, input methods, drops and the context menu, leaving the field's text to
 * calls of setText.
 */
#include "Dialog/KeysOnlyField.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

KeysOnlyField::KeysOnlyField(QLineEdit* field) : QObject(field) {
    field->setContextMenuPolicy(Qt::NoContextMenu);
    field->setAcceptDrops(false);
    field->installEventFilter(this);
}

bool KeysOnlyField::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
            // Returning true stops the event before the field sees it; setText raises none of
            // these, so the keyboard's own changes pass.
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // The middle button pastes the X selection.
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        default:
            return false;
    }
}
