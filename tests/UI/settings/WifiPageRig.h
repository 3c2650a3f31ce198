#pragma once
// What the Wi-Fi page's tests share: the printer's root with the fake wireless world and the
// simulated board, the main window with its Wi-Fi controller (short waits), and taps on the page
// and on the dialogs it opens, as a finger gives them.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/FakeWifi.h"
#include "tests/support/Simulator.h"
#include "tests/support/TempRoot.h"
#include "wifi/WifiTimings.h"

class MainWindow;
class QDialog;
class QTableWidget;
class QTimer;
class QWidget;
class WIFIPage;

namespace wifipagetest {

enum class Station { Off, On };

class WifiPageTest : public shelltest::OwnProcessTest {
protected:
    WifiPageTest();
    ~WifiPageTest() override;

    // The printer starts with the station switch as given and these access points in reach;
    // wpa_supplicant's configuration holds the saved networks (blocks of "key=value" lines).
    void start(Station station, std::vector<fakewifi::AccessPoint> inReach,
               const std::vector<std::vector<std::string>>& savedNetworks = {});
    // Station mode as the main window starts it when the switch is on.
    void startStation();
    // Opens the page as the settings page does, and waits until its first list is on screen
    // (with the station on) or the page is shown (off).
    WIFIPage* openPage();
    // The same without waiting for anything.
    WIFIPage* createPage();
    // Waits until the station's join of a saved network has reached the page (its success
    // rebuilds the list, which voids a tap still waiting for its 600 ms) and the tick shows.
    bool waitForJoined();

    // The rows on screen: the names, and the icon of each row by its name ("WiFi_03_lock", "OK";
    // empty for no such row).
    QStringList rows() const;
    QString rowIcon(int row) const;
    QString pageLabel() const;
    bool enabled(const char* button) const;
    bool visible(const char* widget) const;
    QTableWidget* table() const;

    void tapRow(int row) const;
    void tap(const char* button) const;
    // Two taps on the row, the second pressed `apart` after the first (well within the page's
    // 600 ms unless given); Qt makes it a double click within its own interval.
    void doubleTapRow(int row, std::chrono::milliseconds apart = std::chrono::milliseconds(250)) const;
    // Taps the keys of the digits page of the open keyboard, then Enter.
    void typeOnKeyboard(const QString& digits) const;

    // The overlay's text while it is shown, else empty.
    static QString overlayText();
    // The visible dialog of that class on top, and its label and title.
    static QDialog* shownDialog(const char* className);
    static QString dialogText(const char* className, const char* label = "label");
    // Taps the named button of the visible dialog of that class.
    static void tapDialog(const char* className, const char* button);
    // The next question (a TwoButtonDialog, which runs modally) is answered from the event loop
    // with the named button ("ok", "cancel") as soon as it shows; its text lands in askedQuestion.
    // beforeAnswer sees the question first.
    void answerNextQuestion(const char* button, std::function<void(QDialog*)> beforeAnswer = {});

    // Runs the event loop until done() holds or the time is up; done()'s last answer.
    static bool waitFor(const std::function<bool()>& done,
                        std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Runs the event loop for a while, for checks that something does not happen.
    static void settle(std::chrono::milliseconds time);
    // The list on screen and the overlay gone.
    bool listShown() const;

    // Calls of the fake tools since the last clearCalls (tests/support/FakeWifi.h).
    bool called(const std::string& call) const;

    testsupport::TempRoot root;
    std::unique_ptr<testsupport::FakeWifi> fake;
    std::unique_ptr<testsupport::Simulator> board;
    std::unique_ptr<MainWindow> window;
    WIFIPage* page = nullptr;
    QString askedQuestion;
    // The successes the controller reported since the page opened, after the page had them.
    int successes = 0;
    // The successes the controller reported since the window was made.
    int joins = 0;

private:
    std::unique_ptr<QTimer> questionWatch;
};

// An access point in reach.
fakewifi::AccessPoint openNetwork(const std::string& ssid, int dbm);
fakewifi::AccessPoint protectedNetwork(const std::string& ssid, int dbm, const std::string& passPhrase);

}  // namespace wifipagetest
