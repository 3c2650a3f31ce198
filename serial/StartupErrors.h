#pragma once
// Start-up failures are thrown as a text of exactly one character whose code is the error number.
#include <QString>

enum StartupErrorCode : ushort {
    InitFontError = 1,
    InitFontUnknownError = 2,
    InitTranslatorError = 3,
    InitTranslatorUnknownError = 4,
    InitSerialError = 0x1001,
    InitSerialUnknownError = 0x1002,
};

inline QString startupErrorText(ushort code) {
    return QString(QChar(code));
}

// What the user reads for a thrown error text: the code points are control characters or letters
// of another script, so the code is shown as a number; a language that cannot be loaded is said
// in words, since the program goes on in English.
inline QString startupErrorMessage(const QString& error) {
    if (error.size() != 1) return error;
    const ushort code = error.at(0).unicode();
    if (code == InitTranslatorError || code == InitTranslatorUnknownError)
        return QStringLiteral("The language cannot be loaded.\nEnglish is used.");
    return QStringLiteral("Error 0x%1").arg(code, 4, 16, QChar('0'));
}
