#pragma once
// Pieces shared by the forms of the shared dialogs: the full-screen window, the dimmed screen
// under it, the white box in the middle, its labels and its buttons. Geometry is in pixels;
// positions of labels and buttons are relative to the box.
#include <QDialog>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include "Resource/Look.h"

namespace dialogform {

// Frameless, deleted on close, covering the screen.
void setupScreenWindow(QDialog* dialog, Qt::WindowFlags extraFlags = {});
// A full-screen window that shows the screen under it dimmed by black of opacity dimAlpha.
void setupDimmedScreen(QDialog* dialog, int dimAlpha, Qt::WindowFlags extraFlags = {});
// The page background image as the window brush.
void setBackgroundImage(QWidget* window);
// The white box named "widget".
QWidget* addBox(QDialog* dialog, const QRect& geometry);
// A centred label; message labels wrap so that a long or translated text stays inside.
QLabel* addLabel(QWidget* box, const char* name, const QRect& geometry, const QString& styleSheet,
                 bool wrapText);
// A black button, red while pressed.
QToolButton* addButton(QWidget* box, const char* name, const QRect& geometry, const QString& text);

// Label styles: a transparent black text of 14 px, as the notice forms write it on several lines
// or on one; the text of a busy notice or an overlay in a font size of its own.
QString transparentLabelStyle();
QString transparentLabelStyleOneLine();
QString plainLabelStyle(int fontPx);

}  // namespace dialogform
