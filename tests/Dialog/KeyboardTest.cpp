/*
 * Drives the on-screen Keyboard with simulated touches and checks what its text field shows and
 * what sendData emits. A test starts with open(), which publishes a new keyboard in
 * Keyboard::instKeyboard and attaches a signal spy before showing it; tap() then presses keys by
 * object name and expectPage() checks the page and arrow state. Closing the keyboard also deletes
 * it, but only once deferred deletes run, so the fixture follows it through a QPointer while the
 * spy keeps the emitted values. The tap guard is shared between widgets, so open() waits for it to
 * run out before a new session begins.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "Dialog/Keyboard.h"
#include "Execute/OneTimesClicked.h"
#include "tests/Execute/WidgetTestSupport.h"
#include "tests/support/Touch.h"

namespace {

using widgettest::processDeferredDeletes;
using widgettest::waitUntilGuardFree;

// Object names of the pages, looked up with findChild, so they must match the names set in
// Keyboard. A name without a matching widget gives a null pointer that visiblePage() would
// dereference.
const char* const pageNames[] = {"digitalWidget", "letterWidget_1", "letterWidget_2", "signWidget",
                                 "signWidget_2"};

class KeyboardTest : public ::testing::Test {
protected:
    // May be called repeatedly within one test: each call replaces the spy, so sent->count()
    // starts at zero for the new keyboard. The spy is connected before show() so that no emission
    // can be missed.
    void open(bool isPassword, const QString& text) {
        waitUntilGuardFree();
        keyboard = new Keyboard(isPassword, text);
        Keyboard::instKeyboard = keyboard;
        sent = std::make_unique<QSignalSpy>(keyboard.data(), &Keyboard::sendData);
        keyboard->show();
    }
    // A test may already have closed the keyboard through Enter or Back, and the QPointer is null
    // once it has been deleted, hence the check. Closing only schedules the deletion; running the
    // deferred deletes here keeps the old keyboard from leaking into the next test.
    void TearDown() override {
        if (keyboard) keyboard->close();
        processDeferredDeletes();
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A wrong name
    // is reported here, but the null pointer is still returned to the caller.
    QToolButton* key(const char* name) const {
        auto* button = keyboard->findChild<QToolButton*>(name);
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
    // A touch can only reach a key of the page on screen.
    void tap(const char* name) const {
        QToolButton* button = key(name);
        ASSERT_TRUE(button->isVisible()) << name << " is not on screen";
        testsupport::touch::tap(button);
    }
    QLineEdit* field() const { return keyboard->findChild<QLineEdit*>("pinyin"); }
    // Joins the names of all visible pages, so a comparison with one name also proves that the
    // others are hidden. Two visible pages would give "digitalWidgetletterWidget_1", and none
    // gives an empty string.
    QString visiblePage() const {
        QString shown;
        for (const char* name : pageNames)
            if (keyboard->findChild<QWidget*>(name)->isVisible()) shown += QString::fromLatin1(name);
        return shown;
    }
    // True only when the label and both arrows are visible together; false means that at least one
    // of them is hidden.
    bool arrowsShown() const {
        return keyboard->findChild<QLabel*>("label")->isVisible() && key("up")->isVisible() &&
               key("down")->isVisible();
    }
    // Leave out the indicator for a page that has no arrows. With "1/2" the up arrow must be
    // disabled and down enabled; with "2/2" it is the other way round.
    void expectPage(const char* page, const char* indicator = nullptr) const {
        EXPECT_EQ(visiblePage(), QString::fromLatin1(page));
        EXPECT_EQ(arrowsShown(), indicator != nullptr);
        if (!indicator) return;
        const bool second = QString::fromLatin1(indicator) == "2/2";
        EXPECT_EQ(keyboard->findChild<QLabel*>("label")->text(), indicator);
        EXPECT_EQ(key("up")->isEnabled(), second);
        EXPECT_EQ(key("down")->isEnabled(), !second);
    }

    // Turns null by itself when the keyboard is deleted, which lets tests check that it is really
    // gone.
    QPointer<Keyboard> keyboard;
    // Stays readable after the keyboard is deleted, because the spy stores the emitted arguments
    // itself.
    std::unique_ptr<QSignalSpy> sent;
};

TEST_F(KeyboardTest, OpensFullScreenOnTheDigitsPage) {
    open(true, "");
    EXPECT_EQ(Keyboard::instKeyboard, keyboard.data());
    EXPECT_EQ(keyboard->geometry(), QRect(0, 0, 480, 272));
    EXPECT_TRUE(keyboard->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(keyboard->testAttribute(Qt::WA_DeleteOnClose));
    // The pages lie on top of each other in the same rectangle, so only their visibility tells
    // which one is in use.
    for (const char* name : pageNames)
        EXPECT_EQ(keyboard->findChild<QWidget*>(name)->geometry(), QRect(0, 56, 400, 166)) << name;
    expectPage("digitalWidget");
    EXPECT_EQ(field()->text(), "");
    EXPECT_EQ(key("pushButton_a")->text(), "a");
}

TEST_F(KeyboardTest, PasswordModeShowsOnlyTheLastCharacterAndEmitsNoPrefix) {
    open(true, "");
    tap("hz_1");
    EXPECT_EQ(field()->text(), "1");
    tap("hz_2");
    // Typing the next character masks the one before it: "1" turns into "*2", then "**3", while
    // the real value grows to "123".
    EXPECT_EQ(field()->text(), "*2");
    tap("hz_3");
    EXPECT_EQ(field()->text(), "**3");
    tap("pushButton_Enter");
    ASSERT_EQ(sent->count(), 1);
    EXPECT_EQ(sent->at(0).at(0).toString(), "123");
}

TEST_F(KeyboardTest, PasswordTypedInTheMiddleKeepsTheRestMasked) {
    open(true, "");
    tap("hz_1");
    tap("hz_2");
    tap("hz_3");
    // With the cursor after the first of three characters, 9 goes in at index 1: the value 123
    // becomes 1923 and the field shows "*9**". Only the new character is readable, even though it
    // is not the last one.
    field()->setCursorPosition(1);
    tap("hz_9");
    EXPECT_EQ(field()->text(), "*9**");
    EXPECT_EQ(field()->cursorPosition(), 2);
    tap("pushButton_Enter");
    EXPECT_EQ(sent->at(0).at(0).toString(), "1923");
}

TEST_F(KeyboardTest, PasswordDeleteRemasksTheWholeValue) {
    // The text before the colon is the label and the rest, trimmed, is the value: six characters,
    // shown as six stars from the start. The space after the colon is not part of the result.
    open(true, "password: secret");
    EXPECT_EQ(field()->text(), "******");
    tap("hz_7");
    EXPECT_EQ(field()->text(), "******7");
    tap("pushButton_del");
    // Deleting the 7 must not reveal the character that is now last; the field goes back to stars
    // only.
    EXPECT_EQ(field()->text(), "******");
    tap("pushButton_Enter");
    EXPECT_EQ(sent->at(0).at(0).toString(), "password:secret");
}

TEST_F(KeyboardTest, TheFieldTakesTextOnlyFromTheKeys) {
    open(false, "name: ab");
    // Key events and focus depend on an active window, so the checks below mean nothing until this
    // succeeds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(keyboard.data()));
    // Its cursor shows where a key goes in.
    EXPECT_TRUE(field()->hasFocus());
    EXPECT_FALSE(field()->isReadOnly());

    // Tries typing, erasing, moving the cursor, pasting, input method text and a middle click in
    // turn. The text must stay "ab" and the cursor at 2; if Home had worked, the cursor would be
    // at 0.
    QTest::keyClicks(field(), "xyz");
    QTest::keyClick(field(), Qt::Key_Backspace);
    QTest::keyClick(field(), Qt::Key_Home);
    // Gives the two paste shortcuts below something to insert, so that an unchanged field proves
    // they were blocked.
    QGuiApplication::clipboard()->setText("pasted");
    QTest::keyClick(field(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field(), Qt::Key_Insert, Qt::ShiftModifier);
    QInputMethodEvent composed;
    composed.setCommitString("ime");
    QCoreApplication::sendEvent(field(), &composed);
    QTest::mouseClick(field(), Qt::MiddleButton);
    EXPECT_EQ(field()->text(), "ab");
    EXPECT_EQ(field()->cursorPosition(), 2);

    tap("hz_1");
    EXPECT_EQ(field()->text(), "ab1");
    tap("pushButton_Enter");
    EXPECT_EQ(sent->at(0).at(0).toString(), "name:ab1");
}

TEST_F(KeyboardTest, LabelledInitialTextAppendsAndPrefixesTheResult) {
    // Only the part between the first and second colon becomes the value, with the spaces around
    // it removed; what follows the second colon is dropped.
    open(false, "name: office :ignored");
    EXPECT_EQ(field()->text(), "office");
    tap("letter");
    tap("pushButton_a");
    tap("digital");
    tap("hz_1");
    EXPECT_EQ(field()->text(), "officea1");
    tap("pushButton_Enter");
    ASSERT_EQ(sent->count(), 1);
    EXPECT_EQ(sent->at(0).at(0).toString(), "name:officea1");
}

TEST_F(KeyboardTest, ResultPrefixFollowsTheExactLabel) {
    struct Case {
        const char* initial;
        const char* result;
    };
    // The label is trimmed but compared with case: " PIN " keeps its prefix, while "pin" and
    // "Name" lose theirs. Text without a colon counts as a label with an empty value, so "name"
    // gives "name:" and "x" gives an empty result.
    const Case cases[] = {
        {"name:x", "name:x"},
        {"password:x", "password:x"},
        {"account:x", "account:x"},
        {" PIN : x ", "PIN:x"},
        {"Name:x", "x"},
        {"pin:x", "x"},
        {"ssid:x", "x"},
        {"x", ""},
        {"", ""},
        {"name", "name:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.initial);
        open(false, c.initial);
        tap("pushButton_Enter");
        ASSERT_EQ(sent->count(), 1);
        EXPECT_EQ(sent->at(0).at(0).toString(), c.result);
        // Enter has closed this keyboard but its deletion is still pending; finishing it here
        // means the next round does not start beside an old instance.
        processDeferredDeletes();
    }
}

TEST_F(KeyboardTest, EnterEmitsOnceThenTheKeyboardIsGone) {
    open(false, "");
    QString received;
    QObject::connect(keyboard, &Keyboard::sendData, [&](const QString& text) {
        // The receiver still finds the keyboard while it handles the result.
        EXPECT_NE(Keyboard::instKeyboard, nullptr);
        received = text;
    });
    tap("hz_5");
    tap("pushButton_Enter");
    EXPECT_EQ(received, "5");
    // Enter acts on its press: by the release the keyboard may be gone already.
    EXPECT_TRUE(keyboard.isNull() || !keyboard->isVisible());
    processDeferredDeletes();
    EXPECT_TRUE(keyboard.isNull());
    EXPECT_EQ(Keyboard::instKeyboard, nullptr);
}

TEST_F(KeyboardTest, DoubleTapOnEnterSendsOnce) {
    open(false, "");
    tap("hz_8");
    QToolButton* enter = key("pushButton_Enter");
    // The second tap hits a button whose keyboard is already on its way out; it must not emit the
    // value again.
    testsupport::touch::tapsInOneBatch({enter, enter});
    ASSERT_EQ(sent->count(), 1);
    EXPECT_EQ(sent->at(0).at(0).toString(), "8");
}

TEST_F(KeyboardTest, BackEmitsNothingAndClosesBehindTheTapGuard) {
    open(false, "name:kept");
    auto* back = key("pushButton_esc");
    testsupport::touch::press(back);
    EXPECT_EQ(back->styleSheet(), "border: 0px;color:#C2172D;font:16px");
    testsupport::touch::release();
    // The button can still be read after the tap has closed the keyboard, because the deletion
    // waits for processDeferredDeletes() below.
    EXPECT_EQ(back->styleSheet(), "border: 0px;color:#000000;font:16px");
    EXPECT_FALSE(keyboard->isVisible());
    EXPECT_EQ(sent->count(), 0);
    processDeferredDeletes();
    EXPECT_TRUE(keyboard.isNull());
}

TEST_F(KeyboardTest, BackWithinTheGuardWindowIsIgnored) {
    open(false, "");
    // Starts the guard as if some other button had just been tapped, so the Back tap that follows
    // falls inside its window.
    OneTimesClicked()->setOneTimesClicked(nullptr, "TOOLBUTTON_R25_STYLE");
    tap("pushButton_esc");
    EXPECT_TRUE(keyboard->isVisible());
    waitUntilGuardFree();
    tap("pushButton_esc");
    EXPECT_FALSE(keyboard->isVisible());
    EXPECT_EQ(sent->count(), 0);
}

TEST_F(KeyboardTest, TabsAndArrowsRememberTheLastPageOfEachKind) {
    open(false, "");
    tap("letter");
    expectPage("letterWidget_1", "1/2");
    tap("down");
    expectPage("letterWidget_2", "2/2");
    tap("sign");
    expectPage("signWidget", "1/2");
    tap("down");
    expectPage("signWidget_2", "2/2");
    // The letter tab returns to its second page, where it was left, and not to the first. The sign
    // tab keeps its own position separately.
    tap("letter");
    expectPage("letterWidget_2", "2/2");
    tap("up");
    expectPage("letterWidget_1", "1/2");
    tap("sign");
    expectPage("signWidget_2", "2/2");
    tap("digital");
    expectPage("digitalWidget");
}

TEST_F(KeyboardTest, TabLooksFollowTheSelection) {
    open(false, "");
    // The looks are compared with each other and not with fixed style strings, so restyling the
    // tabs does not break the test. It relies on the digits tab being selected at opening.
    const QString selected = key("digital")->styleSheet();
    const QString plain = key("letter")->styleSheet();
    EXPECT_NE(selected, plain);
    EXPECT_EQ(key("sign")->styleSheet(), plain);
    tap("sign");
    EXPECT_EQ(key("digital")->styleSheet(), plain);
    EXPECT_EQ(key("letter")->styleSheet(), plain);
    EXPECT_EQ(key("sign")->styleSheet(), selected);
}

TEST_F(KeyboardTest, CapsSwitchesWhatLetterKeysShowAndInsert) {
    open(false, "");
    tap("letter");
    tap("pushButton_cap");
    EXPECT_EQ(key("pushButton_a")->text(), "A");
    EXPECT_EQ(key("pushButton_z")->text(), "Z");
    tap("pushButton_a");
    // Caps was set on the first letter page but also holds for the second, whose own caps key then
    // switches it off again for both typing and captions.
    tap("down");
    tap("pushButton_z");
    tap("pushButton_cap_1");
    EXPECT_EQ(key("pushButton_n")->text(), "n");
    tap("pushButton_n");
    EXPECT_EQ(field()->text(), "AZn");
}

TEST_F(KeyboardTest, EveryLetterKeyInsertsItsLetter) {
    open(false, "");
    tap("letter");
    QString expected;
    for (char c = 'a'; c <= 'z'; ++c) {
        // The keys a to m are on the first letter page and n to z on the second, so the page has
        // to change once, right before n.
        if (c == 'n') tap("down");
        const QByteArray name = QByteArray("pushButton_") + c;
        tap(name.constData());
        expected += QLatin1Char(c);
    }
    EXPECT_EQ(field()->text(), expected);
}

TEST_F(KeyboardTest, DigitAndSignKeysInsertTheirCharacters) {
    struct Key {
        const char* page;  // tab, then an optional arrow
        const char* name;
        // The caption can differ from the inserted text. The ampersand key is captioned "&&"
        // because Qt reads a single & in a button text as a shortcut marker, and the space key has
        // no caption.
        const char* shown;
        const char* inserted;
    };
    const Key keys[] = {
        {"digital", "hz_0", "0", "0"},
        {"digital", "hz_9", "9", "9"},
        {"digital", "pushButton_sign_plus", "+", "+"},
        {"digital", "pushButton_sign_minus", "-", "-"},
        {"digital", "pushButton_sign_equal", "=", "="},
        {"digital", "pushButton_sign_space", "", " "},
        {"sign", "pushButton_sign_exclam", "\xEF\xBC\x81", "!"},
        {"sign", "pushButton_sign_at", "@", "@"},
        {"sign", "pushButton_sign_pound", "#", "#"},
        {"sign", "pushButton_sign_dollar", "$", "$"},
        {"sign", "pushButton_sign_percent", "%", "%"},
        {"sign", "pushButton_sign_carent", "^", "^"},
        {"sign", "pushButton_sign_ampersand", "&&", "&"},
        {"sign", "pushButton_sign_asterisk", "*", "*"},
        {"sign", "pushButton_sign_parenleft", "(", "("},
        {"sign", "pushButton_sign_parenright", ")", ")"},
        {"sign", "pushButton_sign_underline", "_", "_"},
        {"sign", "pushButton_sign_dou", ",", ","},
        {"sign", "pushButton_sign_tiled", "~", "~"},
        {"sign", "pushButton_sign_slash", "/", "/"},
        {"sign", "pushButton_sign_backquote", "`", "`"},
        {"sign2", "pushButton_sign_dot", ".", "."},
        {"sign2", "pushButton_sign_open_brace", "{", "{"},
        {"sign2", "pushButton_sign_close_brace", "}", "}"},
        {"sign2", "pushButton_sign_open_bracket", "[", "["},
        {"sign2", "pushButton_sign_close_bracket", "]", "]"},
        {"sign2", "pushButton_sign_vertical_bar", "|", "|"},
        {"sign2", "pushButton_sign_backslash", "\\", "\\"},
        {"sign2", "pushButton_sign_colon", ":", ":"},
        {"sign2", "pushButton_sign_semicolon", ";", ";"},
        {"sign2", "pushButton_sign_double_quote", "\"", "\""},
        {"sign2", "pushButton_sign_single_quote", "'", "'"},
        {"sign2", "pushButton_sign_angle_brackets_left", "<", "<"},
        {"sign2", "pushButton_sign_angle_brackets_right", ">", ">"},
        {"sign2", "pushButton_sign_question_mark", "?", "?"},
    };
    open(false, "");
    QString expected;
    for (const Key& k : keys) {
        SCOPED_TRACE(k.name);
        // The sign tab reopens the page it showed last, so the arrow is tapped each time to reach
        // the wanted one. If that page is already showing, the arrow is disabled and the tap
        // changes nothing.
        if (QByteArray(k.page) == "sign2") {
            tap("sign");
            tap("down");
        } else {
            tap(k.page);
            if (QByteArray(k.page) == "sign") tap("up");
        }
        EXPECT_EQ(key(k.name)->text(), QString::fromUtf8(k.shown));
        tap(k.name);
        expected += QString::fromUtf8(k.inserted);
        EXPECT_EQ(field()->text(), expected);
    }
}

TEST_F(KeyboardTest, DeleteRemovesTheCharacterBeforeTheCursor) {
    open(false, "account:abc");
    tap("pushButton_del");  // the first press after opening counts like every other
    EXPECT_EQ(field()->text(), "ab");
    // Deleting at cursor 1 in "ab" removes the a and leaves the cursor at 0. The next delete, from
    // another page's key, finds nothing before the cursor and must change neither text nor cursor.
    field()->setCursorPosition(1);
    tap("letter");
    tap("pushButton_del_1");
    EXPECT_EQ(field()->text(), "b");
    EXPECT_EQ(field()->cursorPosition(), 0);
    tap("down");
    tap("pushButton_del_2");
    EXPECT_EQ(field()->text(), "b");
    EXPECT_EQ(field()->cursorPosition(), 0);
    field()->setCursorPosition(1);
    tap("sign");
    tap("down");
    tap("pushButton_del_4");
    EXPECT_EQ(field()->text(), "");
    tap("pushButton_Enter");
    // An emptied value is still sent, with its label in front.
    EXPECT_EQ(sent->at(0).at(0).toString(), "account:");
}

// Typed passwords must not reach the log; other values may.
QStringList logged;
// Qt takes a plain function pointer as message handler, so the messages go into a variable outside
// the fixture.
void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
    logged << message;
}

TEST_F(KeyboardTest, EnterLogsTheValueOnlyOutsidePasswordMode) {
    for (bool isPassword : {false, true}) {
        SCOPED_TRACE(isPassword);
        open(isPassword, "");
        logged.clear();
        // Installed after open() so that only messages from typing and Enter are collected, and
        // the old handler is put back before the check.
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        tap("hz_4");
        tap("hz_2");
        tap("pushButton_Enter");
        qInstallMessageHandler(previous);
        EXPECT_EQ(logged.filter("42").isEmpty(), isPassword) << logged.join(" | ").toStdString();
        processDeferredDeletes();
    }
}

}  // namespace
