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
// of another script, so the code is shown as a number.
inline QString startupErrorMessage(const QString& error) {
    if (error.size() != 1) return error;
    return QStringLiteral("Error 0x%1").arg(error.at(0).unicode(), 4, 16, QChar('0'));
}
