#pragma once
// Turns one hand-written SVG icon source into the PNG the screens show.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace icontool {

// Icon sources draw their main shapes in this colour; a variant redraws them in its own.
inline constexpr char kInk[] = "#222222";

struct Variant {
    const char* suffix;  // appended to the icon name: "_c" pressed, "_d" disabled
    const char* ink;
};

// The variant of that suffix, or null.
const Variant* findVariant(const QString& suffix);

struct Rendered {
    QImage image;   // null on failure
    QString error;  // why, on failure
};

// The source with its ink swapped for another colour; an error when the source uses no ink,
// since its variant would look the same as the icon itself.
struct Recoloured {
    QByteArray svg;
    QString error;
};
Recoloured recolour(const QByteArray& svg, const char* ink);

// Renders the source at exactly size. Fails when the source is not valid SVG, uses an element
// other than plain shapes and groups, uses anything the renderer warns about, or would be
// stretched (its view box has another aspect ratio).
Rendered render(const QByteArray& svg, const QSize& size);

}  // namespace icontool
