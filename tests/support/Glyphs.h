#pragma once
// Whether the fonts draw what a text holds. Qt falls back to another font only for a character
// that the font does not claim; a font that claims one and draws it empty (a blank "℃") shows
// nothing, so each character is drawn and looked at, never only asked for.
#include <QFont>
#include <QString>

namespace testsupport {

// The characters of text that font, with the fallbacks Qt takes for what it lacks, draws without
// ink, each once; blanks, controls and format characters are left out, as they draw none.
QString inklessCharacters(const QString& text, const QFont& font);

// "U+2103 ℃" for each character.
QString describeCharacters(const QString& characters);

}  // namespace testsupport
