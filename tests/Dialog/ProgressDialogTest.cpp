#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include "Dialog/ProgressDialog.h"
#include "tests/Execute/WidgetTestSupport.h"
#include "tests/support/Touch.h"

namespace {

using widgettest::processDeferredDeletes;
using widgettest::waitUntilGuardFree;

int shownPercent(ProgressDialog& dialog) {
    return dialog.findChild<QProgressBar*>("progressBar")->value();
}

TEST(ProgressDialogTest, FreshDialogShowsOnePercentWithoutText) {
    ProgressDialog dialog("", "Copying...");
    auto* bar = dialog.findChild<QProgressBar*>("progressBar");
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_FALSE(bar->isTextVisible());
    EXPECT_EQ(dialog.findChild<QLabel*>("label")->text(), "Copying...");
    EXPECT_EQ(dialog.findChild<QToolButton*>("ok")->text(), "Cancel");
    dialog.setLabelText("Please retry");
    EXPECT_EQ(dialog.findChild<QLabel*>("label")->text(), "Please retry");
}

TEST(ProgressDialogTest, PercentRule) {
    struct Step {
        qint64 max;  // 0: keep the previous max
        qint64 value;
        int expected;
    };
    // One dialog, in order: a value that rounds below 1 percent leaves the bar as it was.
    const Step steps[] = {
        {0, 0, 1},       // the default max is 1: value below it, 0 percent, unchanged
        {1000, 5, 1},    // 0.5 percent truncates to 0: unchanged
        {0, 10, 1},      // 1 percent
        {0, 500, 50},    //
        {0, 999, 99},    // truncated, not rounded
        {0, 1000, 100},  // at max
        {0, 5, 100},     // below 1 percent again: unchanged
        {0, 1001, 1},    // above max: 1, not 100
        {0, -7, 1},      // negative: unchanged
        {40000, 16384, 40},
        {0, 32768, 81},
        {0, 40000, 100},
        {2147483647, 2147483600, 100},  // huge sizes stay in range
        {8589934592, 4294967296, 50},
        {0, 6442450944, 75},
        {0, 8589934592, 100},  // files over 2 GB
    };
    ProgressDialog dialog("", "Copying...");
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "max " << s.max << " value " << s.value);
        if (s.max) dialog.setMax(s.max);
        dialog.setValue(s.value);
        EXPECT_EQ(shownPercent(dialog), s.expected);
    }
}

TEST(ProgressDialogTest, ZeroMaxDoesNotDivideByZero) {
    ProgressDialog dialog("", "Copying...");
    dialog.setMax(0);
    dialog.setValue(-1);
    EXPECT_EQ(shownPercent(dialog), 1);
    dialog.setValue(0);
    EXPECT_EQ(shownPercent(dialog), 100);
}

TEST(ProgressDialogTest, CancelClosesItAndTheCopierSeesTheNullPointer) {
    waitUntilGuardFree();
    auto* dialog = new ProgressDialog("", "Copying...");
    EXPECT_EQ(ProgressDialog::instProgressDialog, dialog);
    QPointer<ProgressDialog> alive(dialog);
    dialog->show();
    testsupport::touch::tap(dialog->findChild<QToolButton*>("ok"));
    processDeferredDeletes();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(ProgressDialog::instProgressDialog, nullptr);
}

}  // namespace
