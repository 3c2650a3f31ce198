#pragma once
// The look every page and dialog shares: the screen's geometry, the colours of the icon family and
// the names of the compiled-in images.
#include <QRect>
#include <QString>

#include "Resource/ResourcePaths.h"

namespace look {

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 272;
constexpr int kStatusBarHeight = 40;
constexpr int kPageHeight = kScreenHeight - kStatusBarHeight;

// The whole touch screen, and a page's place below the status bar.
inline const QRect screenRect{0, 0, kScreenWidth, kScreenHeight};
inline const QRect pageRect{0, kStatusBarHeight, kScreenWidth, kPageHeight};

// The colours the icons are drawn in (Resource/README.md), for style sheets.
inline constexpr char kInk[] = "#222222";
inline constexpr char kAccent[] = "#C2172D";
inline constexpr char kDisabled[] = "#C5CAD0";
inline constexpr char kMuted[] = "#9AA1A9";
inline constexpr char kPageColour[] = "#F4F5F7";
inline constexpr char kBandColour[] = "#E4E7EB";

// Texts, boxes and buttons of the dialogs and the keyboard.
inline constexpr char kText[] = "#000000";
inline constexpr char kWhite[] = "#FFFFFF";
inline constexpr char kButton[] = "#000000";
inline constexpr char kTrack[] = "#E0E0E0";     // progress track, field border
inline constexpr char kHairline[] = "#E6E6E6";  // between the keyboard's tabs
inline constexpr char kBarLine[] = "#CCCCCC";   // above a bottom bar
inline constexpr char kSelectedTab[] = "#F0F0F7";

// A dialog covers the whole screen, shows the screen under it dimmed (black at this opacity out
// of 255; a question one step lighter) and its controls in a white box in the middle.
constexpr int kDimAlpha = 76;
constexpr int kQuestionDimAlpha = 75;
inline const QRect messageBoxRect{130, 66, 220, 140};
inline const QRect overlayBoxRect{90, 102, 300, 70};

// An icon by name: ":/Resource/icon/<name>.png". A pressed look is name + "_c".
inline QString icon(const QString& name) {
    return ICON_PATH + name + QStringLiteral(".png");
}
inline QString pressedIconName(const QString& name) {
    return name + QStringLiteral("_c");
}

// The background of every page.
inline QString background() {
    return icon(QStringLiteral("bg"));
}

}  // namespace look
