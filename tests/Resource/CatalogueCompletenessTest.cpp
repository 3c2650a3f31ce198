// Every catalogue holds every interface text of the sources, and every language translates each
// one: a page whose texts are not in all catalogues, or not translated in one, fails here.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>

#include "tests/support/TempRoot.h"

namespace {

// Joined into one string, an empty list compares equal to "", and a failing comparison prints the
// texts concerned instead of a bare count.
std::string listed(const QStringList& texts) {
    return texts.join(QStringLiteral("; ")).toStdString();
}

// A text as lupdate keys it: context, source and comment.
QString key(const QString& context, const QString& source, const QString& comment) {
    // The comment is part of the key, so two messages with the same source but different comments
    // stay separate entries. Context Page, source Back and comment leave give: Page / "Back"
    // (leave). Without a comment the parentheses are dropped.
    return context + " / \"" + source + "\"" + (comment.isEmpty() ? QString() : " (" + comment + ")");
}

// The texts a catalogue holds, obsolete ones left out, each with whether it is translated.
QMap<QString, bool> catalogueTexts(const QString& path) {
    // A QMap keeps its keys sorted, so the lists built from it come out in key order, which the
    // expected strings of the sample test rely on.
    QMap<QString, bool> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // ADD_FAILURE marks the test failed but goes on, because the fatal ASSERT macros cannot be
        // used in a function that returns a value. The caller then gets an empty map.
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return texts;
    }
    QXmlStreamReader xml(&file);
    // These outlive one turn of the loop: the context name is read once and applies to the
    // messages that follow it, while the other values are gathered until their message closes.
    QString context, source, comment, type;
    QStringList translations;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringRef name = xml.name();
        if (xml.isStartElement()) {
            if (name == QLatin1String("context")) context.clear();
            if (name == QLatin1String("name")) context = xml.readElementText();
            // Cleared per message, because the comment element is optional. Otherwise a message
            // without one would inherit the comment of the message before it and get a wrong key.
            if (name == QLatin1String("message")) {
                source.clear();
                comment.clear();
                type.clear();
                translations.clear();
            }
            if (name == QLatin1String("source")) source = xml.readElementText();
            if (name == QLatin1String("comment")) comment = xml.readElementText();
            if (name == QLatin1String("translation")) {
                // The attributes belong to the start tag, so they are read before the loop below
                // moves the reader on.
                type = xml.attributes().value(QLatin1String("type")).toString();
                // Plural texts hold one form per number class; a plain text is the element's text.
                QString plain;
                // Runs up to the closing translation tag. The atEnd check also ends the loop when
                // the XML is broken or cut off, where that tag never comes.
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                    xml.readNext();
                    // This also collects the white space between plural forms. That does no harm,
                    // since the plain text is used only when no plural form was found.
                    if (xml.isCharacters()) plain += xml.text();
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        translations << xml.readElementText();
                }
                // A plain text becomes a list of one, even when it is empty. An empty translation
                // thus reaches the blank check below, where an empty list would pass as
                // translated.
                if (translations.isEmpty()) translations << plain;
            }
        }
        // The entry is stored when the message closes, since its source, comment and translation
        // are all known by then.
        if (xml.isEndElement() && name == QLatin1String("message") && type != QLatin1String("obsolete") &&
            type != QLatin1String("vanished")) {
            // The unfinished mark counts as a gap even when there is text, as with Draft and its
            // "Entwurf" in the sample. Otherwise one blank form is enough: "%n Datei" followed by
            // an empty form gives false.
            bool translated = type != QLatin1String("unfinished");
            for (const QString& t : translations) translated = translated && !t.trimmed().isEmpty();
            // A second message with the same key replaces the first, so the last one decides.
            texts.insert(key(context, source, comment), translated);
        }
    }
    // A catalogue that breaks off midway would otherwise just give a shorter map and seem to have
    // fewer gaps.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return texts;
}

QStringList untranslated(const QMap<QString, bool>& texts) {
    QStringList found;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        if (!it.value()) found << it.key();
    return found;
}

// Returns bare file names, so callers put the folder in front. A folder that does not exist gives
// an empty list, not an error.
QStringList catalogueFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("firmware_*.ts")}, QDir::Files, QDir::Name);
}

// A failed ASSERT leaves only this function. The calling test carries on, but is marked as failed.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// The catalogue without the message of that source in that context.
QByteArray withoutMessage(QByteArray ts, const QByteArray& context, const QByteArray& source) {
    // Works on the raw bytes, so the rest of the catalogue stays exactly as it was. The names must
    // be given as the file spells them, XML escapes included, and the message tag must have no
    // attributes. The source has to occur in that context, as the first match after the context
    // name is taken.
    const int inContext = ts.indexOf("<name>" + context + "</name>");
    const int at = ts.indexOf("<source>" + source + "</source>", inContext);
    const int start = ts.lastIndexOf("<message>", at);
    const int end = ts.indexOf("</message>", at) + int(qstrlen("</message>"));
    // An empty result means that the message was not found. The caller asserts on it, so renaming
    // the text in the program shows up as a failure here.
    if (inContext < 0 || at < 0 || start < 0) return QByteArray();
    return ts.remove(start, end - start);
}

TEST(CatalogueCompleteness, EveryLanguageTranslatesEveryTextItHolds) {
    const QStringList files = catalogueFiles(QStringLiteral(CATALOGUE_DIR));
    // The fixed count keeps the loop from passing on an empty or wrong folder. Adding a language
    // means raising it.
    ASSERT_EQ(files.size(), 10);
    for (const QString& file : files) {
        const QStringList missing = untranslated(catalogueTexts(QStringLiteral(CATALOGUE_DIR "/") + file));
        EXPECT_EQ(listed(missing), "") << file.toStdString() << " leaves these untranslated";
    }
}

TEST(CatalogueCompleteness, UnfinishedEmptyAndPluralGapsCountAsUntranslated) {
    testsupport::TempRoot root;
    const QString path = QString::fromStdString(root.path()) + "/firmware_sample.ts";
    writeFile(path, R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Page</name>
    <message><source>Done</source><translation>Fertig</translation></message>
    <message><source>Draft</source><translation type="unfinished">Entwurf</translation></message>
    <message><source>Empty</source><translation></translation></message>
    <message><source>Gone</source><translation type="vanished">Weg</translation></message>
    <message><source>Old</source><translation type="obsolete">Alt</translation></message>
    <message numerus="yes"><source>%n files</source><translation><numerusform>%n Datei</numerusform><numerusform></numerusform></translation></message>
    <message numerus="yes"><source>%n lines</source><translation><numerusform>%n Zeile</numerusform><numerusform>%n Zeilen</numerusform></translation></message>
    <message><source>Back</source><comment>leave</comment><translation>Zurück</translation></message>
</context>
</TS>
)");
    const QMap<QString, bool> texts = catalogueTexts(path);
    // Gone and Old are absent, being vanished and obsolete. The percent sign sorts before the
    // letters, which puts the plural texts first.
    EXPECT_EQ(listed(texts.keys()),
              "Page / \"%n files\"; Page / \"%n lines\"; Page / \"Back\" (leave); "
              "Page / \"Done\"; Page / \"Draft\"; Page / \"Empty\"");
    EXPECT_EQ(listed(untranslated(texts)), "Page / \"%n files\"; Page / \"Draft\"; Page / \"Empty\"");
}

// The update script run on a copy of the catalogues adds every text of the sources that a
// catalogue lacks. A text taken out of the German copy first shows that it finds one.
TEST(CatalogueCompleteness, EveryCatalogueHoldsEveryTextOfTheSources) {
    testsupport::TempRoot root;
    const QString copies = QString::fromStdString(root.path()) + "/catalogues";
    ASSERT_TRUE(QDir().mkpath(copies));
    QMap<QString, QMap<QString, bool>> before;
    for (const QString& file : catalogueFiles(QStringLiteral(CATALOGUE_DIR))) {
        QFile original(QStringLiteral(CATALOGUE_DIR "/") + file);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        QByteArray bytes = original.readAll();
        if (file == QLatin1String("firmware_german.ts")) bytes = withoutMessage(bytes, "MainWindow", "Build");
        ASSERT_FALSE(bytes.isEmpty()) << file.toStdString();
        writeFile(copies + "/" + file, bytes);
        // Read back from the copy, not the original, so the German entry already lacks the removed
        // text.
        before.insert(file, catalogueTexts(copies + "/" + file));
    }

    QProcess update;
    // Merging the channels puts the script's error output into the failure message below.
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(QStringLiteral("bash"), {QStringLiteral(UPDATE_TRANSLATIONS_SCRIPT), copies});
    // Allows four minutes in place of Qt's default of 30 seconds. It also returns false when bash
    // could not be started.
    ASSERT_TRUE(update.waitForFinished(240000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAll().toStdString();

    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QStringList lacking;
        const QMap<QString, bool> after = catalogueTexts(copies + "/" + it.key());
        for (auto text = after.cbegin(); text != after.cend(); ++text)
            if (!it.value().contains(text.key())) lacking << text.key();
        // German must gain exactly the removed text. A script that ran without adding anything
        // would leave that list empty and fail here, so the empty lists of the other languages
        // mean something.
        const std::string expected =
            it.key() == QLatin1String("firmware_german.ts") ? "MainWindow / \"Build\"" : "";
        EXPECT_EQ(listed(lacking), expected) << it.key().toStdString() << " lacks texts of the sources";
    }
}

}  // namespace
