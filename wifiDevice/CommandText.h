#pragma once
// The text side of the slicer protocol: reading one command out of the bytes of one read, and the
// argument forms the handlers pass on or store.
#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

namespace slicer {

struct Command {
    char letter;  // 'G' or 'M'
    long number;
    QString args;  // everything after the digits, blanks and line end included
};

// The text of one read: its bytes up to the first NUL, as UTF-8.
QString commandText(const char* bytes, int count);

// "~", G or M and digits after optional white space at the start; nothing when the text does not
// begin that way (it is then dropped without an answer).
std::optional<Command> parseCommand(const QString& text);

// "CMD " + letter + number + " Received.\r\n", then the body, then "ok\r\n".
QByteArray answer(const char* command, const QByteArray& body = QByteArray());

// The text up to and including its first line end (CR LF, CR or LF): what the board is given, so
// that one request never carries a second command onto the link.
QString firstLine(const QString& text);

// The printer name "M610" stores: its first line, without control characters and without white
// space at either end, whole (one command of at most 100 bytes bounds it).
std::string printerNameFromArgument(const QString& args);

// "M114": the words 2 to 5 of the board's reply (split at single blanks, empty words counted),
// joined again and trimmed.
QString positionWords(const QString& reply);

// "M146": "M145" (light on) when the first word of the trimmed arguments is "r255", else "M144".
QString lightCommand(const QString& args);

}  // namespace slicer
