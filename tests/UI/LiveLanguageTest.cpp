// Live language switching: with every page open, a choice on the language page makes each of
// them read exactly as a page built afterwards in the new language.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>

#include "UI/About.h"
#include "UI/Control.h"
#include "UI/FactorySetting.h"
#include "UI/Language.h"
#include "UI/MainWindow.h"
#include "UI/Scanner.h"
#include "UI/Setting.h"
#include "UI/Startup.h"
#include "UI/Update.h"
#include "tests/UI/SettingsRig.h"
#include "tools/Paths.h"

namespace {

using Texts = std::map<QString, QString>;

// Every text a page shows, by the name of the widget that shows it.
Texts textsOf(QWidget* page) {
    // findChildren returns descendants only, so the page's own title is added by hand.
    Texts texts;
    texts[page->objectName() + ".windowTitle"] = page->windowTitle();
    for (QWidget* w : page->findChildren<QWidget*>()) {
        // Reading "text" through the meta-object covers labels, buttons and edits without a cast;
        // a class without that property gives an invalid QVariant and is skipped. A widget without
        // an object name has no key to compare by, and widgets sharing a name share one entry.
        const QVariant text = w->property("text");
        if (text.isValid() && !w->objectName().isEmpty()) texts[w->objectName()] = text.toString();
    }
    return texts;
}

// Holds a builder rather than a page, because each kind is built twice: once before the language
// changes and once after.
struct PageKind {
    const char* name;
    std::function<QWidget*()> build;
};

TEST(LiveLanguage, EveryOpenPageReadsAsIfBuiltInTheNewLanguage) {
    settingstest::Rig rig;
    initTranslator();
    rig.root.mkdirs("/dev/input");
    // mkfifo creates only the last part of its path, so the input directory has to be made first.
    ASSERT_EQ(::mkfifo(paths::scannerInput().c_str(), 0600), 0);

    const PageKind kinds[] = {
        {"Setting", [] { return new Setting(nullptr); }},
        {"Language", [] { return new Language(nullptr); }},
        {"FactorySetting", [] { return new FactorySetting(nullptr); }},
        {"About", [] { return new About(nullptr); }},
        {"Scanner", [] { return new Scanner(QString::fromStdString(paths::scannerInput())); }},
        {"Control", [] { return new Control(nullptr); }},
        {"Update", [] { return new Update(false, nullptr); }},
    };
    std::vector<std::pair<const PageKind*, QWidget*>> open;
    for (const PageKind& kind : kinds) {
        QWidget* page = kind.build();
        page->show();
        open.emplace_back(&kind, page);
    }
    // These casts are unchecked and rest on the order of kinds: Setting stands at index 0 and
    // Language at index 1.
    Setting::instSetting = static_cast<Setting*>(open[0].second);
    Language* languagePage = static_cast<Language*>(open[1].second);
    QCoreApplication::processEvents();
    std::map<const PageKind*, Texts> english;
    // Taken before the choice, as the reference for the "nothing was translated" check.
    for (const auto& [kind, page] : open) english[kind] = textsOf(page);

    // Only a press is sent. The switch therefore has to come from the press itself, since a click
    // would also need the release.
    QTest::mousePress(languagePage->findChild<QToolButton*>("chooseGerman"), Qt::LeftButton);

    for (const auto& [kind, page] : open) {
        SCOPED_TRACE(kind->name);
        std::unique_ptr<QWidget> fresh(kind->build());
        fresh->show();
        // Values a refresher fills in arrive within its period on both.
        settingstest::waitFor([&] { return textsOf(page) == textsOf(fresh.get()); }, std::chrono::seconds(5));
        EXPECT_EQ(textsOf(page), textsOf(fresh.get()));
        // Equality alone would also hold if both pages had stayed English, so the page must differ
        // from its earlier texts too.
        EXPECT_NE(textsOf(page), english[kind]) << "nothing was translated";
    }
    EXPECT_EQ(MainWindow::instMainWindow->findChild<QToolButton*>("showTool")->text(),
              QCoreApplication::translate("MainWindow", "Settings"));
}

}  // namespace
