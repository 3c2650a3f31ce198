// scripts/install-font.sh puts the interface font where the program loads it from, and Qt takes
// it under that name (an OpenType collection named .ttf); with the faces fontconfig falls back to,
// every character of every catalogue is drawn with ink.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QXmlStreamReader>

#include "tests/Resource/GuiApplication.h"
#include "tests/support/Glyphs.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"
#include "tools/ProcessRunner.h"

namespace {

TEST(ResourceFont, InstalledFontLoadsUnderTheFixedName) {
    testsupport::TempRoot root;
    ASSERT_NO_THROW(testsupport::installInterfaceFont(root));

    ensureGuiApplication();
    const QString file = QString::fromStdString(paths::fontFile());
    const int id = QFontDatabase::addApplicationFont(file);
    ASSERT_GE(id, 0) << paths::fontFile();
    EXPECT_FALSE(QFontDatabase::applicationFontFamilies(id).isEmpty());
    QFontDatabase::removeApplicationFont(id);

    const QRawFont font(file, 14);
    ASSERT_TRUE(font.isValid());
    const std::u32string samples = U"AZaz09é ß ñ ç ü 中文设置 打印 の ア 設定 ひらがな";
    for (char32_t c : samples)
        EXPECT_TRUE(c == U' ' || font.supportsCharacter(uint(c))) << "U+" << std::hex << uint32_t(c);
}

// Every text of a catalogue, its sources and its translations, run together.
QString cataloguedText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return QString();
    }
    QString text;
    QXmlStreamReader xml(&file);
    int depth = 0;  // inside a source or translation
    while (!xml.atEnd()) {
        xml.readNext();
        const bool textElement =
            xml.name() == QLatin1String("source") || xml.name() == QLatin1String("translation");
        if (xml.isStartElement() && textElement) ++depth;
        if (xml.isEndElement() && textElement) --depth;
        if (depth > 0 && xml.isCharacters()) text += xml.text();
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString();
    return text;
}

TEST(ResourceFont, EveryCharacterOfEveryCatalogueIsDrawnWithInk) {
    testsupport::TempRoot root;
    testsupport::installInterfaceFont(root);
    ensureGuiApplication();
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(paths::fontFile()));
    ASSERT_GE(id, 0);
    // As the program takes it (initFont), at the size the pages' style sheets give.
    QFont font(QFontDatabase::applicationFontFamilies(id).first());
    font.setPixelSize(16);
    const QStringList catalogues =
        QDir(CATALOGUE_DIR).entryList({QStringLiteral("firmware_*.ts")}, QDir::Files, QDir::Name);
    EXPECT_GE(catalogues.size(), 10);
    for (const QString& catalogue : catalogues) {
        const QString inkless = testsupport::inklessCharacters(
            cataloguedText(QStringLiteral(CATALOGUE_DIR "/") + catalogue), font);
        EXPECT_TRUE(inkless.isEmpty())
            << catalogue.toStdString() << ": " << testsupport::describeCharacters(inkless).toStdString();
    }
    // What the pages add to the catalogues' texts.
    EXPECT_TRUE(testsupport::inklessCharacters(QStringLiteral("℃/:.%0123456789"), font).isEmpty());
    QFontDatabase::removeApplicationFont(id);
}

TEST(ResourceFont, InstallNeedsTheRootFolder) {
    EXPECT_EQ(tools::runProcess({"bash", INSTALL_FONT_SCRIPT}).exitStatus, 2);
}

}  // namespace
