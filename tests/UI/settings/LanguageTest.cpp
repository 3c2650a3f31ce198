// The language choice: each of the six buttons switches the interface at once and is kept for
// the next start; a catalogue that cannot be loaded leaves a readable notice and English (at
// start-up) or the language before (on the page).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include "Config/Config.h"
#include "Dialog/OneButtonDialog.h"
#include "Resource/ResourcePaths.h"
#include "UI/settings/Language.h"
#include "UI/settings/Setting.h"
#include "UI/shell/MainWindow.h"
#include "UI/shell/Startup.h"
#include "serial/StartupErrors.h"
#include "tests/UI/settings/SettingsRig.h"

namespace {

using settingstest::button;

// Pairs the object name of a button with the code that is stored in the configuration and names
// the catalogue.
struct Choice {
    const char* button;
    const char* code;
};
const Choice kChoices[] = {
    {"chooseChinese", "chinese-cn"}, {"chooseEnglish", "english"}, {"chooseJapanese", "japanese"},
    {"chooseFrench", "french"},      {"chooseGerman", "german"},   {"chooseSpanish", "spanish"},
};

// A text as the catalogue of code shows it.
QString inLanguage(const char* code, const char* context, const char* source) {
    // Loaded but never installed, so the answer does not depend on the language the program
    // currently uses.
    QTranslator catalogue;
    EXPECT_TRUE(catalogue.load(catalogueName(code))) << code;
    const QString translated = catalogue.translate(context, source);
    // An empty result means the catalogue has no entry. The source text is then used, as Qt does
    // on screen.
    return translated.isEmpty() ? QString(source) : translated;
}

// The text in the language installed right now, unlike inLanguage(), which reads a catalogue of
// its own.
QString shown(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

// Reads the notice a modal step shows, then closes it with its button.
class NoticeReader {
public:
    // Must be created before the step it watches. A modal notice holds up the caller, so only a
    // timer running inside the notice's event loop can read and close it. If no notice appears,
    // text stays empty.
    NoticeReader() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            OneButtonDialog* notice = OneButtonDialog::instOneButtonDialog;
            if (!notice || !notice->isVisible()) return;
            text = shelltest::visibleText("OneButtonDialog");
            // Stopped before the click, so exactly one notice is handled and a second one would
            // not be closed unseen.
            timer.stop();
            button(notice, "ok")->click();
        });
        timer.start(20);
    }
    QString text;

private:
    // Declared after text and therefore destroyed first, so the lambda cannot run on a text that
    // no longer exists.
    QTimer timer;
};

class LanguageTest : public testing::Test {
protected:
    LanguageTest() {
        // Runs before the pages are built; the main window already exists by then, as part of the
        // rig.
        initTranslator();
        Setting::instSetting = new Setting(nullptr);
        Setting::instSetting->show();
        Language::instLanguage = new Language(nullptr);
        Language::instLanguage->show();
    }
    static void press(const char* name) {
        QTest::mousePress(button(Language::instLanguage, name), Qt::LeftButton);
    }
    static QString tabText(const char* name) {
        return MainWindow::instMainWindow->findChild<QToolButton*>(name)->text();
    }

    settingstest::Rig rig;
};

TEST_F(LanguageTest, EachButtonSwitchesTheInterfaceAtOnceAndIsStored) {
    for (const Choice& choice : kChoices) {
        press(choice.button);
        EXPECT_EQ(getConfigFile()->configFile()->getPrinterLanguage(), choice.code);
        // The main window and the settings page follow the signal at once.
        EXPECT_EQ(tabText("showTool"), inLanguage(choice.code, "MainWindow", "Settings")) << choice.code;
        EXPECT_EQ(tabText("showBuild"), inLanguage(choice.code, "MainWindow", "Build")) << choice.code;
        EXPECT_EQ(button(Setting::instSetting, "showLanguage")->text(),
                  inLanguage(choice.code, "Setting", "Language"))
            << choice.code;
        // The open language page follows once Qt has delivered the change to it.
        const QString back = inLanguage(choice.code, "Language", "Back");
        EXPECT_TRUE(settingstest::waitFor([&] {
            return button(Language::instLanguage, "back")->text() == back;
        })) << choice.code;
        // The chosen button is recognised by its address in kChoices, so both loops must use
        // references; with copies no button would count as chosen. Exactly one is red and the
        // other five are dark.
        for (const Choice& other : kChoices)
            EXPECT_THAT(button(Language::instLanguage, other.button)->styleSheet().toStdString(),
                        testing::HasSubstr(&other == &choice ? "#C2172D" : "#222222"))
                << choice.code << " " << other.code;
    }
}

// inLanguage() falls back to the source text, so a missing translation would go unnoticed in the
// test above. Here it would come out as "Settings" and fail.
TEST_F(LanguageTest, EveryOfferedLanguageTranslatesTheHomeTabs) {
    for (const Choice& choice : kChoices) {
        if (QLatin1String(choice.code) == QLatin1String("english")) continue;
        EXPECT_NE(inLanguage(choice.code, "MainWindow", "Settings"), "Settings") << choice.code;
    }
}

TEST_F(LanguageTest, TheChoiceIsLoadedAgainAtTheNextStart) {
    press("chooseFrench");
    const QString french = shown("MainWindow", "Settings");
    // Switches away from French, so that the last check can only pass if initTranslator() loads
    // the stored language again.
    press("chooseEnglish");
    getConfigFile()->configFile()->setPrinterLanguage("french");
    // A new Config reads the stored file, which shows that the choice was written and not merely
    // kept in memory.
    EXPECT_EQ(Config().getPrinterLanguage(), "french");
    initTranslator();
    EXPECT_EQ(shown("MainWindow", "Settings"), french);
}

TEST_F(LanguageTest, AStoredLanguageWithoutCatalogueStartsInEnglishWithAReadableNotice) {
    // German is active first, so the English text below proves that the failed start really falls
    // back and does not just leave things as they were.
    press("chooseGerman");
    getConfigFile()->configFile()->setPrinterLanguage("klingon");
    NoticeReader notice;
    EXPECT_FALSE(runStartupStep(InitTranslatorUnknownError, initTranslator));
    EXPECT_EQ(notice.text, "The language cannot be loaded.\nEnglish is used.");
    EXPECT_EQ(shown("MainWindow", "Settings"), "Settings");
    // Start-up never writes the choice.
    EXPECT_EQ(getConfigFile()->configFile()->getPrinterLanguage(), "klingon");
}

TEST_F(LanguageTest, AChoiceWhoseCatalogueCannotBeLoadedKeepsTheLanguageBefore) {
    press("chooseSpanish");
    const QString spanish = shown("MainWindow", "Settings");
    NoticeReader notice;
    // No button offers this code, so the slot is called by its name. The call returns only after
    // the notice has been closed.
    QMetaObject::invokeMethod(Language::instLanguage, "loadLanguage", Q_ARG(QString, "klingon"));
    // The expected text is looked up after the failure, so the notice itself has to be in Spanish,
    // the language that was kept.
    EXPECT_EQ(notice.text, shown("Language", "This language cannot be loaded."));
    EXPECT_EQ(getConfigFile()->configFile()->getPrinterLanguage(), "spanish");
    EXPECT_EQ(shown("MainWindow", "Settings"), spanish);
    EXPECT_EQ(tabText("showTool"), spanish);
}

TEST_F(LanguageTest, ALanguageOnlyLoadedAtStartUpLeavesEveryButtonDark) {
    delete Language::instLanguage;
    // A catalogue exists for this code but no button does, so the page has nothing to mark as
    // chosen.
    getConfigFile()->configFile()->setPrinterLanguage("korean");
    initTranslator();
    EXPECT_EQ(shown("MainWindow", "Settings"), inLanguage("korean", "MainWindow", "Settings"));
    auto* page = new Language(nullptr);
    for (const Choice& choice : kChoices)
        EXPECT_THAT(button(page, choice.button)->styleSheet().toStdString(), testing::HasSubstr("#222222"));
    delete page;
}

TEST_F(LanguageTest, RepeatedBackTapsCloseThePageOnce) {
    QToolButton* back = button(Language::instLanguage, "back");
    back->click();
    // The page is still in memory for the second click, since it is deleted only in
    // deleteClosed(). Closing twice must do no harm.
    back->click();
    settingstest::deleteClosed();
    EXPECT_EQ(Language::instLanguage, nullptr);
}

}  // namespace
