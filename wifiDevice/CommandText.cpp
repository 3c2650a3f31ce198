#include "wifiDevice/CommandText.h"

#include <QRegularExpression>
#include <QStringList>
#include <cstdlib>
#include <cstring>

namespace slicer {
namespace {

bool isControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

}  // namespace

QString commandText(const char* bytes, int count) {
    // count must not be negative, since the cast would turn it into a huge length.
    const void* nul = std::memchr(bytes, '\0', static_cast<size_t>(count));
    const int length = nul ? static_cast<int>(static_cast<const char*>(nul) - bytes) : count;
    return QString::fromUtf8(bytes, length);
}

std::optional<Command> parseCommand(const QString& text) {
    // The dot takes line ends too: the arguments run to the end of the read.
    static const QRegularExpression pattern("^\\s*~(G|M)([0-9]+)(.*)",
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QByteArray digits = match.captured(2).toLatin1();
    // strtol stops at LONG_MAX for an overlong number, so it cannot wrap round to a valid command.
    return Command{match.captured(1).at(0).toLatin1(), std::strtol(digits.constData(), nullptr, 10),
                   match.captured(3)};
}

QByteArray answer(const char* command, const QByteArray& body) {
    return QByteArray("CMD ") + command + " Received.\r\n" + body + "ok\r\n";
}

QString firstLine(const QString& text) {
    const int end = text.indexOf(QRegularExpression("[\r\n]"));
    if (end < 0) return text;
    const bool crlf = text.at(end) == '\r' && end + 1 < text.size() && text.at(end + 1) == '\n';
    return text.left(end + (crlf ? 2 : 1));
}

std::string printerNameFromArgument(const QString& args) {
    QString name;
    for (const QChar c : firstLine(args))
        if (!isControl(c)) name += c;
    return name.trimmed().toUtf8().toStdString();
}

QString positionWords(const QString& reply) {
    // "ok X:1 Y:2 Z:3 A:4 B:5" gives "X:1 Y:2 Z:3 A:4"; a one-word reply gives an empty string.
    return reply.split(' ').mid(1, 4).join(' ').trimmed();
}

QString lightCommand(const QString& args) {
    const QString first = args.trimmed().split(' ').value(0);
    return first == "r255" ? "M145" : "M144";
}

}  // namespace slicer
