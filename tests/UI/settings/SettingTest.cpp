// The settings page against the simulated board: the three switches (what the board receives and
// what the configuration keeps), the probe-dependent Calibration button and the openers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "Config/Config.h"
#include "UI/maintenance/ExtruderCalibration.h"
#include "UI/settings/FactorySetting.h"
#include "UI/settings/Language.h"
#include "UI/settings/Setting.h"
#include "UI/shell/MainWindow.h"
#include "UI/update/Update.h"
#include "tests/UI/settings/SettingsRig.h"
#include "tests/support/Touch.h"

namespace {

using settingstest::tap;
using testing::ElementsAre;
using testing::IsEmpty;

// Each test gets its own rig, and with it a fresh root, board and main window. Pages a test leaves
// visible are closed by the rig's destructor.
class SettingTest : public testing::Test {
protected:
    Setting* open() {
        // Overwrites the shared pointer without deleting a former page, so a test that opens the
        // page twice deletes the first one in between.
        Setting::instSetting = new Setting(nullptr);
        Setting::instSetting->show();
        return Setting::instSetting;
    }
    Config* config() { return getConfigFile()->configFile(); }

    settingstest::Rig rig;
};

// The rig's configuration names only the buzzer, and the lamp is then expected to count as on:
// opening sends M145. With the state stored as off, opening sends M144.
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
    // Drops the frame that opening the page sent, so that the later check sees the frames of the
    // taps alone.
    rig.newFrames();
    tap(page, "showSetLight");
    EXPECT_FALSE(config()->getLedStatus());
    EXPECT_EQ(settingstest::button(page, "showSetLight")->styleSheet(),
              "border: 0px;color:#222222;font:16px");
    tap(page, "showSetLight");
    EXPECT_TRUE(config()->getLedStatus());
    EXPECT_EQ(settingstest::button(page, "showSetLight")->styleSheet(),
              "border: 0px;color:#C2172D;font:16px");
    // The first tap went from on to off (M144), the second back to on (M145).
    EXPECT_THAT(rig.newFrames(), ElementsAre("M144", "M145"));
    // This third tap leaves the lamp off, which differs from the state without an entry, so
    // reading the file through a new Config shows that the value was really written.
    tap(page, "showSetLight");
    // The file keeps it too.
    EXPECT_FALSE(Config().getLedStatus());
}

TEST_F(SettingTest, BuzzerAndFilamentSwitchesOnlyStoreTheirValue) {
    // Gives the switch a known start, so that one tap must turn it off.
    config()->setFilamentDetect(true);
    Setting* page = open();
    // Opening sends the lamp's frame; it is taken out here, or the check for no frames at the end
    // would fail.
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
    // Set before the page is built; for the other value the page is deleted and built anew.
    rig.window->bltouchDetected = false;
    Setting* page = open();
    EXPECT_FALSE(settingstest::button(page, "showExtruderCalibration")->isVisible());
    delete page;
    rig.window->bltouchDetected = true;
    page = open();
    EXPECT_TRUE(settingstest::button(page, "showExtruderCalibration")->isVisible());
    // Counts what is on screen with the probe present, Calibration included. The Back button's
    // name lacks the prefix, so it stays out of the count.
    int shown = 0;
    for (QToolButton* b : page->findChildren<QToolButton*>())
        if (b->isVisible() && b->objectName().startsWith("show")) ++shown;
    EXPECT_EQ(shown, 8);
}

TEST_F(SettingTest, EachOpenerOpensItsPageOnceAboveTheSettingsPage) {
    // Without a probe the Calibration button is hidden and could not be tapped.
    rig.window->bltouchDetected = true;
    Setting* page = open();
    // The opened page is fetched through a function because its pointer has to be read after the
    // taps; a value stored here would date from before the page existed.
    struct Opener {
        const char* button;
        std::function<QWidget*()> opened;
    } openers[] = {
        {"showLanguage", [] { return Language::instLanguage; }},
        {"showFactorySetting", [] { return FactorySetting::instFactorySetting; }},
        {"showExtruderCalibration", [] { return ExtruderCalibration::instExtruderCalibration; }},
        {"showUpgrade", [] { return Update::instUpdate; }},
    };
    for (const Opener& opener : openers) {
        // Two taps that came before the page was up; once it is, it covers the settings page.
        testsupport::touch::tapsInOneBatch(
            {settingstest::button(page, opener.button), settingstest::button(page, opener.button)});
        QWidget* opened = opener.opened();
        ASSERT_NE(opened, nullptr) << opener.button;
        EXPECT_EQ(opened->pos(), QPoint(0, 40)) << opener.button;
        // The second tap of the batch must not have opened a second page.
        EXPECT_EQ(shelltest::shownCount(opened->metaObject()->className()), 1) << opener.button;
        EXPECT_TRUE(page->isVisible());
        // Uncovers the settings page for the next opener.
        delete opened;
    }
}

TEST_F(SettingTest, APressedOpenerTurnsRedUntilReleased) {
    Setting* page = open();
    QToolButton* upgrade = settingstest::button(page, "showUpgrade");
    // Press and release are sent separately so that the style can be read while the button is
    // down.
    testsupport::touch::press(upgrade);
    EXPECT_EQ(upgrade->styleSheet(), "border: 0px;color:#C2172D;font:16px");
    testsupport::touch::release();
    EXPECT_EQ(upgrade->styleSheet(), "border: 0px;color:#222222;font:16px");
}

TEST_F(SettingTest, BackClosesThePageAndLeavesOpenedPagesOpen) {
    Setting* page = open();
    // Back tapped right after the opener, before the page opened was up.
    testsupport::touch::tapsInOneBatch(
        {settingstest::button(page, "showLanguage"), settingstest::button(page, "back")});
    // Carries out the page's deferred deletion; after that the local pointer dangles, so only the
    // static pointers are read.
    settingstest::deleteClosed();
    EXPECT_EQ(Setting::instSetting, nullptr);
    EXPECT_NE(Language::instLanguage, nullptr);
}

}  // namespace
