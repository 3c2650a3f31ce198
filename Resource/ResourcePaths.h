#pragma once
// Names of the compiled-in resources.
#include <QString>

// Folder of the icons: ICON_PATH + "Back.png". Each unit that includes this has its own copy.
static const QString ICON_PATH = QStringLiteral(":/Resource/icon/");

// The catalogue of a language code ("english", "chinese-cn", ...) as QTranslator::load takes it:
// without the ".qm", which load appends.
inline QString catalogueName(const QString& languageCode) {
    return QStringLiteral(":/Resource/translations/firmware_") + languageCode;
}
