#include "UI/core/Thumbnail.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include "serial/Header.h"

namespace {

// A thumbnail for this screen is a few kilobytes; a header that claims more is not believed, so a
// damaged file cannot make the browser read megabytes on the GUI thread.
constexpr qint64 kImageLimit = 4 * 1024 * 1024;
// What a picture may claim before it is decoded: a slicer's thumbnail is far smaller, and a
// picture that claims more would take the memory of the whole browser.
constexpr int kLargestSide = 1024;

// The formats slicers embed, told by their signatures; nothing else is decoded (a vector picture
// can claim any size at all).
const char* formatOf(const QByteArray& data) {
    if (data.startsWith("\x89PNG\r\n\x1a\n")) return "png";
    if (data.startsWith("\xff\xd8\xff")) return "jpeg";
    if (data.startsWith("BM")) return "bmp";
    return nullptr;
}

}  // namespace

QPixmap readThumbnail(const QString& path, int width, int height) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QPixmap();
    unsigned char bytes[Header::kSize];
    if (file.read(reinterpret_cast<char*>(bytes), Header::kSize) != Header::kSize) return QPixmap();
    const Header header = decodeHeader(bytes);
    const qint64 start =
        header.image2Offset != header.gcodeOffset ? header.image2Offset : header.image1Offset;
    const qint64 end = header.gcodeOffset;
    const qint64 length = end - start;
    if (length <= 0 || length >= file.size() || end > file.size() || length > kImageLimit) return QPixmap();
    if (!file.seek(start)) return QPixmap();
    QByteArray data = file.read(length);
    if (data.size() != length) return QPixmap();
    const char* format = formatOf(data);
    if (!format) return QPixmap();

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize claimed = reader.size();
    if (!claimed.isValid() || claimed.width() > kLargestSide || claimed.height() > kLargestSide)
        return QPixmap();
    // Decoded straight into the label's size, never at its own.
    reader.setScaledSize(claimed.scaled(width, height, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    if (image.isNull()) return QPixmap();
    return QPixmap::fromImage(image);
}
