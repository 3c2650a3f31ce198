// The settings page against the simulated board: the three switches (what the board receives and
// what the configuration keeps), the probe-dependent Calibration button and the openers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "Config/Config.h"
#include "UI/maintenance/ExtruderCalibration.h"
#include "UI/settings/FactorySetting.h"
#include "UI/settings/Language.h"
#include "UI/settings/Setting.h"
#include "UI/shell/MainWindow.h"
#include "UI/update/Update.h"
#include "tests/UI/settings/SettingsRig.h"

namespace {

using settingstest::tap;
using testing::ElementsAre;
using testing::IsEmpty;

class SettingTest : public testing::Test {
protected:
    Setting* open() {
        Setting::instSetting = new Setting(nullptr);
        Setting::instSetting->show();
        return Setting::instSetting;
    }
    Config* config() { return getConfigFile()->configFile(); }

    settingstest::Rig rig;
};

TEST_F(SettingTest, OpeningSendsTheLampsStoredState) {
    Setting* page = open();
    EXPECT_THAT(rig.newFrames(), ElementsAre("M145"));
    delete page;
    config()->setLedStatus(false);
    open();
    EXPECT_THAT(rig.newFrames(), ElementsAre("M144"));
}

TEST_F(SettingTest, TheLightSwitchStoresAndSwitchesTheLampEachTap) {
    Setting* page = open();
    rig.newFrames();
    tap(page, "showSetLight");
    EXPECT_FALSE(config()->getLedStatus());
    EXPECT_EQ(settingstest::button(page, "showSetLight")->styleSheet(),
              "border: 0px;color:#222222;font:16px");
    tap(page, "showSetLight");
    EXPECT_TRUE(config()->getLedStatus());
    EXPECT_EQ(settingstest::button(page, "showSetLight")->styleSheet(),
              "border: 0px;color:#C2172D;font:16px");
    EXPECT_THAT(rig.newFrames(), ElementsAre("M144", "M145"));
    tap(page, "showSetLight");
    // The file keeps it too.
    EXPECT_FALSE(Config().getLedStatus());
}

TEST_F(SettingTest, BuzzerAndFilamentSwitchesOnlyStoreTheirValue) {
    config()->setFilamentDetect(true);
    Setting* page = open();
    rig.newFrames();
    tap(page, "showBuzzerStatus");  // stored off by the rig
    tap(page, "showFilamentDetect");
    EXPECT_TRUE(config()->getBuzzerStatus());
    EXPECT_FALSE(config()->getFilamentDetect());
    tap(page, "showBuzzerStatus");
    EXPECT_FALSE(config()->getBuzzerStatus());
    EXPECT_THAT(rig.newFrames(), IsEmpty());
}

TEST_F(SettingTest, CalibrationShowsOnlyWithABedProbe) {
    rig.window->bltouchDetected = false;
    Setting* page = open();
    EXPECT_FALSE(settingstest::button(page, "showExtruderCalibration")->isVisible());
    delete page;
    rig.window->bltouchDetected = true;
    page = open();
    EXPECT_TRUE(settingstest::button(page, "showExtruderCalibration")->isVisible());
    int shown = 0;
    for (QToolButton* b : page->findChildren<QToolButton*>())
        if (b->isVisible() && b->objectName().startsWith("show")) ++shown;
    EXPECT_EQ(shown, 8);
}

TEST_F(SettingTest, EachOpenerOpensItsPageOnceAboveTheSettingsPage) {
    Setting* page = open();
    tap(page, "showLanguage");
    Language* language = Language::instLanguage;
    ASSERT_NE(language, nullptr);
    tap(page, "showLanguage");
    EXPECT_EQ(Language::instLanguage, language);
    EXPECT_TRUE(page->isVisible());

    tap(page, "showFactorySetting");
    FactorySetting* reset = FactorySetting::instFactorySetting;
    ASSERT_NE(reset, nullptr);
    tap(page, "showFactorySetting");
    EXPECT_EQ(FactorySetting::instFactorySetting, reset);
    EXPECT_EQ(reset->pos(), QPoint(0, 40));

    rig.window->bltouchDetected = true;
    delete page;
    page = open();
    tap(page, "showExtruderCalibration");
    ExtruderCalibration* probing = ExtruderCalibration::instExtruderCalibration;
    ASSERT_NE(probing, nullptr);
    tap(page, "showExtruderCalibration");
    EXPECT_EQ(ExtruderCalibration::instExtruderCalibration, probing);

    tap(page, "showUpgrade");
    Update* updatePage = Update::instUpdate;
    ASSERT_NE(updatePage, nullptr);
    tap(page, "showUpgrade");
    EXPECT_EQ(Update::instUpdate, updatePage);
}

TEST_F(SettingTest, APressedOpenerTurnsRedUntilReleased) {
    Setting* page = open();
    QToolButton* upgrade = settingstest::button(page, "showUpgrade");
    QTest::mousePress(upgrade, Qt::LeftButton);
    EXPECT_EQ(upgrade->styleSheet(), "border: 0px;color:#C2172D;font:16px");
    QTest::mouseRelease(upgrade, Qt::LeftButton);
    EXPECT_EQ(upgrade->styleSheet(), "border: 0px;color:#222222;font:16px");
}

TEST_F(SettingTest, BackClosesThePageAndLeavesOpenedPagesOpen) {
    Setting* page = open();
    tap(page, "showLanguage");
    tap(page, "back");
    settingstest::deleteClosed();
    EXPECT_EQ(Setting::instSetting, nullptr);
    EXPECT_NE(Language::instLanguage, nullptr);
}

}  // namespace
