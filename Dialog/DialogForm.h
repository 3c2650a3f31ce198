#pragma once
// Pieces shared by the forms of the shared dialogs: the full-screen window, the white box in the
// middle, its labels and its buttons. Geometry is in pixels; positions of labels and buttons are
// relative to the box.
#include <QDialog>
#include <QLabel>
#include <QRect>
#include <QToolButton>
#include <QWidget>

#include "Resource/Look.h"

namespace dialogform {

// The white box of the button dialogs and of the overlays.
inline const QRect messageBoxRect{130, 66, 220, 140};
inline const QRect overlayBoxRect{90, 102, 300, 70};

inline constexpr char dimStyle[] = "background-color: rgba(0, 0, 0,76);";
inline constexpr char questionDimStyle[] = "background-color: rgba(0, 0, 0,75);";
inline constexpr char transparentLabelStyle[] =
    "background:transparent;\nborder:0px;\ncolor:rgb(0,0,0);\nfont: 14px;";
inline constexpr char transparentLabelStyleOneLine[] =
    "background:transparent;border:0px;color:rgb(0,0,0);font: 14px;";

// Frameless, deleted on close, covering the screen, dimmed by its own style sheet.
void setupScreenWindow(QDialog* dialog, const char* styleSheet, Qt::WindowFlags extraFlags = {});
// The page background image as the window brush.
void setBackgroundImage(QWidget* window);
// The white box named "widget".
QWidget* addBox(QDialog* dialog, const QRect& geometry);
// A centred label; message labels wrap so that a long or translated text stays inside.
QLabel* addLabel(QWidget* box, const char* name, const QRect& geometry, const char* styleSheet,
                 bool wrapText);
// A black button, red while pressed.
QToolButton* addButton(QWidget* box, const char* name, const QRect& geometry, const QString& text);

}  // namespace dialogform
