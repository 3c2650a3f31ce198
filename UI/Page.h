#pragma once
// What every page shares: its place below the status bar, its look and the tap guard on the
// buttons that start work or leave the page.
#include <QString>

#include "Resource/ResourcePaths.h"

class QDialog;
class QWidget;
class QToolButton;

namespace page {

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 272;
constexpr int kStatusBarHeight = 40;
constexpr int kPageHeight = kScreenHeight - kStatusBarHeight;

// Frameless, deleted on close, 480 x 232 at (0, 40), ":/Resource/icon/bg.png" as background.
void setUp(QWidget* page);

// The guarded-tap pattern: false while a guarded tap is less than 100 ms old; otherwise arms the
// guard (which delivers the taps queued meanwhile, so they meet the raised flag) and returns true.
bool passTapGuard();

// Back by the page pattern: guarded, pending events delivered, then the page closes (and is deleted).
void leave(QDialog* page);

// The look of a pressed or released icon button: icon ICON_PATH + name + ".png".
void setButtonIcon(QToolButton* button, const QString& name);

}  // namespace page
