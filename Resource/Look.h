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
