// Every language's catalogue loads from ":/Resource/translations/firmware_<code>" exactly as the
// program names it, and a damaged catalogue fails to load and leaves the translator empty.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTranslator>
#include <functional>

#include "Resource/ResourcePaths.h"
#include "tests/support/TempRoot.h"

namespace {

// The code goes into the resource name, while the language is compared with what the loaded
// catalogue reports about itself.
struct Catalogue {
    const char* code;      // the value of printerLanguage
    const char* language;  // the locale the catalogue declares (plural rules follow it)
};

// Both the loading test and the exact listing of the resource folder run over this table, so a new
// language needs a row here as well as its compiled catalogue.
const Catalogue kCatalogues[] = {
    {"english", "en"}, {"chinese-cn", "zh_CN"}, {"japanese", "ja"}, {"german", "de"},  {"french", "fr"},
    {"spanish", "es"}, {"korean", "ko"},        {"thai", "th"},     {"hungary", "hu"}, {"arabic", "ar"},
};

TEST(ResourceCatalogues, TheNameIsThePrefixAndTheLanguageCode) {
    EXPECT_EQ(catalogueName("chinese-cn"), QStringLiteral(":/Resource/translations/firmware_chinese-cn"));
}

TEST(ResourceCatalogues, EveryLanguageLoadsUnderItsName) {
    for (const Catalogue& catalogue : kCatalogues) {
        QTranslator translator;
        EXPECT_TRUE(translator.load(catalogueName(catalogue.code))) << catalogue.code;
        // Catches a catalogue compiled in under another language's name: it would load, but report
        // the wrong locale.
        EXPECT_EQ(translator.language(), QLatin1String(catalogue.language)) << catalogue.code;
    }
}

TEST(ResourceCatalogues, TheResourcesHoldExactlyTheLanguagesCatalogues) {
    QStringList expected;
    for (const Catalogue& catalogue : kCatalogues)
        expected << QStringLiteral("firmware_%1.qm").arg(QLatin1String(catalogue.code));
    // The table is not in alphabetical order and lists compare position by position, so the
    // expected names are sorted like the folder listing.
    expected.sort();
    EXPECT_EQ(QDir(QStringLiteral(":/Resource/translations")).entryList(QDir::Files, QDir::Name), expected);
}

TEST(ResourceCatalogues, EnglishLoadsAndTranslatesNothing) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(catalogueName("english")));
    // Loading succeeds although there are no entries. An empty result from translate makes Qt show
    // the source text, which is already English.
    EXPECT_TRUE(translator.isEmpty());
    EXPECT_TRUE(translator.translate("MainWindow", "Build").isEmpty());
}

TEST(ResourceCatalogues, AnUnknownLanguageDoesNotLoad) {
    QTranslator translator;
    EXPECT_FALSE(translator.load(catalogueName("klingon")));
    // With an empty code the name is just the prefix, which must not match a catalogue either.
    EXPECT_FALSE(translator.load(catalogueName("")));
}

// An unreadable file gives an empty array, which the size check in the damage test turns into a
// failure.
QByteArray sampleCatalogue() {
    QFile file(QStringLiteral(SAMPLE_CATALOGUE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Damage {
    const char* what;
    std::function<QByteArray(const QByteArray& good)> apply;
};

TEST(ResourceCatalogues, ADamagedCatalogueFailsAndEmptiesTheTranslator) {
    const QByteArray good = sampleCatalogue();
    // With at least 33 bytes, the half cut still keeps 16 bytes or more, so it differs from the
    // case that stops inside the first 16.
    ASSERT_GT(good.size(), 32) << "sample catalogue " << SAMPLE_CATALOGUE;
    const QByteArray magic = good.left(16);
    const Damage damages[] = {
        {"empty file", [](const QByteArray&) { return QByteArray(); }},
        {"not a catalogue", [](const QByteArray&) { return QByteArray("<TS version=\"2.1\"></TS>\n"); }},
        {"header only, cut short", [&](const QByteArray&) { return magic.left(10); }},
        {"cut in the middle", [](const QByteArray& g) { return g.left(g.size() / 2); }},
        {"last byte missing", [](const QByteArray& g) { return g.left(g.size() - 1); }},
        {"block longer than the file",
         [&](const QByteArray&) {
             // One byte is followed by the four-byte length 0x7fffffff, with just 8 bytes of
             // content behind it. The explicit size 5 fixes how many bytes of the literal are
             // taken.
             return magic + QByteArray("\x42\x7f\xff\xff\xff", 5) + QByteArray(8, 'x');
         }},
    };

    testsupport::TempRoot root;
    for (const Damage& damage : damages) {
        const std::string path = root.path() + "/damaged.qm";
        const QByteArray bytes = damage.apply(good);
        testsupport::writeFile(path, bytes.toStdString());

        QTranslator translator;
        // A good catalogue is loaded first in each round. The translator being empty afterwards
        // then shows that the failed load cleared it, not that it was never filled.
        ASSERT_TRUE(translator.load(QStringLiteral(SAMPLE_CATALOGUE)));
        ASSERT_EQ(translator.translate("MainWindow", "Build"), QStringLiteral("Drucken"));
        EXPECT_FALSE(translator.load(QString::fromStdString(path))) << damage.what;
        EXPECT_TRUE(translator.isEmpty()) << damage.what;
        EXPECT_TRUE(translator.translate("MainWindow", "Build").isEmpty()) << damage.what;
    }
}

}  // namespace
