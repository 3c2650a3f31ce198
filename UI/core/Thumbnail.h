#pragma once
// The picture a ".gx" print file carries between its header and its G-code: the second image
// when there is one, else the first.
#include <QPixmap>
#include <QString>

// The image decoded straight into width x height keeping its aspect ratio; a null pixmap when the
// file cannot be read, its header is short, or its image range is empty, reaches the end of the
// file or does not decode. Only PNG, JPEG and BMP pictures of at most 1024 x 1024 are decoded.
// Reads only the header and the image's bytes.
QPixmap readThumbnail(const QString& path, int width, int height);
