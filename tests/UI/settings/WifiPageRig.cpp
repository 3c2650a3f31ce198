/*
 * Drives the Wi-Fi page as a user would, against a fake wireless network and a simulated board.
 * start() writes the files and makes the main window, startStation() can then bring the station
 * up, and openPage() or createPage() shows the page that the reading and tapping helpers work on.
 * Waiting is done by running the event loop until a condition holds, judged by the tool calls the
 * fake recorded, the overlay's text and the counted join signals.
 */
#include "tests/UI/settings/WifiPageRig.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "Dialog/Keyboard.h"
#include "Dialog/OneLableDialog.h"
#include "Execute/OneTimesClicked.h"
#include "Resource/Look.h"
#include "UI/settings/WIFIPage.h"
#include "UI/shell/MainWindow.h"
#include "serial/SerialObject.h"
#include "tests/support/Touch.h"
#include "tools/Paths.h"
#include "wifi/Wifi.h"

namespace wifipagetest {

namespace {

using namespace std::chrono_literals;

const QString kRowIcons[] = {"OK",           "WiFi_01",      "WiFi_02",      "WiFi_03",     "WiFi_04",
                             "WiFi_01_lock", "WiFi_02_lock", "WiFi_03_lock", "WiFi_04_lock"};

// Draws the icon at a fixed size and pixel format, so that two icons can be compared by their
// pixels; QIcon has no comparison of its own.
QImage iconImage(const QIcon& icon) {
    return icon.pixmap(42, 42).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

WifiPageTest::WifiPageTest() {
    if (!ranElsewhere()) shelltest::app();
}

// The window is null when a test never called start(), hence the check before the controller is
// stopped.
WifiPageTest::~WifiPageTest() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != window.get() && w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The controller lives as long as the program; its monitor thread and tools end here.
    if (window) window->wifiController->wifiStaStop();
}

// The order matters: the configuration, the fake network and the board must be in place before the
// main window is made, and the controller's timings can be set only once the window exists.
void WifiPageTest::start(Station station, std::vector<fakewifi::AccessPoint> inReach,
                         const std::vector<std::vector<std::string>>& savedNetworks) {
    shelltest::prepareRoot(root);
    root.write("/opt/PROGRAM/config/config.json",
               std::string(
                   "{ \"general\" : { \"buzzerStatus\" : false }, \"network\" : { \"wifiStationStatus\" : ") +
                   (station == Station::On ? "true" : "false") + " } }\n");
    fake = std::make_unique<testsupport::FakeWifi>(root, std::move(inReach));
    std::string conf = "ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n";
    // Each entry becomes one network block, and each of its strings one indented line, written
    // exactly as given, so quotes around a value must come from the caller. Without entries only
    // the two header lines are written.
    for (const auto& settings : savedNetworks) {
        conf += "\nnetwork={\n";
        for (const std::string& s : settings) conf += "\t" + s + "\n";
        conf += "}\n";
    }
    testsupport::writeFile(paths::wpaSupplicantConf(), conf);
    // No bed probe: its start-up notice would stand over the page.
    testsupport::SimulatorOptions boardOptions;
    boardOptions.probe = false;
    board = std::make_unique<testsupport::Simulator>(root, boardOptions);
    SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131);
    window = std::make_unique<MainWindow>();
    window->wifiController->setTimings(testsupport::quickWifiTimings());
    // Counts joins from here on, whether or not a page exists. The window is the context object,
    // so the connection ends with it.
    QObject::connect(window->wifiController, &WIFINAMESPACE::Wifi::evt_wificonnect_success, window.get(),
                     [this] { ++joins; });
}

void WifiPageTest::startStation() {
    ASSERT_TRUE(window->wifiController->wifiStaStart());
    window->wifiController->wifiAutoConnect();
    window->networkMode = MainWindow::WifiStation;
}

WIFIPage* WifiPageTest::openPage() {
    createPage();
    // isVisibleTo() asks whether the table is shown within the page. When the page hides it there
    // is no list to wait for.
    if (table()->isVisibleTo(page)) {
        EXPECT_TRUE(waitFor([this] { return listShown(); }));
    }
    return page;
}

WIFIPage* WifiPageTest::createPage() {
    // Forgets earlier tool calls, so that listShown() is satisfied only by a scan made since this
    // page was created.
    fake->clearCalls();
    page = new WIFIPage(nullptr);
    WIFIPage::instWIFIPage = page;
    successes = 0;
    // Connected after the page, so the page has each success first.
    QObject::connect(window->wifiController, &WIFINAMESPACE::Wifi::evt_wificonnect_success, page,
                     [this] { ++successes; });
    page->show();
    return page;
}

bool WifiPageTest::waitForJoined() {
    // Counted since the window was made: the join may succeed while the page is being made,
    // before the page's own count is connected. What the success posted to the page is then
    // still waiting, and is delivered before the wait ends.
    const bool joined = waitFor([this] { return joins > 0 && listShown() && rowIcon(0) == "OK"; });
    QCoreApplication::sendPostedEvents();
    return joined;
}

// Both conditions are needed: before the scan begins no overlay is shown either, and once it has
// been called the overlay may still stand.
bool WifiPageTest::listShown() const {
    return called("iwlist wlan0 scan") && overlayText().isEmpty();
}

QTableWidget* WifiPageTest::table() const {
    return page->findChild<QTableWidget*>("tableWidget");
}

QStringList WifiPageTest::rows() const {
    QStringList names;
    // Column 1 holds the network's name, column 2 the icon that rowIcon() reads.
    for (int row = 0; row < table()->rowCount(); ++row) names << table()->item(row, 1)->text();
    return names;
}

// Finds the icon's name by drawing each candidate and comparing pixels. An empty result means
// either that the row has no icon item or that no candidate matches.
QString WifiPageTest::rowIcon(int row) const {
    const QTableWidgetItem* item = table()->item(row, 2);
    if (!item) return QString();
    const QImage shown = iconImage(item->icon());
    for (const QString& name : kRowIcons)
        if (shown == iconImage(QIcon(look::icon(name)))) return name;
    return QString();
}

QString WifiPageTest::pageLabel() const {
    return page->findChild<QLabel*>("labelPage")->text();
}

bool WifiPageTest::enabled(const char* button) const {
    return page->findChild<QWidget*>(button)->isEnabled();
}

bool WifiPageTest::visible(const char* widget) const {
    return page->findChild<QWidget*>(widget)->isVisible();
}

void WifiPageTest::tapRow(int row) const {
    QTableWidget* t = table();
    // visualItemRect() gives viewport coordinates, so the tap goes to the viewport and not to the
    // table.
    const QRect cell = t->visualItemRect(t->item(row, 1));
    testsupport::touch::tapAt(t->viewport(), cell.center());
}

void WifiPageTest::doubleTapRow(int row, std::chrono::milliseconds apart) const {
    QTableWidget* t = table();
    const QRect cell = t->visualItemRect(t->item(row, 1));
    testsupport::touch::doubleTapAt(t->viewport(), cell.center(), apart);
}

void WifiPageTest::tap(const char* button) const {
    shelltest::waitUntilGuardFree();
    auto* b = page->findChild<QToolButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    // A finger cannot reach a hidden button, so the test fails here. The assertion leaves only
    // this helper; the calling test goes on.
    ASSERT_TRUE(b->isVisible()) << button << " is not on screen";
    testsupport::touch::tap(b);
}

// "12" taps hz_1, then hz_2, then Enter; an empty text taps Enter alone.
void WifiPageTest::typeOnKeyboard(const QString& digits) const {
    ASSERT_NE(Keyboard::instKeyboard, nullptr);
    for (const QChar digit : digits) {
        auto* key = Keyboard::instKeyboard->findChild<QToolButton*>(QStringLiteral("hz_") + digit);
        ASSERT_NE(key, nullptr) << digit.toLatin1();
        testsupport::touch::tap(key);
    }
    testsupport::touch::tap(Keyboard::instKeyboard->findChild<QToolButton*>("pushButton_Enter"));
}

// An empty text also stands for a missing or hidden overlay, which listShown() relies on.
QString WifiPageTest::overlayText() {
    OneLableDialog* overlay = OneLableDialog::instOneLableDialog;
    if (!overlay || !overlay->isVisible()) return QString();
    return overlay->findChild<QLabel*>("label")->text();
}

QDialog* WifiPageTest::shownDialog(const char* className) {
    // Searched from the end, so the last visible match in the list wins. The cast requires
    // className to name a dialog class.
    const QWidgetList all = QApplication::topLevelWidgets();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->isVisible() && (*it)->inherits(className)) return static_cast<QDialog*>(*it);
    return nullptr;
}

QString WifiPageTest::dialogText(const char* className, const char* label) {
    QDialog* dialog = shownDialog(className);
    if (!dialog) return QString();
    auto* found = dialog->findChild<QLabel*>(label);
    return found ? found->text() : QString();
}

void WifiPageTest::tapDialog(const char* className, const char* button) {
    shelltest::waitUntilGuardFree();
    QDialog* dialog = shownDialog(className);
    ASSERT_NE(dialog, nullptr) << className;
    testsupport::touch::tap(dialog->findChild<QToolButton*>(button));
}

// Call it before the action that raises the question: the timer looks every 20 ms and so can
// answer even from a nested event loop. The button's name is kept as a pointer and must live until
// then, as a literal does. A further call replaces the previous watch.
void WifiPageTest::answerNextQuestion(const char* button, std::function<void(QDialog*)> beforeAnswer) {
    askedQuestion.clear();
    questionWatch = std::make_unique<QTimer>();
    QObject::connect(questionWatch.get(), &QTimer::timeout, [this, button, beforeAnswer] {
        QDialog* question = shownDialog("TwoButtonDialog");
        // While the click guard is set the timer keeps running and tries again at the next tick.
        if (!question || OneTimesClicked()->isHasClicked()) return;
        // Stopped before the tap, so that events handled during the answer cannot trigger a second
        // one.
        questionWatch->stop();
        askedQuestion = question->findChild<QLabel*>("label")->text();
        if (beforeAnswer) beforeAnswer(question);
        testsupport::touch::tap(question->findChild<QToolButton*>(button));
    });
    questionWatch->start(20);
}

bool WifiPageTest::waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // Checks a last time at the deadline, since the events just handled may have met the
        // condition.
        if (clock.elapsed() > timeout.count()) return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // What the program's event loop does between events: closed dialogs go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A short pause keeps the loop from spinning and leaves time to other threads.
        QThread::msleep(5);
    }
    return true;
}

void WifiPageTest::settle(std::chrono::milliseconds time) {
    // The condition never holds, so events are handled for the whole time given; the result is of
    // no interest.
    waitFor([] { return false; }, time);
}

bool WifiPageTest::called(const std::string& call) const {
    const std::vector<std::string> calls = fake->calls();
    // The whole command line has to match, not a part of it.
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

fakewifi::AccessPoint openNetwork(const std::string& ssid, int dbm) {
    return {ssid, fakewifi::Security::Open, dbm, "", ""};
}

fakewifi::AccessPoint protectedNetwork(const std::string& ssid, int dbm, const std::string& passPhrase) {
    return {ssid, fakewifi::Security::Psk, dbm, passPhrase, ""};
}

}  // namespace wifipagetest
