#pragma once
// The keyboard's field takes its text only from the on-screen keys. A hardware keyboard, an input
// method, a paste (shortcut, middle button, menu) or a drop would change the field without
// changing the value the keyboard sends. Taps still place the cursor, which stays shown (a
// read-only field would hide it).
#include <QObject>

class QLineEdit;

class KeysOnlyField : public QObject {
    Q_OBJECT

public:
    // Owned by the field.
    explicit KeysOnlyField(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
