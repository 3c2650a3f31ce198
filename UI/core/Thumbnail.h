#pragma once
// The picture a ".gx" print file carries between its header and its G-code: the second image
// when there is one, else the first.
#include <QPixmap>
#include <QString>

// The image scaled into width x height keeping its aspect ratio (fast, unsmoothed); a null pixmap
// when the file cannot be read, its header is short, or its image range is empty, reaches the end
// of the file or does not decode. Reads only the header and the image's bytes.
QPixmap readThumbnail(const QString& path, int width, int height);
