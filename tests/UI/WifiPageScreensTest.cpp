// Pictures for review: every state of the Wi-Fi page as the screen shows it, rendered offscreen
// at 480 x 272 into <build>/screens/wifi-*.png, and the list in every language, with a check that
// the page's texts and its notices fit their widgets.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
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
#include "UI/MainWindow.h"
#include "UI/Startup.h"
#include "UI/WIFIPage.h"
#include "tests/UI/WifiPageRig.h"

namespace {

using namespace std::chrono_literals;
using namespace wifipagetest;

// Each code selects the catalogue to load and also ends the picture's file name.
const char* const kLanguages[] = {"english", "chinese-cn", "japanese", "german",  "french",
                                  "spanish", "korean",     "thai",     "hungary", "arabic"};

QString translated(const char* source) {
    // Uses whichever translator is installed at the time of the call and falls back to the source
    // text, so the notices are measured in the language of the current round.
    return QCoreApplication::translate("WIFIPage", source);
}

class WifiPageScreens : public WifiPageTest {
protected:
    // Saving an image does not create directories, so the target is made before any test runs.
    WifiPageScreens() { QDir().mkpath(PRINTER_SCREENS_DIR); }

    void startWithNetworks() {
        // Five networks, enough for a second list page. The last argument gives the station Office
        // Guest as a stored network; it is the one that gets joined and stands in row 0, ahead of
        // PrinterLab in row 1 despite its weaker signal.
        start(Station::On,
              {protectedNetwork("PrinterLab", -48, "printer123"), openNetwork("Office Guest", -62),
               protectedNetwork("Studio", -75, "12345678"), openNetwork("Workshop", -97),
               openNetwork("Lobby", -121)},
              {{"ssid=\"Office Guest\"", "key_mgmt=NONE"}});
        // The font is set before the window is shown and the page opened, so that pictures and
        // measurements use it.
        initFont(shelltest::app());
        window->show();
        startStation();
    }

    // The home screen, the page on it, and the windows above the page in the order given.
    void saveScreen(const QString& name, std::initializer_list<QWidget*> above = {}) {
        QCoreApplication::processEvents();
        QImage screen(480, 272, QImage::Format_ARGB32);
        screen.fill(Qt::black);
        QPainter painter(&screen);
        window->render(&painter);
        if (page && page->isVisible()) page->render(&painter, page->pos());
        // Later entries are painted over earlier ones. A null or hidden window is left out without
        // failing, so callers wait for a dialog first when the picture depends on it.
        for (QWidget* w : above)
            if (w && w->isVisible()) w->render(&painter, w->pos());
        painter.end();
        EXPECT_TRUE(screen.save(QString(PRINTER_SCREENS_DIR) + "/wifi-" + name + ".png"))
            << name.toStdString();
    }

    // The texts of the page that do not fit their widgets, shown or not, as "object: text".
    QStringList overflowingTexts() const {
        QStringList found;
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            const QFontMetrics metrics(label->font());
            // Labels are measured unwrapped: the widest line against the width, the line spacing
            // times the number of lines against the height.
            const QStringList lines = label->text().split('\n');
            int widest = 0;
            for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
            if (widest > label->contentsRect().width() ||
                metrics.lineSpacing() * lines.size() > label->contentsRect().height())
                found << label->objectName() + ": " + label->text();
        }
        for (const QToolButton* button : page->findChildren<QToolButton*>()) {
            if (button->text().isEmpty()) continue;
            // Icon size and a gap of 4 are counted even for a button without an icon, which makes
            // the check stricter there. Only the width is compared.
            const int width = button->iconSize().width() + 4 +
                              QFontMetrics(button->font()).horizontalAdvance(button->text());
            if (width > button->width()) found << button->objectName() + ": " + button->text();
        }
        return found;
    }

    // The page's notices and its question that a message box cannot hold, wrapped as it wraps
    // them (the question's box has the notice's size).
    static QStringList overflowingNotices() {
        // The two newlines leave an empty line between the heading and what follows it, so these
        // notices need at least three lines.
        const QString connected = translated("SSID has been connected") + "\n\n";
        const QString texts[] = {connected + "192.168.100.254:8899", connected + translated("Please retry"),
                                 translated("Password is\n less than 8 characters"),
                                 translated("This connection failed"),
                                 translated("Forget SSID") + "\n" + "PrinterLab-5G Guest"};
        QStringList found;
        for (const QString& text : texts) {
            OneButtonDialog notice(QString(), text, QString());
            // Shown before measuring, so that the label has the size the layout gives it.
            notice.show();
            const QLabel* label = notice.findChild<QLabel*>("label");
            // Asks how high the text becomes when wrapped at the label's present width; more than
            // the label's height means that lines would be cut off.
            if (label->heightForWidth(label->width()) > label->height()) found << text;
        }
        return found;
    }

    // Qt keeps only a pointer to an installed translator, so it is a member and outlives the
    // installation. Its destructor uninstalls it if a failed assertion leaves the test early.
    QTranslator translator;
};

// One continuous walk over a single page: each step starts from the state the previous one left,
// so dialogs are dismissed before the next tap and steps cannot be reordered freely.
TEST_F(WifiPageScreens, EveryStateOfThePage) {
    startWithNetworks();
    // Kept for the last check, which shows that the whole walk ran on the same page object.
    WIFIPage* opened = openPage();
    ASSERT_TRUE(waitForJoined());
    saveScreen("list");
    tap("down");
    saveScreen("list-second-page");
    tap("up");

    tapRow(0);
    ASSERT_TRUE(waitFor([] { return shownDialog("OneButtonDialog") != nullptr; }));
    saveScreen("connected-retry", {shownDialog("OneButtonDialog")});
    tapDialog("OneButtonDialog", "ok");

    // The answer is arranged before the double tap that raises the question. The picture is taken
    // from the callback, while the question is still open, and "cancel" keeps the network for the
    // steps that follow.
    answerNextQuestion("cancel", [this](QDialog* question) { saveScreen("forget-question", {question}); });
    doubleTapRow(0);

    tapRow(1);  // PrinterLab
    ASSERT_TRUE(waitFor([] { return Keyboard::instKeyboard != nullptr; }));
    // Two keys are pressed singly so that the picture shows a password being typed. The "3"
    // entered afterwards makes three characters, below the required 8, and brings up the notice.
    QTest::mouseClick(Keyboard::instKeyboard->findChild<QToolButton*>("hz_1"), Qt::LeftButton);
    QTest::mouseClick(Keyboard::instKeyboard->findChild<QToolButton*>("hz_2"), Qt::LeftButton);
    saveScreen("password", {Keyboard::instKeyboard});
    typeOnKeyboard("3");
    ASSERT_TRUE(waitFor([] { return shownDialog("OneButtonDialog") != nullptr; }));
    saveScreen("password-too-short", {shownDialog("OneButtonDialog")});
    tapDialog("OneButtonDialog", "ok");

    tapRow(1);
    ASSERT_TRUE(waitFor([] { return Keyboard::instKeyboard != nullptr; }));
    // Eight characters pass the length check, so this attempt gets as far as connecting and fails
    // there.
    typeOnKeyboard("87654321");  // not PrinterLab's pass phrase
    // The overlay is a passing state, so it is caught and saved before the wait for the failure
    // notice.
    ASSERT_TRUE(waitFor([] { return overlayText() == "Connecting..."; }));
    saveScreen("connecting", {OneLableDialog::instOneLableDialog});
    ASSERT_TRUE(waitFor([] { return shownDialog("OneButtonDialog") != nullptr; }));
    saveScreen("connection-failed", {shownDialog("OneButtonDialog")});
    tapDialog("OneButtonDialog", "ok");

    tap("switch_2");
    saveScreen("off");
    // The first tap switched Wi-Fi off, this one switches it on again. The picture follows at
    // once, because the overlay gives way to the list when the scan is done.
    tap("switch_2");
    saveScreen("scanning", {OneLableDialog::instOneLableDialog});
    ASSERT_TRUE(waitFor([this] { return listShown(); }));
    EXPECT_EQ(page, opened);
}

// With no network there is nothing to join or list, so the page is saved right after opening,
// without a wait.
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
        // Installed before the page is opened, so the page is built with the translated texts.
        QCoreApplication::installTranslator(&translator);
        openPage();
        // "OK" in the first row marks the joined network, so the picture waits until the list is
        // filled.
        ASSERT_TRUE(waitFor([this] { return rowIcon(0) == "OK"; })) << code;
        saveScreen(QStringLiteral("list-%1").arg(code));
        EXPECT_EQ(overflowingTexts(), QStringList()) << code;
        EXPECT_EQ(overflowingNotices(), QStringList()) << code;
        page->close();
        // Deferred deletions are not carried out by plain event processing outside an event loop.
        // Sending them here removes the closed page before the translator goes and the next round
        // opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The same object is loaded again in the next round; removing it keeps installations from
        // piling up.
        QCoreApplication::removeTranslator(&translator);
    }
}

}  // namespace
