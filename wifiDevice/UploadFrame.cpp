#include "wifiDevice/UploadFrame.h"

#include <zlib.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "tools/AtomicFile.h"
#include "tools/Paths.h"

namespace slicer {
namespace {

constexpr int kWaitFirstRunMax = 64;

uint32_t big32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

std::string baseName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

bool hasControl(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return false;
}

// Bytes that were no UTF-8 arrive decoded as U+FFFD: two different names would be stored as one.
bool wasUtf8(const QString& text) {
    return !text.contains(QChar::ReplacementCharacter);
}

}  // namespace

std::optional<UploadRequest> parseUploadArgs(const QString& args) {
    static const QRegularExpression pattern("^\\s*([0-9]+)\\s+(0:/user/([^\\s]+))");
    const QRegularExpressionMatch match = pattern.match(args);
    if (!match.hasMatch()) return std::nullopt;
    const QByteArray digits = match.captured(1).toLatin1();
    // strtoll reports overflow through errno but does not clear it on success, so a leftover
    // ERANGE would reject a good size.
    errno = 0;
    const long long size = std::strtoll(digits.constData(), nullptr, 10);
    if (errno == ERANGE) return std::nullopt;
    // The name is cut from the whole argument text, so it can hold spaces where the captured path
    // stops: "5 0:/user/my cube.gx" gives the path "0:/user/my" and the name "my cube.gx".
    const QStringList parts = args.split('/', Qt::SkipEmptyParts);
    if (parts.size() < 3) return std::nullopt;
    const QString name = parts.at(2).trimmed();
    if (name.isEmpty()) return std::nullopt;
    return UploadRequest{size, match.captured(2), name, uploadTempName(name)};
}

QString uploadTempName(const QString& name) {
    const QString extension = name.split('.').last().trimmed();
    QString stem = name;
    if (extension == "gx")
        stem.chop(2);
    else if (extension == "g")
        stem.chop(1);
    return stem + "temp";
}

std::vector<std::string> reservedDataNames() {
    std::vector<std::string> names;
    for (const std::string& record :
         {paths::resumePrintFile(), paths::resumeBuildFile(), paths::resumePrintDetailFile()}) {
        names.push_back(baseName(record));
        names.push_back(baseName(tools::atomicWriteTempPath(record)));
    }
    return names;
}

bool uploadNameAllowed(const UploadRequest& request, const std::vector<std::string>& reserved,
                       const QString& dataDir, const QString& printing) {
    for (const QString& name : {request.name, request.tempName}) {
        if (name == "." || name == ".." || hasControl(name) || !wasUtf8(name)) return false;
        for (const std::string& taken : reserved)
            if (name.toStdString() == taken) return false;
        if (!printing.isEmpty() && dataDir + "/" + name == printing) return false;
    }
    return true;
}

UploadPacket decodeFrame(const unsigned char* frame) {
    // The payload is not copied: it points into frame, which must outlive the packet.
    return UploadPacket{big32(frame), big32(frame + 4), big32(frame + 8), big32(frame + 12),
                        frame + kFrameHeaderSize};
}

uint32_t crc32Of(const unsigned char* data, uint32_t length) {
    return static_cast<uint32_t>(::crc32(0L, data, length));
}

bool frameGood(const UploadPacket& packet) {
    // The length test comes first, so a header with a len of 5000 is refused before the checksum
    // could read past the payload.
    return packet.len <= kFramePayloadMax && crc32Of(packet.payload, packet.len) == packet.crc;
}

QByteArray frameAck(uint32_t seq, bool good) {
    return "N000" + QByteArray::number(seq) + (good ? " ok.\r\n" : " error.\r\n");
}

bool FrameReadOrder::readFirst() {
    if (waitFirstFor == 0) return true;
    --waitFirstFor;
    return false;
}

void FrameReadOrder::firstReadFound(bool bytes) {
    if (bytes) {
        nextRun = 1;
        return;
    }
    waitFirstFor = nextRun;
    nextRun = std::min(nextRun * 2, kWaitFirstRunMax);
}

}  // namespace slicer
