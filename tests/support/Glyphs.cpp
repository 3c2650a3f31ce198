/*
 * Finds the characters of a text that a font would show as nothing: each one is laid out alone,
 * its glyphs are rasterised, and the pixels are searched for ink. Characters blank by Unicode
 * category are passed over first, and verdicts are remembered per font for the rest of the run. A
 * separate helper spells characters out as code points.
 */
#include "tests/support/Glyphs.h"

#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>
#include <QVector>
#include <algorithm>
#include <map>
#include <utility>

namespace testsupport {

namespace {

bool drawsNothing(uint c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

// Laid out as the pages lay text out, each glyph from the font Qt took for it: a character no
// font has comes as glyph 0, the missing-glyph box.
bool hasInk(uint c, const QFont& font) {
    // Rendering is slow, so each verdict is kept under the font's key() and the code point.
    // Nothing locks this map, so calls must not overlap.
    static std::map<std::pair<QString, uint>, bool> seen;
    const auto key = std::make_pair(font.key(), c);
    if (const auto found = seen.find(key); found != seen.end()) return found->second;
    QTextLayout layout(QString::fromUcs4(&c, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool ink = false, missing = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        for (quint32 glyph : run.glyphIndexes()) {
            // The missing-glyph box has ink of its own, so one glyph 0 must outweigh whatever
            // pixels are found.
            missing = missing || glyph == 0;
            const QImage drawn = raw.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
            for (int y = 0; y < drawn.height() && !ink; ++y)
                for (int x = 0; x < drawn.width() && !ink; ++x)
                    ink = qAlpha(drawn.pixel(x, y)) > 32 || qGray(drawn.pixel(x, y)) > 32;
        }
    }
    return seen[key] = ink && !missing;
}

}  // namespace

QString inklessCharacters(const QString& text, const QFont& font) {
    QVector<uint> missing;
    for (uint c : text.toUcs4())
        if (!drawsNothing(c) && !missing.contains(c) && !hasInk(c, font)) missing << c;
    return QString::fromUcs4(missing.constData(), missing.size());
}

QString describeCharacters(const QString& characters) {
    QStringList described;
    // 0x41 becomes "U+0041 A"; a code point above FFFF keeps its five or six digits.
    for (uint c : characters.toUcs4())
        described << "U+" + QString::number(c, 16).toUpper().rightJustified(4, '0') + " " +
                         QString::fromUcs4(&c, 1);
    return described.join(", ");
}

}  // namespace testsupport
