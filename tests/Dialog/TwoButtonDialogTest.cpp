/*
 * Runs a two-button question through its modal exec and checks the result, the button texts, the
 * layout and the static instance pointer. Since exec blocks until the dialog closes, the taps are
 * queued beforehand with single-shot timers that fire inside the dialog's own event loop. The tap
 * guard is shared by the whole process, so the fixture waits for it to be free before a test and
 * runs deferred deletions after it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "Dialog/TwoButtonDialog.h"
#include "Execute/OneTimesClicked.h"
#include "tests/Execute/WidgetTestSupport.h"
#include "tests/support/Touch.h"

namespace {

using widgettest::processDeferredDeletes;
using widgettest::waitUntilGuardFree;

// Looks the button up by object name and returns null when the dialog has no tool button of that
// name.
QToolButton* button(QDialog* dialog, const char* name) {
    return dialog->findChild<QToolButton*>(name);
}

class TwoButtonDialogTest : public ::testing::Test {
protected:
    void SetUp() override { waitUntilGuardFree(); }
    void TearDown() override { processDeferredDeletes(); }
};

// One way to end the dialog: whileOpen runs inside exec, and expected is what exec then returns, 1
// for accepted and 0 for everything else.
struct ExecCase {
    const char* name;
    std::function<void(TwoButtonDialog*)> whileOpen;
    int expected;
};

TEST_F(TwoButtonDialogTest, ExecResultAndTheDialogIsGoneAfterwards) {
    const ExecCase cases[] = {
        {"OK tapped", [](TwoButtonDialog* d) { testsupport::touch::tap(button(d, "ok")); }, 1},
        {"Back tapped", [](TwoButtonDialog* d) { testsupport::touch::tap(button(d, "cancel")); }, 0},
        {"closed from outside", [](TwoButtonDialog* d) { d->close(); }, 0},
        {"deleted from outside", [](TwoButtonDialog* d) { delete d; }, 0},
    };
    for (const ExecCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp waits once per test, not per case; a tap in the case before may have left the
        // guard armed, which would swallow this one's tap.
        waitUntilGuardFree();
        auto* dialog = new TwoButtonDialog("Confirm", "Resume the uncompleted\nprint job?", "YES", "NO");
        TwoButtonDialog::instTwoButtonDialog = dialog;
        // A QPointer turns null when its object is destroyed, so the deletion can be checked
        // without touching freed memory.
        QPointer<TwoButtonDialog> alive(dialog);
        // Has to be queued before exec, which returns only after whileOpen has ended the dialog.
        // That also keeps the reference to c valid.
        QTimer::singleShot(20, [&c] { c.whileOpen(TwoButtonDialog::instTwoButtonDialog); });
        const int result = dialog->exec();
        EXPECT_EQ(result, c.expected);
        // No deferred deletions are run first: the dialog must already be gone when exec returns.
        EXPECT_TRUE(alive.isNull());
        EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr);
    }
}

TEST_F(TwoButtonDialogTest, SecondTapWithinTheGuardWindowIsIgnored) {
    auto* dialog = new TwoButtonDialog("", "Are you sure to\n cancel print job?", "YES", "NO");
    QSignalSpy accepted(dialog, &QDialog::accepted);
    QSignalSpy finished(dialog, &QDialog::finished);
    // The last tap is on Back, so a result of 1 shows that it was dropped too, not just the second
    // OK.
    QTimer::singleShot(20, [dialog] {
        testsupport::touch::tapsInOneBatch(
            {button(dialog, "ok"), button(dialog, "ok"), button(dialog, "cancel")});
    });
    EXPECT_EQ(dialog->exec(), 1);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(TwoButtonDialogTest, ButtonsAreFreeAgainAfterTheTapThatOpenedIt) {
    // The opener's own guarded tap arms the guard just before the question appears.
    OneTimesClicked()->setOneTimesClicked(nullptr, "TOOLBUTTON_R25_STYLE");
    auto* dialog = new TwoButtonDialog("", "Are you sure\n to delete the file?", "OK", "Cancel");
    QPointer<TwoButtonDialog> alive(dialog);
    bool armedAtFirstTap = false;
    bool openAfterFirstTap = false;
    // The first tap comes on the first pass of the event loop, inside the guard's window, and must
    // leave the dialog open. The second comes 150 ms later, when the window has run out, and
    // closes it with 1.
    QTimer::singleShot(0, [&] {
        armedAtFirstTap = OneTimesClicked()->isHasClicked();
        testsupport::touch::tap(button(dialog, "ok"));
        openAfterFirstTap = alive && dialog->isVisible();
        // The QPointer is copied into the timer, so the second tap is skipped if the first one did
        // close and delete the dialog.
        QTimer::singleShot(150, [alive] {
            if (alive) testsupport::touch::tap(button(alive, "ok"));
        });
    });
    EXPECT_EQ(dialog->exec(), 1);
    // If the guard had already run out on a slow machine, the first tap would prove nothing about
    // it.
    ASSERT_TRUE(armedAtFirstTap);
    EXPECT_TRUE(openAfterFirstTap);
}

TEST_F(TwoButtonDialogTest, ButtonTexts) {
    struct Case {
        QString ok, cancel, shownOk, shownCancel;
    };
    // An empty text falls back on its own, whatever the other one is: "YES" with "" shows "YES"
    // and "Back".
    const Case cases[] = {{"", "", "OK", "Back"}, {"Yes", "No", "Yes", "No"}, {"YES", "", "YES", "Back"}};
    for (const Case& c : cases) {
        TwoButtonDialog dialog("Confirm", "question", c.ok, c.cancel);
        EXPECT_EQ(button(&dialog, "ok")->text(), c.shownOk);
        EXPECT_EQ(button(&dialog, "cancel")->text(), c.shownCancel);
    }
}

TEST_F(TwoButtonDialogTest, FormCoversTheScreenAndTheTitleIsNeverVisible) {
    // May live on the stack in spite of delete-on-close because it is neither shown nor closed
    // here.
    TwoButtonDialog dialog("Confirm", "A new version is found.\n Update firmware?", "Yes", "No");
    EXPECT_EQ(dialog.geometry(), QRect(0, 0, 480, 272));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog.testAttribute(Qt::WA_DeleteOnClose));
    // The box is centred on the 480 by 272 form: (480 - 220) / 2 = 130 and (272 - 140) / 2 = 66.
    EXPECT_EQ(dialog.findChild<QWidget*>("widget")->geometry(), QRect(130, 66, 220, 140));
    auto* title = dialog.findChild<QLabel*>("title");
    EXPECT_EQ(title->text(), "Confirm");
    // The label keeps its text but has an empty rectangle, so nothing of it can be seen.
    EXPECT_TRUE(title->geometry().isEmpty());
    EXPECT_EQ(dialog.findChild<QLabel*>("label")->text(), "A new version is found.\n Update firmware?");
    EXPECT_EQ(button(&dialog, "ok")->geometry(), QRect(24, 85, 80, 32));
    EXPECT_EQ(button(&dialog, "cancel")->geometry(), QRect(116, 85, 91, 32));
}

TEST_F(TwoButtonDialogTest, InstancePointerFollowsTheNewestQuestion) {
    auto* first = new TwoButtonDialog("", "first", "", "");
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, first);
    auto* second = new TwoButtonDialog("", "second", "", "");
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, second);
    // The pointer already names the second dialog, so the destructor of the first must leave it
    // alone.
    delete first;
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, second);
    delete second;
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr);
}

}  // namespace
