#include "UI/core/Thumbnail.h"

#include <QFile>
#include <QImage>

#include "serial/Header.h"

namespace {

// A thumbnail for this screen is a few kilobytes; a header that claims more is not believed, so a
// damaged file cannot make the browser read megabytes on the GUI thread.
constexpr qint64 kImageLimit = 4 * 1024 * 1024;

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
    const QByteArray data = file.read(length);
    if (data.size() != length) return QPixmap();
    const QImage image = QImage::fromData(data);
    if (image.isNull()) return QPixmap();
    return QPixmap::fromImage(image.scaled(width, height, Qt::KeepAspectRatio, Qt::FastTransformation));
}
