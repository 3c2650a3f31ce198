/*
 * Checks the full-screen overlays that block the page beneath them while work is in progress. The
 * first test puts a real page under OneLableDialog and probes points and taps to prove that the
 * overlay receives them. The others cover the static instance pointer, which the dialog sets and
 * clears itself, and the larger font of SendFileDialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include "Dialog/OneLableDialog.h"
#include "Dialog/SendFileDialog.h"
#include "tests/Execute/WidgetTestSupport.h"
#include "tests/support/Touch.h"

namespace {

using widgettest::processDeferredDeletes;

TEST(OverlayDialogs, OneLableDialogCoversTheScreenOnTopAndTakesTheTaps) {
    // A page below with a button where the overlay's dimmed area lies.
    QWidget page;
    // The page starts at y 40, so its button covers x 0 to 99 and y 40 to 89 on the screen. The
    // point (50, 60) used below is therefore over the button but outside the overlay's inner
    // panel, which starts at (90, 102).
    page.setGeometry(0, 40, 480, 232);
    QToolButton pageButton(&page);
    pageButton.setGeometry(0, 0, 100, 50);
    int pageTaps = 0;
    QObject::connect(&pageButton, &QToolButton::clicked, [&] { ++pageTaps; });
    page.show();

    auto* overlay = new OneLableDialog("Pre-adjusting, please wait...");
    OneLableDialog::instOneLableDialog = overlay;
    overlay->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay));
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 480, 272));
    EXPECT_TRUE(overlay->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(overlay->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(overlay->findChild<QWidget*>("widget")->geometry(), QRect(90, 102, 300, 70));

    // Every point of the screen, the page's button included, belongs to the overlay.
    for (const QPoint& p : {QPoint(0, 0), QPoint(50, 60), QPoint(479, 271), QPoint(240, 136)}) {
        QWidget* hit = QApplication::widgetAt(p);
        ASSERT_NE(hit, nullptr) << p.x() << "," << p.y();
        EXPECT_EQ(hit->window(), overlay) << p.x() << "," << p.y();
    }
    // Without the overlay this tap would land on the page's button and raise pageTaps to 1.
    testsupport::touch::tapAt(overlay, QPoint(50, 60));
    EXPECT_EQ(pageTaps, 0);

    overlay->setLabelText("Repair is complete,\nplease restart the printer");
    EXPECT_EQ(overlay->findChild<QLabel*>("label")->text(),
              "Repair is complete,\nplease restart the printer");

    QPointer<OneLableDialog> alive(overlay);
    overlay->close();
    OneLableDialog::instOneLableDialog = nullptr;
    processDeferredDeletes();
    EXPECT_TRUE(alive.isNull());
}

TEST(OverlayDialogs, OneLableDialogPointerSetAndClearedByItself) {
    auto* overlay = new OneLableDialog("Repairing...");
    EXPECT_EQ(OneLableDialog::instOneLableDialog, overlay);
    delete overlay;
    EXPECT_EQ(OneLableDialog::instOneLableDialog, nullptr);
}

TEST(OverlayDialogs, SendFileDialogIsTheLargerFontOverlay) {
    SendFileDialog upload("Receive file");
    EXPECT_EQ(upload.geometry(), QRect(0, 0, 480, 272));
    EXPECT_TRUE(upload.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(upload.testAttribute(Qt::WA_DeleteOnClose));
    auto* label = upload.findChild<QLabel*>("label");
    EXPECT_EQ(label->text(), "Receive file");
    // The dialog is never shown, so its style has to be applied explicitly before the font size
    // can be read.
    label->ensurePolished();
    EXPECT_EQ(label->font().pixelSize(), 18);
    OneLableDialog overlay("Repairing...");
    auto* smaller = overlay.findChild<QLabel*>("label");
    smaller->ensurePolished();
    EXPECT_EQ(smaller->font().pixelSize(), 14);
}

}  // namespace
