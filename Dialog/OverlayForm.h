#pragma once
#include <QDialog>
#include <QLabel>
#include <QWidget>

// The form of the one-line overlays: a full-screen, always-on-top window that takes every tap while
// it is shown, with one centred text in a white box.
struct OverlayForm {
    QWidget* widget;
    QLabel* label;

    // The text in a font of fontPx pixels.
    void setupUi(QDialog* dialog, const char* objectName, int fontPx);
};
