// Pictures for review: every state of the Wi-Fi page as a 480 x 272 X display shows it (a virtual
// one, as the board's framebuffer), taken into <build>/screens/wifi-*.png, and the list in every
// language, with a check that the page's texts and its notices fit their widgets.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <algorithm>

#include "Dialog/Keyboard.h"
#include "Dialog/OneButtonDialog.h"
#include "Dialog/OneLableDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "Resource/ResourcePaths.h"
#include "UI/settings/WIFIPage.h"
#include "UI/shell/MainWindow.h"
#include "UI/shell/Startup.h"
#include "tests/UI/settings/WifiPageRig.h"
#include "tests/UI/support/TextFit.h"
#include "tests/support/VirtualDisplay.h"
#include "wifi/Wifi.h"

namespace {

using namespace std::chrono_literals;
using namespace wifipagetest;

// The languages the language page offers (the stand-in font has their glyphs).
const char* const kLanguages[] = {"english", "chinese-cn", "japanese", "german", "french", "spanish"};

QString translated(const char* source) {
    return QCoreApplication::translate("WIFIPage", source);
}

class WifiPageScreens : public WifiPageTest {
protected:
    WifiPageScreens() { QDir().mkpath(PRINTER_SCREENS_DIR); }

    void startWithNetworks() {
        start(Station::On,
              {protectedNetwork("PrinterLab", -48, "printer123"), openNetwork("Office Guest", -62),
               protectedNetwork("Studio", -75, "12345678"), openNetwork("Workshop", -97),
               openNetwork("Lobby", -121)},
              {{"ssid=\"Office Guest\"", "key_mgmt=NONE"}});
        initFont(shelltest::app());
        window->show();
        startStation();
    }

    // What the display shows: the home screen, the page and the windows shown over it.
    void saveScreen(const QString& name) {
        const QImage screen = testsupport::shownOnDisplay();
        EXPECT_EQ(screen.size(), QSize(480, 272)) << name.toStdString();
        EXPECT_TRUE(screen.save(QString(PRINTER_SCREENS_DIR) + "/wifi-" + name + ".png"))
            << name.toStdString();
    }

    // The texts of the page that do not fit their widgets, the "No connect" of the switched-off
    // page measured too.
    QStringList overflowingTexts() const {
        QWidget* noConnect = page->findChild<QWidget*>("label_2");
        noConnect->show();
        const QStringList found = shelltest::overflowingTexts(page);
        noConnect->hide();
        return found;
    }

    // The page's notices and its question that a message box cannot hold, wrapped as it wraps
    // them (the question's box has the notice's size).
    static QStringList overflowingNotices() {
        const QString connected = translated("SSID has been connected") + "\n\n";
        const QString texts[] = {connected + "192.168.100.254:8899", connected + translated("Please retry"),
                                 translated("Password is\n less than 8 characters"),
                                 translated("This connection failed"),
                                 translated("Forget SSID") + "\n" + "PrinterLab-5G Guest"};
        QStringList found;
        for (const QString& text : texts) {
            OneButtonDialog notice(QString(), text, QString());
            notice.show();
            const QLabel* label = notice.findChild<QLabel*>("label");
            if (label->heightForWidth(label->width()) > label->height()) found << text;
        }
        return found;
    }

    QTranslator translator;
};

TEST_F(WifiPageScreens, EveryStateOfThePage) {
    startWithNetworks();
    WIFIPage* opened = openPage();
    ASSERT_TRUE(waitForJoined());
    saveScreen("list");
    tap("down");
    saveScreen("list-second-page");
    tap("up");

    tapRow(0);
    ASSERT_TRUE(waitFor([] { return shownDialog("OneButtonDialog") != nullptr; }));
    saveScreen("connected-retry");
    tapDialog("OneButtonDialog", "ok");

    answerNextQuestion("cancel", [this](QDialog*) { saveScreen("forget-question"); });
    doubleTapRow(0);

    tapRow(1);  // PrinterLab
    ASSERT_TRUE(waitFor([] { return Keyboard::instKeyboard != nullptr; }));
    QTest::mouseClick(Keyboard::instKeyboard->findChild<QToolButton*>("hz_1"), Qt::LeftButton);
    QTest::mouseClick(Keyboard::instKeyboard->findChild<QToolButton*>("hz_2"), Qt::LeftButton);
    saveScreen("password");
    typeOnKeyboard("3");
    ASSERT_TRUE(waitFor([] { return shownDialog("OneButtonDialog") != nullptr; }));
    saveScreen("password-too-short");
    tapDialog("OneButtonDialog", "ok");

    tap("switch_2");
    saveScreen("off");

    // With the station off the waits may change: a scan and an attempt that last long enough to
    // be seen.
    WIFINAMESPACE::WifiTimings slow = testsupport::quickWifiTimings();
    slow.scanRetryWait = 1s;
    slow.connectQuietIntervals = 50;
    window->wifiController->setTimings(slow);
    fake->edit([](fakewifi::World& w) { w.scanBusyRuns = 2; });
    const int joined = successes;
    tap("switch_2");
    saveScreen("scanning");
    ASSERT_TRUE(waitFor([this, joined] { return successes > joined && listShown() && rowIcon(0) == "OK"; }));

    tapRow(1);  // PrinterLab
    ASSERT_TRUE(waitFor([] { return Keyboard::instKeyboard != nullptr; }));
    typeOnKeyboard("87654321");  // not PrinterLab's pass phrase
    ASSERT_TRUE(waitFor([] { return overlayText() == "Connecting..."; }));
    saveScreen("connecting");
    ASSERT_TRUE(waitFor([] { return shownDialog("OneButtonDialog") != nullptr; }));
    saveScreen("connection-failed");
    tapDialog("OneButtonDialog", "ok");
    EXPECT_EQ(page, opened);
}

TEST_F(WifiPageScreens, NothingInReach) {
    start(Station::On, {});
    initFont(shelltest::app());
    window->show();
    startStation();
    openPage();
    saveScreen("empty");
}

TEST_F(WifiPageScreens, ThePageInEveryLanguage) {
    startWithNetworks();
    for (const char* code : kLanguages) {
        ASSERT_TRUE(translator.load(catalogueName(code))) << code;
        QCoreApplication::installTranslator(&translator);
        openPage();
        ASSERT_TRUE(waitFor([this] { return rowIcon(0) == "OK"; })) << code;
        saveScreen(QStringLiteral("list-%1").arg(code));
        EXPECT_EQ(overflowingTexts(), QStringList()) << code;
        EXPECT_EQ(overflowingNotices(), QStringList()) << code;
        page->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::removeTranslator(&translator);
    }
}

}  // namespace
