/*
 * Checks the notice dialogs: OneButtonDialog, which the user closes with OK, and NoButtonDialog,
 * which has no button and is closed by code. Both publish themselves in a static instance pointer
 * on construction and clear it when destroyed. Closing leads to deletion, so the tests hold a
 * QPointer to see when the object is gone. SetUp() waits for the shared tap guard, since OK is
 * ignored while it is active.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include "Dialog/NoButtonDialog.h"
#include "Dialog/OneButtonDialog.h"
#include "Execute/OneTimesClicked.h"
#include "tests/Execute/WidgetTestSupport.h"
#include "tests/support/Touch.h"

namespace {

using widgettest::processDeferredDeletes;
using widgettest::waitUntilGuardFree;

class MessageDialogs : public ::testing::Test {
protected:
    void SetUp() override { waitUntilGuardFree(); }
    void TearDown() override { processDeferredDeletes(); }
};

TEST_F(MessageDialogs, OneButtonNoticeTextAndButton) {
    // Lives on the stack, which works because this notice is never shown or closed, so nothing
    // else deletes it.
    OneButtonDialog notice("", "Copy File\nWaiting...", "");
    auto* label = notice.findChild<QLabel*>("label");
    auto* ok = notice.findChild<QToolButton*>("ok");
    EXPECT_EQ(label->text(), "Copy File\nWaiting...");
    EXPECT_EQ(ok->text(), "OK");
    notice.setLabelText("Copy Complete");
    notice.setBtnText("Ok");
    EXPECT_EQ(label->text(), "Copy Complete");
    EXPECT_EQ(ok->text(), "Ok");
    EXPECT_TRUE(notice.findChild<QLabel*>("title")->geometry().isEmpty());
    // An empty button text falls back to "OK", as seen above, while a given one is kept. The
    // temporary dialog lives until the end of the statement, so its button can be read.
    EXPECT_EQ(OneButtonDialog("", "", "Retry").findChild<QToolButton*>("ok")->text(), "Retry");
}

TEST_F(MessageDialogs, OneButtonNoticeClosesOnOkAndClearsItsPointer) {
    auto* notice = new OneButtonDialog("", "Parameter set successfully", "");
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, notice);
    QPointer<OneButtonDialog> alive(notice);
    notice->show();
    testsupport::touch::tap(notice->findChild<QToolButton*>("ok"));
    EXPECT_FALSE(notice->isVisible());
    processDeferredDeletes();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
}

TEST_F(MessageDialogs, OneButtonOkIsGuarded) {
    auto* notice = new OneButtonDialog("", "export success", "");
    notice->show();
    // Starts the guard without a button; the first tap on OK is then ignored and the same tap
    // works once the guard is free.
    OneTimesClicked()->setOneTimesClicked(nullptr, "TOOLBUTTON_R25_STYLE");
    testsupport::touch::tap(notice->findChild<QToolButton*>("ok"));
    EXPECT_TRUE(notice->isVisible());
    waitUntilGuardFree();
    testsupport::touch::tap(notice->findChild<QToolButton*>("ok"));
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(MessageDialogs, OkSurvivesTheNoticeBeingDeletedWhilePendingEventsRun) {
    // E.g. a queued slicer job start clears the open dialogs while OK is being handled.
    auto* notice = new OneButtonDialog("", "Copy Complete", "Ok");
    QPointer<OneButtonDialog> alive(notice);
    notice->show();
    // Queued, so the delete does not run here but when pending events are processed. The notice is
    // already gone when the tap returns, without any call to processDeferredDeletes().
    QMetaObject::invokeMethod(
        qApp, [notice] { delete notice; }, Qt::QueuedConnection);
    testsupport::touch::tap(notice->findChild<QToolButton*>("ok"));
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
}

TEST_F(MessageDialogs, OneButtonExecEndsOnOk) {
    auto* notice = new OneButtonDialog("", "The firmware update\nfailed, click OK to repair.", "OK");
    QPointer<OneButtonDialog> alive(notice);
    // exec() blocks, so the tap must be scheduled beforehand and fires inside its event loop. The
    // notice is deleted by the time exec() returns and must not be used afterwards.
    QTimer::singleShot(20, [alive] { testsupport::touch::tap(alive->findChild<QToolButton*>("ok")); });
    notice->exec();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(OneButtonDialog::instOneButtonDialog, nullptr);
}

TEST_F(MessageDialogs, NoButtonBusyNoticeShowsItsTitleAndOnlyItsOpenerClosesIt) {
    auto* busy = new NoButtonDialog("Machine stoppage", "Please reboot the machine");
    EXPECT_EQ(NoButtonDialog::instNoButtonDialog, busy);
    EXPECT_TRUE(busy->findChildren<QToolButton*>().isEmpty());
    auto* title = busy->findChild<QLabel*>("title");
    EXPECT_EQ(title->text(), "Machine stoppage");
    EXPECT_EQ(title->geometry(), QRect(5, 10, 211, 41));
    EXPECT_EQ(busy->findChild<QLabel*>("label")->text(), "Please reboot the machine");
    EXPECT_EQ(busy->geometry(), QRect(0, 0, 480, 272));
    QPointer<NoButtonDialog> alive(busy);
    busy->show();
    // With no button to tap, the code that opened the notice has to close it.
    busy->close();
    processDeferredDeletes();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(NoButtonDialog::instNoButtonDialog, nullptr);
}

}  // namespace
