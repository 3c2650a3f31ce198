#include "Resource/icon-tool/IconRenderer.h"

#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>

namespace icontool {
namespace {

constexpr Variant kVariants[] = {
    {"_c", "#C2172D"},  // pressed: the red that pressed texts turn
    {"_h", "#C2172D"},  // held: the pressed look of the arrow keys, under the name their pages use
    {"_d", "#C5CAD0"},  // disabled: faded grey
};

// The renderer reports unsupported SVG through Qt's warnings; while rendering they are collected
// so that an icon never silently drops a shape.
QStringList* collectedWarnings = nullptr;

void collectWarning(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (collectedWarnings) collectedWarnings->append(message);
}

// The flat style needs only these; anything else (text, filters, masks, images) the renderer
// would draw differently from other programs or drop without a word.
const QStringList kDrawingElements = {"svg",     "g",    "path",     "rect",   "circle",
                                      "ellipse", "line", "polyline", "polygon"};

QString firstForeignElement(const QByteArray& svg) {
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            !kDrawingElements.contains(reader.name().toString()))
            return reader.name().toString();
    }
    return {};
}

}  // namespace

const Variant* findVariant(const QString& suffix) {
    for (const Variant& variant : kVariants)
        if (suffix == QLatin1String(variant.suffix)) return &variant;
    return nullptr;
}

Recoloured recolour(const QByteArray& svg, const char* ink) {
    QString source = QString::fromUtf8(svg);
    const QString from = QLatin1String(kInk);
    if (!source.contains(from, Qt::CaseInsensitive))
        return {{}, QStringLiteral("the source uses no %1, so its variant would not differ").arg(from)};
    source.replace(from, QLatin1String(ink), Qt::CaseInsensitive);
    return {source.toUtf8(), {}};
}

Rendered render(const QByteArray& svg, const QSize& size) {
    const QString foreign = firstForeignElement(svg);
    if (!foreign.isEmpty()) return {{}, QStringLiteral("<%1> is not used in icons").arg(foreign)};

    QStringList warnings;
    collectedWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);

    Rendered result;
    QSvgRenderer renderer(svg);
    if (renderer.isValid()) {
        const QRectF box = renderer.viewBoxF();
        const double sourceAspect = box.width() / box.height();
        const double targetAspect = double(size.width()) / size.height();
        if (std::abs(sourceAspect / targetAspect - 1.0) > 0.01) {
            result.error = QStringLiteral("view box %1x%2 would be stretched to %3x%4")
                               .arg(box.width())
                               .arg(box.height())
                               .arg(size.width())
                               .arg(size.height());
        } else {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter, QRectF(QPointF(0, 0), size));
            painter.end();
            result.image = image;
        }
    }

    qInstallMessageHandler(previous);
    collectedWarnings = nullptr;
    if (!renderer.isValid() && result.error.isEmpty()) result.error = QStringLiteral("not valid SVG");
    if (!warnings.isEmpty()) {
        result.image = QImage();
        result.error = warnings.join(QLatin1String("; "));
    }
    return result;
}

}  // namespace icontool
