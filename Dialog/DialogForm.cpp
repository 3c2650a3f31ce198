/*
 * Builds the common parts of full-screen dialogs from fixed geometry and style sheets. One
 * function prepares the window, another does the same and adds a dimmed backdrop, and the rest
 * create the box and the widgets in it. Box, labels and buttons are created with a parent, so Qt
 * deletes them with it and callers must not free the returned pointers.
 */
#include "Dialog/DialogForm.h"

#include <QBrush>
#include <QPalette>
#include <QPixmap>

#include "Dialog/ScreenBackdrop.h"

namespace dialogform {

void setupScreenWindow(QDialog* dialog, Qt::WindowFlags extraFlags) {
    // Closing deletes the dialog, so it must be created with new, and pointers to it are invalid
    // afterwards.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Added to the present flags so that the window type is kept. Qt hides a visible widget when
    // its flags change, so this belongs before show().
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint | extraFlags);
    // An explicit position: the screen's origin, not centred on whatever screen the test runs on.
    dialog->setGeometry(look::screenRect);
}

void setupDimmedScreen(QDialog* dialog, int dimAlpha, Qt::WindowFlags extraFlags) {
    // Comes first so that the dialog already has its full-screen geometry when the backdrop is
    // made.
    setupScreenWindow(dialog, extraFlags);
    new ScreenBackdrop(dialog, dimAlpha);
}

void setBackgroundImage(QWidget* window) {
    // Works on a copy in which only the Window brush changes; the other colours stay as they were.
    QPalette background = window->palette();
    background.setBrush(QPalette::Window, QBrush(QPixmap(look::background())));
    window->setPalette(background);
}

QWidget* addBox(QDialog* dialog, const QRect& geometry) {
    auto* box = new QWidget(dialog);
    box->setObjectName(QStringLiteral("widget"));
    box->setGeometry(geometry);
    // With no selector this style also reaches the box's children, so labels that should differ
    // must set their own background and border.
    box->setStyleSheet(QStringLiteral("background-color:%1;\nborder:0px;\nborder-radius:5px;")
                           .arg(QLatin1String(look::kWhite)));
    return box;
}

QLabel* addLabel(QWidget* box, const char* name, const QRect& geometry, const QString& styleSheet,
                 bool wrapText) {
    auto* label = new QLabel(box);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setStyleSheet(styleSheet);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(wrapText);
    return label;
}

QToolButton* addButton(QWidget* box, const char* name, const QRect& geometry, const QString& text) {
    auto* button = new QToolButton(box);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // The three colours are filled in by one arg() call, and %2 is used twice: the text stays
    // white while pressed.
    button->setStyleSheet(
        QStringLiteral("QToolButton{\nbackground-color:%1;\nborder-radius:4px;\ncolor: %2;\n"
                       "font: 18px;\n}\nQToolButton::pressed{\nbackground-color:%3;\n"
                       "color: %2;\n}")
            .arg(QLatin1String(look::kButton), QLatin1String(look::kWhite), QLatin1String(look::kAccent)));
    button->setText(text);
    return button;
}

QString transparentLabelStyle() {
    return QStringLiteral("background:transparent;\nborder:0px;\ncolor:%1;\nfont: 14px;")
        .arg(QLatin1String(look::kText));
}

QString transparentLabelStyleOneLine() {
    return QStringLiteral("background:transparent;border:0px;color:%1;font: 14px;")
        .arg(QLatin1String(look::kText));
}

QString plainLabelStyle(int fontPx) {
    // arg() fills the lowest-numbered marker first, so the size must come before the colour: 18
    // gives "font:18px;".
    return QStringLiteral("font:%1px;\ncolor:%2;").arg(fontPx).arg(QLatin1String(look::kText));
}

}  // namespace dialogform
