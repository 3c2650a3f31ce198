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

#include "UI/maintenance/Control.h"
#include "UI/maintenance/ExtruderCalibration.h"
#include "UI/maintenance/Home.h"
#include "UI/maintenance/LoadFilament.h"
#include "UI/maintenance/Manual.h"
#include "UI/maintenance/PlatformLevel.h"
#include "UI/maintenance/Preheat.h"
#include "UI/maintenance/UnloadFilament.h"
#include "UI/print/Build.h"
#include "UI/print/BuildFileManage.h"
#include "UI/print/ChangFilament.h"
#include "UI/print/PrintDetail.h"
#include "UI/print/ShowTFCard.h"
#include "UI/settings/About.h"
#include "UI/settings/FactorySetting.h"
#include "UI/settings/Language.h"
#include "UI/settings/Scanner.h"
#include "UI/settings/Setting.h"
#include "UI/settings/WIFIPage.h"
#include "UI/shell/MainWindow.h"
#include "UI/shell/Startup.h"
#include "UI/update/Update.h"
#include "tests/UI/settings/SettingsRig.h"
#include "tests/support/GxFile.h"
#include "tools/Paths.h"

namespace {

using Texts = std::map<QString, QString>;

// Every text a page shows, by the name of the widget that shows it.
Texts textsOf(QWidget* page) {
    // findChildren leaves out the page itself, so its title is added separately. The dot in the
    // key keeps it apart from the plain widget names.
    Texts texts;
    texts[page->objectName() + ".windowTitle"] = page->windowTitle();
    for (QWidget* w : page->findChildren<QWidget*>()) {
        // Asking for the property by name covers labels, buttons, line edits and other widgets
        // with a "text" property alike; widgets without one give an invalid variant and are
        // skipped. Unnamed widgets have no key to compare under, and of two widgets with the same
        // name the later one counts.
        const QVariant text = w->property("text");
        if (text.isValid() && !w->objectName().isEmpty()) texts[w->objectName()] = text.toString();
    }
    return texts;
}

// The widgets whose English text the current catalogue translates, under the page's context or
// the maintenance pages' shared one.
QStringList translatedWidgets(const char* context, const Texts& english) {
    QStringList names;
    for (const auto& [name, text] : english) {
        if (text.isEmpty()) continue;
        // A named variable keeps the UTF-8 bytes alive while translate() reads them through
        // constData().
        const QByteArray source = text.toUtf8();
        // translate() hands the source text back when the catalogue has no entry, so a differing
        // result means a translation exists. A word spelled the same in both languages is
        // therefore left out.
        for (const char* c : {context, "Maintenance"})
            if (QCoreApplication::translate(c, source.constData()) != text) names << name;
    }
    // A text that both contexts translate was added twice.
    names.removeDuplicates();
    return names;
}

Texts only(const Texts& texts, const QStringList& names) {
    Texts kept;
    // A name the page no longer shows becomes an empty text, so the comparison reports a
    // difference where at() would throw.
    for (const QString& name : names) kept[name] = texts.count(name) ? texts.at(name) : QString();
    return kept;
}

// The name serves both as the page's translation context and as the trace in failures. build runs
// twice for each kind: once before the language change and once after it, for the page to compare
// with.
struct PageKind {
    const char* name;
    std::function<QWidget*()> build;
};

TEST(LiveLanguage, EveryOpenPageReadsAsIfBuiltInTheNewLanguage) {
    settingstest::Rig rig;
    initTranslator();
    rig.root.mkdirs("/dev/input");
    // The FIFO is made only after the rig: a scanner input present while the rig is built would
    // make it leave out the start-up probe check.
    ASSERT_EQ(::mkfifo(paths::scannerInput().c_str(), 0600), 0);
    testsupport::GxFile gx;
    gx.gcode = "G28\n";
    gx.timeUsed = 3725;
    rig.root.write("/data/part.gx", testsupport::gxBytes(gx));
    const QString gxPath = QString::fromStdString(rig.root.file("/data/part.gx"));

    // Setting and Language must stay the first two entries, as they are fetched by index below.
    // The array also has to outlive the list and the map that keep pointers to its elements.
    const PageKind kinds[] = {
        {"Setting", [] { return new Setting(nullptr); }},
        {"Language", [] { return new Language(nullptr); }},
        {"FactorySetting", [] { return new FactorySetting(nullptr); }},
        {"About", [] { return new About(nullptr); }},
        {"Scanner", [] { return new Scanner(QString::fromStdString(paths::scannerInput())); }},
        {"Control", [] { return new Control(nullptr); }},
        {"Update", [] { return new Update(false, nullptr); }},
        {"Manual", [] { return new Manual(nullptr); }},
        {"Preheat", [] { return new Preheat(nullptr); }},
        {"Home", [] { return new Home(nullptr); }},
        {"PlatformLevel", [] { return new PlatformLevel(nullptr); }},
        {"LoadFilament", [] { return new LoadFilament(nullptr); }},
        {"UnloadFilament", [] { return new UnloadFilament(nullptr); }},
        {"ExtruderCalibration", [] { return new ExtruderCalibration(nullptr); }},
        {"WIFIPage", [] { return new WIFIPage(nullptr); }},
        {"Build", [] { return new Build(nullptr); }},
        {"ShowList", [] { return new ShowTFCard(FromMemory); }},
        {"BuildFileManage", [gxPath] { return new BuildFileManage(gxPath); }},
        {"PrintDetail", [] { return new PrintDetail(false, true, 0); }},
        {"ChangFilament", [] { return new ChangFilament(nullptr); }},
    };
    std::vector<std::pair<const PageKind*, QWidget*>> open;
    for (const PageKind& kind : kinds) {
        QWidget* page = kind.build();
        page->show();
        open.emplace_back(&kind, page);
    }
    Setting::instSetting = static_cast<Setting*>(open[0].second);
    Language* languagePage = static_cast<Language*>(open[1].second);
    // Lets the events posted by building and showing the pages run before their texts are
    // recorded.
    QCoreApplication::processEvents();
    std::map<const PageKind*, Texts> english;
    // Recorded before the language changes, because these English texts are the source strings
    // looked up in the new catalogue later.
    for (const auto& [kind, page] : open) english[kind] = textsOf(page);

    // Only a press is sent: the checks below expect the new language to be in force without a
    // release.
    QTest::mousePress(languagePage->findChild<QToolButton*>("chooseGerman"), Qt::LeftButton);

    for (const auto& [kind, page] : open) {
        SCOPED_TRACE(kind->name);
        // The texts the catalogues translate; values the page measures (positions, temperatures)
        // are left out, as they move on their own.
        const QStringList translatable = translatedWidgets(kind->name, english[kind]);
        // With no translatable names both sides would be reduced to empty maps and compare equal,
        // so the page would pass without anything having been checked.
        EXPECT_FALSE(translatable.isEmpty()) << "nothing was translated";
        // Built after the switch, this page gives the expected texts; it is deleted at the end of
        // each round.
        std::unique_ptr<QWidget> fresh(kind->build());
        fresh->show();
        // Reads both pages again at each poll, since either may still be receiving values.
        const auto same = [&] {
            return only(textsOf(page), translatable) == only(textsOf(fresh.get()), translatable);
        };
        // Values a refresher fills in arrive within its period on both.
        settingstest::waitFor(same, std::chrono::seconds(5));
        // Compares once more after the wait, so that a timeout fails with both maps in the
        // message.
        EXPECT_EQ(only(textsOf(page), translatable), only(textsOf(fresh.get()), translatable));
    }
    // The main window is not among the kinds, so one of its buttons is checked directly against
    // the catalogue.
    EXPECT_EQ(MainWindow::instMainWindow->findChild<QToolButton*>("showTool")->text(),
              QCoreApplication::translate("MainWindow", "Settings"));
}

}  // namespace
