// What a full-screen dialog shows around its box: the windows under it, in the order the display
// stacks them, dimmed, and again after one of them changed.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <memory>

#include "Dialog/NoButtonDialog.h"
#include "Dialog/OneButtonDialog.h"
#include "Dialog/TwoButtonDialog.h"
#include "Resource/Look.h"
#include "tests/Execute/WidgetTestSupport.h"

namespace {

const QColor kHome(40, 120, 200);
const QColor kPage(230, 180, 20);
const QColor kOtherPage(20, 160, 90);
// Both points lie outside the message box. The home window alone covers this one, while the page
// covers the next one as well.
const QPoint kInStatusBar(10, 10);
const QPoint kInPage(10, 100);

// Shows a frameless window filled with one colour, so that any pixel in it identifies it. The
// order of calls matters: a window shown later lies above the earlier ones.
std::unique_ptr<QWidget> shownWindow(const QRect& geometry, const QColor& colour) {
    auto window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    window->setGeometry(geometry);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
}

// Only changes the palette; the new colour is drawn once events are processed, which shownAt()
// does.
void paint(QWidget* window, const QColor& colour) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
}

// The colour left under a black layer of the given alpha. For example, a channel of 200 under
// alpha 100 gives 200 * 155 / 255 = 121, cut down to a whole number; isColour() allows for such
// differences.
QColor dimmed(const QColor& under, int alpha) {
    const auto channel = [alpha](int c) { return c * (255 - alpha) / 255; };
    return QColor(channel(under.red()), channel(under.green()), channel(under.blue()));
}

// Within the rounding of the blend.
::testing::AssertionResult isColour(const QColor& actual, const QColor& expected) {
    const bool near = std::abs(actual.red() - expected.red()) <= 2 &&
                      std::abs(actual.green() - expected.green()) <= 2 &&
                      std::abs(actual.blue() - expected.blue()) <= 2;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual.name().toStdString() << " instead of " << expected.name().toStdString();
}

// What the dialog shows at p, with whatever changed under it drawn again.
QColor shownAt(QWidget* dialog, const QPoint& p) {
    // Handling one round of events can queue more, such as a repaint, so several rounds run before
    // the picture is taken.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    // grab() renders the dialog itself, so windows above it do not appear in the result. The
    // dialog fills the screen from its corner, so p is also a screen position.
    return dialog->grab().toImage().pixelColor(p);
}

class ScreenBackdrop : public ::testing::Test {
protected:
    void TearDown() override { widgettest::processDeferredDeletes(); }

    // A notice over the home screen and a page; it shows the page dimmed.
    OneButtonDialog* noticeOverAPage() {
        home = shownWindow(look::screenRect, kHome);
        page = shownWindow(look::pageRect, kPage);
        auto* notice = new OneButtonDialog("", "Busy", "");
        notice->show();
        EXPECT_TRUE(isColour(shownAt(notice, kInPage), dimmed(kPage, look::kDimAlpha)));
        return notice;
    }

    // These members outlive TearDown, so the notice is deleted before the windows that remain
    // under it.
    std::unique_ptr<QWidget> home;
    std::unique_ptr<QWidget> page;
};

TEST_F(ScreenBackdrop, TheWindowsUnderTheDialogShowDimmed) {
    auto home = shownWindow(look::screenRect, kHome);
    auto page = shownWindow(look::pageRect, kPage);
    auto* question = new TwoButtonDialog("", "Sure?", "", "");
    question->show();
    EXPECT_TRUE(isColour(shownAt(question, kInStatusBar), dimmed(kHome, look::kQuestionDimAlpha)));
    EXPECT_TRUE(isColour(shownAt(question, kInPage), dimmed(kPage, look::kQuestionDimAlpha)));
    // The box is white.
    EXPECT_TRUE(isColour(shownAt(question, look::messageBoxRect.center()), Qt::white));
    question->close();
}

TEST_F(ScreenBackdrop, AChangeUnderTheDialogShowsThrough) {
    OneButtonDialog* notice = noticeOverAPage();
    paint(page.get(), kOtherPage);
    EXPECT_TRUE(isColour(shownAt(notice, kInPage), dimmed(kOtherPage, look::kDimAlpha)));
    // With the page hidden, the home window is the next one down at this point.
    page->hide();
    EXPECT_TRUE(isColour(shownAt(notice, kInPage), dimmed(kHome, look::kDimAlpha)));
    notice->close();
}

TEST_F(ScreenBackdrop, AWindowDeletedUnderTheDialogIsGoneFromIt) {
    OneButtonDialog* notice = noticeOverAPage();
    // Destroys the page without a hide() from the test, so the backdrop must drop a window that no
    // longer exists.
    page.reset();
    EXPECT_TRUE(isColour(shownAt(notice, kInPage), dimmed(kHome, look::kDimAlpha)));
    notice->close();
}

TEST_F(ScreenBackdrop, AWindowShownAgainLiesOnTop) {
    auto home = shownWindow(look::screenRect, kHome);
    auto first = shownWindow(look::pageRect, kPage);
    auto second = shownWindow(look::pageRect, kOtherPage);
    // Both pages cover the same area, and second was shown last. Showing first again lifts it
    // above, so its colour is expected although it was created earlier.
    first->hide();
    first->show();
    auto* notice = new NoButtonDialog("Wait", "Busy");
    notice->show();
    EXPECT_TRUE(isColour(shownAt(notice, kInPage), dimmed(kPage, look::kDimAlpha)));
    notice->close();
}

TEST_F(ScreenBackdrop, AWindowShownAfterTheDialogIsNotUnderIt) {
    auto home = shownWindow(look::screenRect, kHome);
    auto* notice = new NoButtonDialog("Wait", "Busy");
    notice->show();
    // This page covers the tested point too, but it lies above the notice, so the home colour must
    // remain.
    auto above = shownWindow(look::pageRect, kPage);
    EXPECT_TRUE(isColour(shownAt(notice, kInPage), dimmed(kHome, look::kDimAlpha)));
    notice->close();
}

TEST_F(ScreenBackdrop, WithNothingUnderTheDialogThePageBackgroundShowsDimmed) {
    auto* notice = new NoButtonDialog("Machine stoppage", "Please reboot the machine");
    notice->show();
    // The expected colour is taken from the background picture at the same point, so the test does
    // not depend on a particular image.
    const QColor background = QPixmap(look::background()).toImage().pixelColor(kInPage);
    EXPECT_TRUE(isColour(shownAt(notice, kInPage), dimmed(background, look::kDimAlpha)));
    notice->close();
}

}  // namespace
