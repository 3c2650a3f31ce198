// Build-time helper for the compiled-in icons.
//   printer-icon-render render SOURCE.svg WIDTHxHEIGHT OUTDIR NAME [VARIANT...]
//       writes OUTDIR/NAME.png and OUTDIR/NAME<VARIANT>.png for each variant suffix (_c, _h, _d)
//   printer-icon-render sheet OUTPUT.png ICON.png...
//       writes a contact sheet of the icons
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>

#include "Resource/icon-tool/ContactSheet.h"
#include "Resource/icon-tool/IconRenderer.h"

namespace {

// Returns the exit code, so that a caller can report and leave in one statement.
int fail(const QString& message) {
    std::fprintf(stderr, "printer-icon-render: %s\n", qPrintable(message));
    return 1;
}

bool parseSize(const QString& text, QSize* size) {
    // The anchors demand the whole text: "48x32" matches, while "48x", "-4x8" and "48x32px" do
    // not.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(text);
    if (!m.hasMatch()) return false;
    *size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    // Refuses a zero side such as "0x48". Digits too large for an int are refused as well, since
    // toInt() then returns 0.
    return !size->isEmpty();
}

bool writePng(const QImage& image, const QString& path) {
    return image.save(path, "PNG");
}

// Works in two stages: it first collects the sources of the plain icon and its variants, then
// renders and saves them in that order, stopping at the first failure.
int renderIcon(const QStringList& args) {
    if (args.size() < 4) return fail(QStringLiteral("render needs SOURCE.svg WIDTHxHEIGHT OUTDIR NAME"));
    const QString source = args[0], outDir = args[2], name = args[3];
    QSize size;
    if (!parseSize(args[1], &size)) return fail(QStringLiteral("bad size %1").arg(args[1]));
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read %1").arg(source));
    const QByteArray svg = file.readAll();

    struct Output {
        QString name;
        QByteArray svg;
    };
    // The plain icon goes first under its bare name. With NAME "Back" and the variant "_c" the
    // list becomes Back and Back_c.
    QVector<Output> outputs{{name, svg}};
    // Each variant is looked up and recoloured before a file is written, so an unknown suffix or a
    // source without ink leaves the output folder untouched. A failure in the loop after this one
    // can leave the PNGs already saved.
    for (const QString& suffix : args.mid(4)) {
        const icontool::Variant* variant = icontool::findVariant(suffix);
        if (!variant) return fail(QStringLiteral("%1: unknown variant %2").arg(source, suffix));
        const icontool::Recoloured recoloured = icontool::recolour(svg, variant->ink);
        if (!recoloured.error.isEmpty()) return fail(source + QStringLiteral(": ") + recoloured.error);
        outputs.append({name + suffix, recoloured.svg});
    }
    for (const Output& output : outputs) {
        const icontool::Rendered rendered = icontool::render(output.svg, size);
        // render() leaves the image null on each of its failures, so this one test covers them and
        // the error text is set.
        if (rendered.image.isNull()) return fail(source + QStringLiteral(": ") + rendered.error);
        const QString path = outDir + QLatin1Char('/') + output.name + QStringLiteral(".png");
        if (!writePng(rendered.image, path)) return fail(QStringLiteral("cannot write %1").arg(path));
    }
    return 0;
}

int renderSheet(const QStringList& args) {
    if (args.size() < 2) return fail(QStringLiteral("sheet needs OUTPUT.png ICON.png..."));
    QVector<icontool::SheetEntry> entries;
    for (const QString& path : args.mid(1)) {
        const QImage image(path);
        if (image.isNull()) return fail(QStringLiteral("cannot read %1").arg(path));
        // completeBaseName() removes only the last suffix, so "a.b.png" is labelled "a.b".
        entries.append({QFileInfo(path).completeBaseName(), image});
    }
    if (!writePng(icontool::contactSheet(entries), args[0]))
        return fail(QStringLiteral("cannot write %1").arg(args[0]));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    // Collected by hand because QCoreApplication::arguments() needs an application object, and the
    // render command runs without one.
    for (int i = 1; i < argc; ++i) args.append(QString::fromLocal8Bit(argv[i]));
    // value(0) gives an empty string when there are no arguments, so a bare call ends at the usage
    // message.
    if (args.value(0) == QLatin1String("render")) return renderIcon(args.mid(1));
    if (args.value(0) == QLatin1String("sheet")) {
        // Has to outlive renderSheet(), which draws text.
        QGuiApplication app(argc, argv);  // the labels need fonts
        return renderSheet(args.mid(1));
    }
    return fail(
        QStringLiteral("usage: render SOURCE.svg WIDTHxHEIGHT OUTDIR NAME [VARIANT...] | "
                       "sheet OUTPUT.png ICON.png..."));
}
