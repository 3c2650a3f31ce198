// Pictures for review of every maintenance page in its states, in every language, as the
// display shows them (a virtual X display, 480 x 272), into <build>/screens/ as
// <state>_<language>.png, with a check that no text overflows the widget that shows it.
#include "tests/UI/maintenance/MaintenanceRig.h"
// (first: see there)
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "Config/Config.h"
#include "Dialog/OneLableDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "Execute/ExecuteGetSerialObject.h"
#include "Execute/ExecuteReturnHome.h"
#include "UI/maintenance/Control.h"
#include "UI/maintenance/ExtruderCalibration.h"
#include "UI/maintenance/Home.h"
#include "UI/maintenance/LoadFilament.h"
#include "UI/maintenance/Manual.h"
#include "UI/maintenance/PlatformLevel.h"
#include "UI/maintenance/Preheat.h"
#include "UI/maintenance/UnloadFilament.h"
#include "UI/shell/MainWindow.h"
#include "UI/shell/Startup.h"
#include "serial/SerialObject.h"
#include "tests/UI/support/TextFit.h"
#include "tests/support/Touch.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace maintenancetest;
using testing::IsEmpty;

class MaintenanceScreens : public MaintenanceTest, public testing::WithParamInterface<const char*> {
protected:
    MaintenanceScreens() {
        if (ranElsewhere()) return;
        initFont(shelltest::app());
        getConfigFile()->configFile()->setPrinterLanguage(GetParam());
        initTranslator();
        rig->window->initView();
        rig->window->show();
        rig->setNozzle(205);
        rig->setBed(58);
        // Off the Z end stop, so that a page's homing does not begin with its 1.3 s back-off.
        ExecuteGetSerialObject()->serial()->serialSendCode("G1 Z100 F300");
        moved();
        QDir().mkpath(PRINTER_SCREENS_DIR);
    }
    // Off the board Thai and Arabic come from fallback faces: their boxes say nothing of
    // the width the real font takes.
    static bool measurable() {
        return GetParam() != std::string("thai") && GetParam() != std::string("arabic");
    }
    void moved() {
        ASSERT_TRUE(rig->runUntil([&] { return rig->state("queue") == "0"; }, 10s));
    }

    // What the display shows: the home screen, the page and the windows over it; the page, or the
    // window over it when one is named, is the one on top, with its texts drawn.
    void shoot(const std::string& state, QWidget* page, QWidget* over = nullptr) {
        const std::string name = state + "_" + GetParam();
        const QImage screen = testsupport::shownOnDisplay();
        EXPECT_EQ(screen.size(), QSize(480, 272)) << name;
        EXPECT_TRUE(screen.save(QString(PRINTER_SCREENS_DIR) + "/" + QString::fromStdString(name) + ".png"));
        EXPECT_THAT(testsupport::pictureFaults(screen, over ? over : page), IsEmpty()) << name;
        if (!measurable()) return;
        EXPECT_THAT(shelltest::overflowingTexts(page), IsEmpty()) << name;
        if (over) {
            EXPECT_THAT(shelltest::overflowingTexts(over), IsEmpty()) << name;
        }
    }
    // Shoots the page's question while it is open; the press that opens it returns once it closed.
    void shootQuestion(const std::string& state, QWidget* page) {
        QTimer::singleShot(0, [&] {
            shoot(state, page, TwoButtonDialog::instTwoButtonDialog);
            TwoButtonDialog::instTwoButtonDialog->close();
        });
        testsupport::touch::tap(page->findChild<QToolButton*>("close"));
    }
    template <typename P>
    P* homingPage() {
        auto* page = new P(nullptr);
        page->show();
        CExecuteReturnHome::abandon(page);  // the homing itself is tested elsewhere
        return page;
    }
};

TEST_P(MaintenanceScreens, MenuJogAndHoming) {
    Control menu(nullptr);
    menu.show();
    shoot("maintenance_menu", &menu);
    Manual jog(nullptr);
    jog.show();
    shoot("jog", &jog);

    Home* home = homingPage<Home>();
    shoot("homing", home);
    home->checkReturnHomeDone();
    shoot("homing_completed", home);
    home->checkReturnHomeFailed();
    shoot("homing_failed", home);
    delete home;
}

TEST_P(MaintenanceScreens, Preheat) {
    Preheat page(nullptr);
    page.show();
    shoot("preheat", &page);
    testsupport::touch::tap(page.findChild<QToolButton*>("nozzleStart"));
    rig->refresh();  // the board's reply now holds the target the page has set
    rig->clock.seconds(1);
    shoot("preheat_nozzle_heating", &page);
    testsupport::touch::tap(page.findChild<QToolButton*>("nozzleStart"));
    shoot("preheat_nozzle_switched_off", &page);
}

TEST_P(MaintenanceScreens, FilamentLoad) {
    auto* page = new LoadFilament(nullptr);
    page->show();
    shoot("load_heating", page);
    shootQuestion("load_cancel_question", page);
    rig->clock.seconds(1);
    CExecuteReturnHome::abandon(page);
    page->checkReturnHomeDone();
    rig->setNozzle(230);
    rig->clock.seconds(3);
    shoot("load_fast", page);
    ExecuteGetSerialObject()->serial()->serialCheckCode("M112");  // the fast feed is over
    rig->clock.seconds(1);
    shoot("load_slow", page);
    rig->setNozzle(291);
    rig->clock.seconds(1);
    shoot("load_abnormal_temperature", page);
    delete page;
}

TEST_P(MaintenanceScreens, FilamentUnload) {
    auto* page = new UnloadFilament(nullptr);
    page->show();
    shoot("unload_heating", page);
    shootQuestion("unload_cancel_question", page);
    rig->setNozzle(230);
    rig->clock.seconds(2);
    shoot("unload_unloading", page);
    for (int step = 0; step < 2; ++step) {  // the push, then the retraction, over at once
        ExecuteGetSerialObject()->serial()->serialCheckCode("M112");
        rig->clock.seconds(1);
    }
    shoot("unload_completed", page);
    delete page;
}

TEST_P(MaintenanceScreens, Levelling) {
    PlatformLevel* page = homingPage<PlatformLevel>();
    shoot("level_homing", page, OneLableDialog::instOneLableDialog);
    page->checkReturnHomeDone();
    moved();
    rig->clock.advance(2s);
    shoot("level_point1", page);
    testsupport::touch::tap(page->findChild<QToolButton*>("Zm"));
    rig->tap(page->findChild<QToolButton*>("ok"));
    shoot("level_moving_to_point2", page, OneLableDialog::instOneLableDialog);
    moved();
    rig->clock.advance(2s);
    shoot("level_point2", page);
    rig->tap(page->findChild<QToolButton*>("ok"));
    moved();
    rig->clock.advance(2s);
    shoot("level_point3", page);
    rig->tap(page->findChild<QToolButton*>("ok"));
    CExecuteReturnHome::abandon(page);
    shoot("level_stored_homing", page);
    page->checkReturnHomeFailed();
    shoot("level_homing_failed", page);
    delete page;
}

TEST_P(MaintenanceScreens, Probing) {
    ExtruderCalibration* page = homingPage<ExtruderCalibration>();
    shoot("probing_homing", page);
    page->checkReturnHomeDone();
    shoot("probing_point1", page);
    QMetaObject::invokeMethod(page, "showPoint", Q_ARG(int, 10));
    shoot("probing_completed", page);
    QMetaObject::invokeMethod(page, "showMovesTimedOut");
    shoot("probing_moves_timed_out", page);
    delete page;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, MaintenanceScreens,
                         testing::Values("english", "chinese-cn", "japanese", "german", "french", "spanish",
                                         "korean", "thai", "hungary", "arabic"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

}  // namespace
